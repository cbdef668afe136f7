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
        screen.setFrameSize(Size(540.f, 960.f));
        screen.setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
        screen.setContentScaleFactor(1.f);
        eng::ReleasePool::current().drain();
    }
    Screen& screen = Screen::instance();
};

struct WindowCase {
    float width, height;
    float visibleHeight;
};

TEST_F(ScreenTest, FixedWidthSpansTheWidthAndTheHeightFollowsTheWindow) {
    const WindowCase cases[] = {
        {540.f, 960.f, 1777.78f},  {1080.f, 1920.f, 1777.78f}, {1000.f, 1000.f, 1000.f},
        {768.f, 1024.f, 1333.33f}, {1920.f, 1080.f, 562.5f},   {320.f, 480.f, 1500.f},
    };
    for (const WindowCase& c : cases) {
        screen.setFrameSize(Size(c.width, c.height));
        screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(screen.visibleSize().width, 1000.f);
        EXPECT_NEAR(screen.visibleSize().height, c.visibleHeight, 0.01f);
        EXPECT_EQ(screen.visibleOrigin(), Vec2(0.f, 0.f));
        EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), c.width / 1000.f);
        // The design corners land on the window's corners (pixels are y down).
        const Vec2 bottomLeft = screen.designToPixels().apply(Vec2(0.f, 0.f));
        const Vec2 topRight =
            screen.designToPixels().apply(Vec2(1000.f, screen.visibleSize().height));
        EXPECT_NEAR(bottomLeft.x, 0.f, 1e-3f);
        EXPECT_NEAR(bottomLeft.y, c.height, 1e-3f);
        EXPECT_NEAR(topRight.x, c.width, 1e-3f);
        EXPECT_NEAR(topRight.y, 0.f, 1e-2f);
    }
}

TEST_F(ScreenTest, AResizedWindowKeepsItsPolicy) {
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    screen.setFrameSize(Size(900.f, 600.f));
    EXPECT_EQ(screen.policy(), ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 1000.f);
    EXPECT_NEAR(screen.visibleSize().height, 666.67f, 0.01f);
    // A minimised window (0 x 0) leaves the last mapping in place.
    screen.setFrameSize(Size(0.f, 0.f));
    EXPECT_NEAR(screen.visibleSize().height, 666.67f, 0.01f);
}

TEST_F(ScreenTest, NoBorderCoversTheWindowAndCropsTheRest) {
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(480.f, 320.f), ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), 3.f);  // max(540 / 480, 960 / 320)
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 180.f);
    EXPECT_FLOAT_EQ(screen.visibleSize().height, 320.f);
    EXPECT_EQ(screen.visibleOrigin(), Vec2(150.f, 0.f));
    // The visible rectangle fills the window exactly.
    const Vec2 left = screen.designToPixels().apply(screen.visibleOrigin());
    EXPECT_NEAR(left.x, 0.f, 1e-3f);
    EXPECT_NEAR(left.y, 960.f, 1e-3f);

    screen.setFrameSize(Size(1920.f, 1080.f));
    EXPECT_FLOAT_EQ(screen.pixelsPerUnit(), 4.f);  // max(1920 / 480, 1080 / 320)
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 480.f);
    EXPECT_FLOAT_EQ(screen.visibleSize().height, 270.f);
    EXPECT_EQ(screen.visibleOrigin(), Vec2(0.f, 25.f));
}

TEST_F(ScreenTest, PixelsToDesignUndoesDesignToPixels) {
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    const Vec2 design = screen.pixelsToDesign(Vec2(270.f, 960.f));
    EXPECT_NEAR(design.x, 500.f, 1e-3f);
    EXPECT_NEAR(design.y, 0.f, 1e-3f);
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
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 16.f / factor);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 8.f / factor);
    // A frame cut from the texture is its rectangle's size.
    sprite->setSpriteFrame(eng::SpriteFrame::create(texture.get(), eng::Rect(4.f, 2.f, 6.f, 5.f)));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 6.f / factor);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 5.f / factor);
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(4.f, 2.f, 6.f, 5.f));
}

}  // namespace
