// SPDX-License-Identifier: MIT
#include "app/AppPlatform.h"

#include "engine/host/Host.h"

std::string AppPlatform::getAppVersion() {
    return eng::host::appVersion();
}
