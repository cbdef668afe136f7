// SPDX-License-Identifier: MIT
#include "platform/Analytics.h"

namespace {
std::unique_ptr<Analytics>& installed() {
    static std::unique_ptr<Analytics> service = std::make_unique<NoAnalytics>();
    return service;
}
}  // namespace

Analytics& Analytics::get() {
    return *installed();
}

void Analytics::install(std::unique_ptr<Analytics> analytics) {
    installed() = analytics ? std::move(analytics) : std::make_unique<NoAnalytics>();
}
