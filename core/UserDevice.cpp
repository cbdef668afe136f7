// SPDX-License-Identifier: MIT
#include "core/UserDevice.h"

#include "engine/render/Screen.h"

namespace vuxutil::UserDevice {

float getVisibleWidth() {
    return eng::Screen::instance().visibleSize().width;
}

float getVisibleHeight() {
    return eng::Screen::instance().visibleSize().height;
}

bool isTargetApple() {
    return false;
}

bool isTargetGoogle() {
    return true;
}

}  // namespace vuxutil::UserDevice
