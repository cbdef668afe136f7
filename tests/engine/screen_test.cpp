// SPDX-License-Identifier: MIT
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::ResolutionPolicy;
using eng::Screen;
using eng::Size;
using eng::Vec2;

/// Puts the shared Screen back as it was after each test.
class ScreenTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The shape is height divided by width, so 16/9 matches the upright 540 x 960 window set
        // next.
        screen.setPlayShape(16.f / 9.f);
        screen.setFrameSize(Size(540.f, 960.f));
        screen.setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
        screen.setContentScaleFactor(1.f);
        eng::ReleasePool::current().drain();
    }
    // A reference to the shared object, not a copy: whatever a test sets stays set until TearDown.
    Screen& screen = Screen::instance();
};

TEST_F(ScreenTest, AResizedWindowScalesTheSamePlayArea) {
    screen.setPlayShape(Screen::playShapeFor(Size(540.f, 960.f)));
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    const Size laidOut = screen.visibleSize();
    // A wide window, a portrait one of another shape and a very flat one. In the last, height is
    // the limit: 200 pixels leave room for an area only 112.5 wide.
    for (const Size window : {Size(900.f, 600.f), Size(720.f, 1000.f), Size(3000.f, 200.f)}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        screen.setFrameSize(window);
        EXPECT_EQ(screen.policy(), ResolutionPolicy::FixedWidth);
        EXPECT_EQ(screen.visibleSize(), laidOut) << "nothing is laid out again";
        const eng::Rect play = screen.playAreaPixels();
        // Half a pixel of slack allows for rounding at the edges.
        EXPECT_LE(play.maxX(), window.width + 0.5f);
        EXPECT_LE(play.maxY(), window.height + 0.5f);
    }
    // A minimised window (0 x 0) leaves the last mapping in place.
    const float scale = screen.pixelsPerUnit();
    // A scale worked out from this size would be 0, and pixelsToDesign could not undo it.
    screen.setFrameSize(Size(0.f, 0.f));
    EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), scale);
}

TEST_F(ScreenTest, NoBorderCoversThePlayAreaAndCropsTheRest) {
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(480.f, 320.f), ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), 3.f);  // max(540 / 480, 960 / 320)
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 180.f);
    EXPECT_FLOAT_EQ(screen.visibleSize().height, 320.f);
    // At 3 pixels per unit the 540 pixels show 180 of the 480 units. The 300 that are cut off are
    // shared equally, which leaves 150 on the left.
    EXPECT_EQ(screen.visibleOrigin(), Vec2(150.f, 0.f));
    // The visible rectangle fills the play area exactly.
    const Vec2 left = screen.designToPixels().apply(screen.visibleOrigin());
    EXPECT_NEAR(left.x, 0.f, 1e-3f);
    // The origin is the bottom-left corner of the design, and pixel rows count downwards, so it
    // lands on the window's last edge and not at 0.
    EXPECT_NEAR(left.y, 960.f, 1e-3f);

    // A landscape window shows the same 9:16 play area between bars.
    screen.setFrameSize(Size(1920.f, 1080.f));
    EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), 3.375f);  // max(607.5 / 480, 1080 / 320)
    // 607.5 is 1080 * 9 / 16, the width of the play area, and 607.5 / 3.375 is again 180: the
    // larger window changes the scale but not what is visible.
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 180.f);
    EXPECT_FLOAT_EQ(screen.visibleSize().height, 320.f);
    EXPECT_EQ(screen.visibleOrigin(), Vec2(150.f, 0.f));
    const Vec2 corner = screen.designToPixels().apply(screen.visibleOrigin());
    EXPECT_NEAR(corner.x, screen.playAreaPixels().minX(), 1e-2f);
    EXPECT_NEAR(corner.y, 1080.f, 1e-2f);
}

TEST_F(ScreenTest, PixelsToDesignUndoesDesignToPixels) {
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    // The middle of the window's bottom edge: 270 of 540 pixels is half of the 1000 units, and the
    // bottom row is design y = 0.
    const Vec2 design = screen.pixelsToDesign(Vec2(270.f, 960.f));
    EXPECT_NEAR(design.x, 500.f, 1e-3f);
    EXPECT_NEAR(design.y, 0.f, 1e-3f);
    // A point away from the centre and with unequal coordinates, so swapped axes or a lost offset
    // would not cancel out.
    const Vec2 back = screen.designToPixels().apply(screen.pixelsToDesign(Vec2(17.f, 33.f)));
    EXPECT_NEAR(back.x, 17.f, 1e-3f);
    EXPECT_NEAR(back.y, 33.f, 1e-3f);
}

TEST_F(ScreenTest, ContentScaleFactorTurnsTexturePixelsIntoDesignUnits) {
    const float factor = 2048.f / 480.f;
    screen.setContentScaleFactor(factor);
    screen.setContentScaleFactor(0.f);  // ignored: a factor must be positive
    EXPECT_FLOAT_EQ(screen.contentScaleFactor(), factor);
    auto texture = eng::Texture::fromPixels(16, 8, std::vector<std::uint32_t>(16 * 8, 0xFFFFFFFFu));
    ASSERT_TRUE(texture);
    eng::Ref<eng::Sprite> sprite = eng::Sprite::createWithTexture(texture.get());
    // The factor is about 4.267, so 16 x 8 pixels become 3.75 x 1.875 units.
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 16.f / factor);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 8.f / factor);
    // A frame cut from the texture is its rectangle's size.
    sprite->setSpriteFrame(eng::SpriteFrame::create(texture.get(), eng::Rect(4.f, 2.f, 6.f, 5.f)));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 6.f / factor);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 5.f / factor);
    // The rectangle stays in texture pixels; only the content size is divided by the factor.
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(4.f, 2.f, 6.f, 5.f));
}

}  // namespace
