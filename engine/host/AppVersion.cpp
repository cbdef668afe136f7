#include "engine/host/Host.h"

namespace eng::host {

std::string appVersion() {
    return YARVEL_VERSION;
}

}  // namespace eng::host
