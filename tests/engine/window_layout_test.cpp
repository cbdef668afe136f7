// SPDX-License-Identifier: MIT
// The one layout every window gets: a phone-shaped play area chosen from the window at start
// (beside a side panel of its size when the window is wider than tall), scaled to fit whole,
// with bars beside it or above and below it, and window pixels mapped back through the same
// transform.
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
    float shape;  // of the field's column, height over width
    Rect play;    // in window pixels, y down, the side panel included
    Bars bars;
    bool panel = false;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
}

constexpr float k9x16 = 16.f / 9.f;

const WindowCase kWindows[] = {
    {540, 960, k9x16, {0.f, 0.f, 540.f, 960.f}, Bars::None},
    {1080, 1920, k9x16, {0.f, 0.f, 1080.f, 1920.f}, Bars::None},
    // Wider than tall: two 9:16 columns, the field and the side panel.
    {1280, 720, k9x16, {235.f, 0.f, 810.f, 720.f}, Bars::Sides, true},
    {1366, 768, k9x16, {251.f, 0.f, 864.f, 768.f}, Bars::Sides, true},
    {1920, 1080, k9x16, {353.f, 0.f, 1215.f, 1080.f}, Bars::Sides, true},
    {800, 600, k9x16, {63.f, 0.f, 675.f, 600.f}, Bars::Sides, true},
    // 9:20.25 is taller than a phone: the play area is 9:16.
    {400, 900, k9x16, {0.f, 94.f, 400.f, 711.11f}, Bars::TopAndBottom},
    {3840, 2160, k9x16, {705.f, 0.f, 2430.f, 2160.f}, Bars::Sides, true},
    // Barely wider than tall: the columns take the shape of a taller phone.
    {1000, 900, 1.8f, {0.f, 0.f, 1000.f, 900.f}, Bars::None, true},
    // Phones between 9:16 and 9:20 keep their own shape and fill the window.
    {1080, 2160, 2.f, {0.f, 0.f, 1080.f, 2160.f}, Bars::None},
    {1080, 2400, 20.f / 9.f, {0.f, 0.f, 1080.f, 2400.f}, Bars::None},
};

class WindowLayout : public ::testing::TestWithParam<WindowCase> {
  protected:
    void TearDown() override {
        Screen& screen = Screen::instance();
        screen.setSidePanel(false);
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
    EXPECT_EQ(screen.hasSidePanel(), c.panel);
    const Size design = screen.visibleSize();
    EXPECT_FLOAT_EQ(design.width, 1000.f);
    EXPECT_NEAR(design.height, 1000.f * c.shape, 0.01f);

    const Rect play = screen.playAreaPixels();
    EXPECT_NEAR(play.minX(), c.play.minX(), 0.01f);
    EXPECT_NEAR(play.minY(), c.play.minY(), 0.01f);
    EXPECT_NEAR(play.size.width, c.play.size.width, 0.01f);
    EXPECT_NEAR(play.size.height, c.play.size.height, 0.01f);

    // The field is the left column; the side panel the right one, as large, in design units
    // right of the field.
    const float columns = c.panel ? 2.f : 1.f;
    const Rect field(c.play.minX(), c.play.minY(), c.play.size.width / columns, c.play.size.height);
    const Rect panel = screen.sidePanelRect();
    EXPECT_EQ(panel.size, c.panel ? design : Size(0.f, 0.f));
    if (c.panel) {
        EXPECT_EQ(panel.origin, Vec2(1000.f, 0.f));
    }
    EXPECT_EQ(screen.playRect().size.width, design.width * columns);
    EXPECT_NEAR(screen.pixelsPerUnit(), field.size.width / 1000.f, 1e-5f);

    // The design space's corners are the field's, inside the window: nothing is cropped.
    const Vec2 bottomLeft = screen.designToPixels().apply(Vec2(0.f, 0.f));
    const Vec2 topRight = screen.designToPixels().apply(Vec2(design.width, design.height));
    EXPECT_NEAR(bottomLeft.x, field.minX(), 0.01f);
    EXPECT_NEAR(bottomLeft.y, field.maxY(), 0.5f);
    EXPECT_NEAR(topRight.x, field.maxX(), 0.01f);
    EXPECT_NEAR(topRight.y, field.minY(), 0.5f);
    const Vec2 panelTopRight = screen.designToPixels().apply(Vec2(panel.maxX(), panel.maxY()));
    if (c.panel) {
        EXPECT_NEAR(panelTopRight.x, c.play.maxX(), 0.01f);
    }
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
            Vec2(field.minX() + fx * field.size.width, field.minY() + fy * field.size.height));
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
    if (c.panel) {
        // The panel's middle, in window pixels, lands in the panel.
        const Vec2 inPanel =
            view->windowToDesign(Vec2(field.maxX() + field.size.width * 0.5f, field.midY()));
        EXPECT_NEAR(inPanel.x, 1500.f, 0.5f);
        EXPECT_TRUE(screen.playRect().containsPoint(inPanel));
        EXPECT_FALSE(screen.visibleRect().containsPoint(inPanel));
    }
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
