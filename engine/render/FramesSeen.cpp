// SPDX-License-Identifier: MIT
#include "engine/render/FramesSeen.h"

namespace eng {

namespace {
bool gFramesSeen = true;
}

bool framesSeen() {
    return gFramesSeen;
}

void setFramesSeen(bool seen) {
    gFramesSeen = seen;
}

}  // namespace eng
