#include "core/UserDevice.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace {

TEST(UserDevice, ReadsTheVisibleAreaFreshAndIsTheGoogleBuild) {
    eng::Screen& screen = eng::Screen::instance();
    const eng::Size savedFrame = screen.frameSize();
    screen.setDesignResolution({1000.f, 1700.f}, eng::ResolutionPolicy::FixedWidth);
    screen.setFrameSize({500.f, 1000.f});
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleWidth(), 1000.f);
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleHeight(), 2000.f);
    screen.setFrameSize({500.f, 800.f});
    EXPECT_FLOAT_EQ(vuxutil::UserDevice::getVisibleHeight(), 1600.f);
    screen.setFrameSize(savedFrame);
    EXPECT_FALSE(vuxutil::UserDevice::isTargetApple());
    EXPECT_TRUE(vuxutil::UserDevice::isTargetGoogle());
}

}  // namespace
