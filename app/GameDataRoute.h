// SPDX-License-Identifier: MIT
#pragma once
// Where a game-service data answer goes: successful loads of the two slots, a shared service's
// conflict (another device saved since) and its notices; everything else is ignored.

#include <string>

enum class GameDataRoute { ignore, cloud_document, save_time, cloud_conflict, notice };

GameDataRoute routeGameData(const std::string& action, const std::string& slot,
                            const std::string& error);
