// SPDX-License-Identifier: MIT
// The one layout every window gets: a phone-shaped play area chosen from the window at start,
// scaled to fit whole, with bars beside it or above and below it, and window pixels mapped back
// through the same transform.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/app/View.h"
#include "engine/render/Screen.h"

namespace {

using eng::Rect;
using eng::ResolutionPolicy;
using eng::Screen;
using eng::Size;
using eng::Vec2;
using eng::View;

enum class Bars { None, Sides, TopAndBottom };

struct WindowCase {
    int width, height;
    float shape;  // of the play area, height over width
    Rect play;    // in window pixels, y down
    Bars bars;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
}

constexpr float k9x16 = 16.f / 9.f;

const WindowCase kWindows[] = {
    {540, 960, k9x16, {0.f, 0.f, 540.f, 960.f}, Bars::None},
    {1080, 1920, k9x16, {0.f, 0.f, 1080.f, 1920.f}, Bars::None},
    {1280, 720, k9x16, {438.f, 0.f, 405.f, 720.f}, Bars::Sides},
    {800, 600, k9x16, {231.f, 0.f, 337.5f, 600.f}, Bars::Sides},
    // 9:20.25 is taller than a phone: the play area is 9:16.
    {400, 900, k9x16, {0.f, 94.f, 400.f, 711.11f}, Bars::TopAndBottom},
    {3840, 2160, k9x16, {1313.f, 0.f, 1215.f, 2160.f}, Bars::Sides},
    // Phones between 9:16 and 9:20 keep their own shape and fill the window.
    {1080, 2160, 2.f, {0.f, 0.f, 1080.f, 2160.f}, Bars::None},
    {1080, 2400, 20.f / 9.f, {0.f, 0.f, 1080.f, 2400.f}, Bars::None},
};

class WindowLayout : public ::testing::TestWithParam<WindowCase> {
  protected:
    void TearDown() override {
        Screen& screen = Screen::instance();
        screen.setPlayShape(k9x16);
        screen.setFrameSize(Size(540.f, 960.f));
        screen.setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
    }
};

TEST_P(WindowLayout, TheWholePlayAreaShowsBetweenBarsAndPixelsMapBack) {
    const WindowCase& c = GetParam();
    // As a headless --window WxH run makes it, then the game's design resolution.
    std::unique_ptr<View> view = View::create("layout", true, c.width, c.height);
    ASSERT_TRUE(view);
    Screen& screen = Screen::instance();
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);

    EXPECT_NEAR(screen.playShape(), c.shape, 1e-4f);
    const Size design = screen.visibleSize();
    EXPECT_FLOAT_EQ(design.width, 1000.f);
    EXPECT_NEAR(design.height, 1000.f * c.shape, 0.01f);

    const Rect play = screen.playAreaPixels();
    EXPECT_NEAR(play.minX(), c.play.minX(), 0.01f);
    EXPECT_NEAR(play.minY(), c.play.minY(), 0.01f);
    EXPECT_NEAR(play.size.width, c.play.size.width, 0.01f);
    EXPECT_NEAR(play.size.height, c.play.size.height, 0.01f);

    // The design space's corners are the play area's, inside the window: nothing is cropped.
    const Vec2 bottomLeft = screen.designToPixels().apply(Vec2(0.f, 0.f));
    const Vec2 topRight = screen.designToPixels().apply(Vec2(design.width, design.height));
    EXPECT_NEAR(bottomLeft.x, c.play.minX(), 0.01f);
    EXPECT_NEAR(bottomLeft.y, c.play.maxY(), 0.5f);
    EXPECT_NEAR(topRight.x, c.play.maxX(), 0.01f);
    EXPECT_NEAR(topRight.y, c.play.minY(), 0.5f);
    EXPECT_GE(bottomLeft.x, 0.f);
    EXPECT_LE(bottomLeft.y, h + 0.5f);
    EXPECT_LE(topRight.x, w);
    EXPECT_GE(topRight.y, -0.5f);

    // The bars: as wide on both sides (to a pixel), and only where expected.
    const float left = c.play.minX();
    const float right = w - c.play.maxX();
    const float top = c.play.minY();
    const float bottom = h - c.play.maxY();
    EXPECT_NEAR(left, right, 1.f);
    EXPECT_NEAR(top, bottom, 1.f);
    EXPECT_EQ(left > 1.f, c.bars == Bars::Sides);
    EXPECT_EQ(top > 1.f, c.bars == Bars::TopAndBottom);

    // Window pixels to design points: the play area's middle, a point a quarter across and a
    // quarter up, and a pixel in a bar, which lands outside the play area.
    const auto at = [&](float fx, float fy) {
        return view->windowToDesign(
            Vec2(c.play.minX() + fx * c.play.size.width, c.play.minY() + fy * c.play.size.height));
    };
    const Vec2 middle = at(0.5f, 0.5f);
    EXPECT_NEAR(middle.x, 500.f, 0.5f);
    EXPECT_NEAR(middle.y, design.height * 0.5f, 0.5f);
    const Vec2 quarter = at(0.25f, 0.75f);
    EXPECT_NEAR(quarter.x, 250.f, 0.5f);
    EXPECT_NEAR(quarter.y, design.height * 0.25f, 0.5f);
    if (c.bars == Bars::Sides) {
        EXPECT_LT(view->windowToDesign(Vec2(left * 0.5f, h * 0.5f)).x, 0.f);
    }
    if (c.bars == Bars::TopAndBottom) {
        EXPECT_GT(view->windowToDesign(Vec2(w * 0.5f, top * 0.5f)).y, design.height);
    }
    EXPECT_TRUE(screen.visibleRect().containsPoint(middle));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& row) {
                             return std::to_string(row.param.width) + "x" +
                                    std::to_string(row.param.height);
                         });

TEST_F(WindowLayout, ResizingAndFullScreenScaleThePictureOfTheStart) {
    std::unique_ptr<View> view = View::create("layout", true, 540, 960);
    ASSERT_TRUE(view);
    Screen& screen = Screen::instance();
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    const Size laidOut = screen.visibleSize();
    // A window of 9:18 later is still shown as the 9:16 play area the run started with.
    for (const Size window : {Size(1080.f, 2160.f), Size(720.f, 1000.f), Size(1920.f, 1080.f)}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        screen.setFrameSize(window);
        EXPECT_EQ(screen.visibleSize(), laidOut);
        EXPECT_NEAR(screen.playAreaPixels().size.height / screen.playAreaPixels().size.width, k9x16,
                    1e-3f);
        EXPECT_NEAR(screen.pixelsPerUnit(), screen.playAreaPixels().size.width / 1000.f, 1e-5f);
    }
}

TEST(PlayShape, IsTheWindowsOwnOnlyBetweenAPhoneOf9By16AndOneOf9By20) {
    struct Case {
        Size window;
        float shape;
    };
    const Case cases[] = {
        {{540.f, 960.f}, k9x16},
        {{1080.f, 1919.f}, k9x16},  // a rounding short of 9:16
        {{1080.f, 2340.f}, 2340.f / 1080.f},
        {{900.f, 2000.f}, 20.f / 9.f},
        {{1000.f, 1700.f}, k9x16},
        {{400.f, 900.f}, k9x16},
        {{1280.f, 720.f}, k9x16},
        {{0.f, 0.f}, k9x16},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Screen::playShapeFor(c.window), c.shape, 1e-4f)
            << c.window.width << " x " << c.window.height;
}

}  // namespace
