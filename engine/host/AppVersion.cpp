// SPDX-License-Identifier: MIT
#include "BuildCommit.h"
#include "engine/host/Host.h"

namespace eng::host {

std::string appVersion() {
    return ENGINE_APP_VERSION;
}

std::string buildCommit() {
    return ENGINE_BUILD_COMMIT;
}

}  // namespace eng::host
