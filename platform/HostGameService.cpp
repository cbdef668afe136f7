// SPDX-License-Identifier: MIT
#include "platform/HostGameService.h"

std::unique_ptr<GameService> hostGameService(std::unique_ptr<GameService> service,
                                             const std::string&) {
    return service;
}
