// SPDX-License-Identifier: MIT
#include "core/UserDevice.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace {

TEST(UserDevice, ReadsTheVisibleAreaFreshAndIsTheGoogleBuild) {
    eng::Screen& screen = eng::Screen::instance();
    const eng::Size savedFrame = screen.frameSize();
    const float savedShape = screen.playShape();
    screen.setDesignResolution({1000.f, 1700.f}, eng::ResolutionPolicy::FixedWidth);
    screen.setFrameSize({500.f, 1000.f});
    screen.setPlayShape(2.f);
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleWidth(), 1000.f);
    // Height is width times play shape: 1000 × 2 here, 1000 × 1.6 below.
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleHeight(), 2000.f);
    screen.setPlayShape(1.6f);
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleHeight(), 1600.f);
    screen.setPlayShape(savedShape);
    screen.setFrameSize(savedFrame);
    EXPECT_FALSE(vuxutil::UserDevice::isTargetApple());
    EXPECT_TRUE(vuxutil::UserDevice::isTargetGoogle());
}

}  // namespace
