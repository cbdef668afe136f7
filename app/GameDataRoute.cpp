// SPDX-License-Identifier: MIT
#include "app/GameDataRoute.h"

GameDataRoute routeGameData(const std::string& action, const std::string& slot,
                            const std::string& error) {
    if (!error.empty() || action != "load") return GameDataRoute::ignore;
    if (slot == "gamedata") return GameDataRoute::cloud_document;
    if (slot == "savetime") return GameDataRoute::save_time;
    return GameDataRoute::ignore;
}
