// SPDX-License-Identifier: MIT
#include "platform/GameService.h"

#include "engine/host/Host.h"
#include "platform/LocalGameService.h"

namespace {
std::unique_ptr<GameService>& installed() {
    static std::unique_ptr<GameService> service;
    return service;
}
}  // namespace

GameService& GameService::get() {
    if (!installed())
        installed() = std::make_unique<LocalGameService>(eng::host::dataDir() + "cloud");
    return *installed();
}

void GameService::install(std::unique_ptr<GameService> service) {
    installed() = std::move(service);
}
