// SPDX-License-Identifier: MIT
#include "engine/host/Host.h"

namespace eng::host {

std::string appVersion() {
    return ENGINE_APP_VERSION;
}

}  // namespace eng::host
