#include "app/AppPlatform.h"

std::string AppPlatform::getAppVersion() {
    return YARVEL_VERSION;
}
