// SPDX-License-Identifier: MIT
#pragma once
// Where a game-service data answer goes: only successful loads of the two slots are used.

#include <string>

enum class GameDataRoute { ignore, cloud_document, save_time };

GameDataRoute routeGameData(const std::string& action, const std::string& slot,
                            const std::string& error);
