// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/host/Host.h"

namespace eng::host {
namespace {

/// Only web pages are opened: another scheme (file:, a custom handler) could start any program.
bool isWebAddress(const std::string& address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) > ' ' && c != 0x7f;
    });
    return web && printable;
}

}  // namespace

bool openURL(const std::string& address) {
    if (!isWebAddress(address)) {
        logWarn("host", "not a web address, not opened: ", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        logWarn("host", "could not open ", address, ": ", SDL_GetError());
        return false;
    }
    logInfo("host", "opened ", address);
    return true;
}

}  // namespace eng::host
