// SPDX-License-Identifier: MIT
#pragma once
// The game service as the host offers it. A desktop uses the service as it is; a web page wraps
// it so that the saved-game document is also a file the player downloads and uploads.

#include <memory>
#include <string>

#include "platform/GameService.h"

std::unique_ptr<GameService> hostGameService(std::unique_ptr<GameService> service,
                                             const std::string& documentSlot);
