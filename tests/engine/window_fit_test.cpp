// SPDX-License-Identifier: MIT
// Where a window goes: the largest of its shape inside a screen's usable area with its frame, and
// a remembered one brought back inside a screen that is smaller now or gone.
#include "engine/app/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using eng::DesktopArea;
using eng::WindowFrame;
using eng::WindowPlacement;

constexpr WindowFrame kOpenbox{20, 1, 5, 1};
constexpr float k9x16 = 16.f / 9.f;
constexpr float kBesidePanel = 8.f / 9.f;  // two 9:16 columns

bool framedInside(const DesktopArea& a, const WindowPlacement& p, const WindowFrame& f) {
    return p.x - f.left >= a.x && p.y - f.top >= a.y && p.x + p.width + f.right <= a.x + a.width &&
           p.y + p.height + f.bottom <= a.y + a.height;
}

TEST(WindowFit, TheFirstWindowIsTheLargestOfItsShapeThatFitsWithItsFrame) {
    struct Case {
        DesktopArea area;
        float shape;
        WindowFrame frame;
        WindowPlacement expected;
    };
    const Case cases[] = {
        // 1366 x 768: 743 pixels of height are left under the title bar and over the border.
        {{0, 0, 1366, 768}, kBesidePanel, kOpenbox, {265, 20, 835, 743}},
        {{0, 0, 1920, 1080}, kBesidePanel, kOpenbox, {367, 20, 1186, 1055}},
        // A panel along the top of the screen: the usable area starts under it.
        {{0, 32, 1280, 688}, kBesidePanel, kOpenbox, {267, 52, 745, 663}},
        // A portrait screen: a 9:16 window as wide as it may be.
        {{0, 0, 1080, 1920}, k9x16, kOpenbox, {7, 20, 1065, 1895}},
        // No window manager, no frame: the whole area.
        {{0, 0, 540, 960}, k9x16, {}, {0, 0, 540, 960}},
        // A second screen to the right.
        {{1920, 0, 1366, 768}, kBesidePanel, kOpenbox, {2185, 20, 835, 743}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = eng::largestWindowIn(c.area, c.shape, c.frame);
        EXPECT_EQ(p, c.expected) << c.area.width << " x " << c.area.height << " at " << c.area.x
                                 << ", " << c.area.y << ": " << p.x << " " << p.y << " " << p.width
                                 << " " << p.height;
        EXPECT_TRUE(framedInside(c.area, p, c.frame));
        EXPECT_NEAR(static_cast<float>(p.height) / static_cast<float>(p.width), c.shape, 0.01f);
    }
}

TEST(WindowFit, ARememberedPlaceIsBroughtBackInsideASmallerScreen) {
    struct Case {
        const char* what;
        WindowPlacement remembered;
        WindowPlacement expected;
    };
    const DesktopArea laptop{0, 0, 1366, 768};
    const Case cases[] = {
        {"fits already: left as it was", {300, 100, 540, 600}, {300, 100, 540, 600}},
        // The default window of a 1080-pixel screen: too tall, so smaller, keeping its shape.
        {"too tall", {413, -56, 540, 960}, {413, 20, 417, 743}},
        {"off the bottom right", {1200, 600, 400, 300}, {965, 463, 400, 300}},
        {"above and left of the screen", {-500, -300, 400, 300}, {1, 20, 400, 300}},
        {"on a screen that is gone", {2500, 200, 835, 743}, {530, 20, 835, 743}},
        {"too wide and too tall", {0, 0, 3840, 2160}, {1, 20, 1320, 743}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = eng::fittedInto(laptop, c.remembered, kOpenbox);
        EXPECT_EQ(p, c.expected) << c.what << ": " << p.x << " " << p.y << " " << p.width << " "
                                 << p.height;
        EXPECT_TRUE(framedInside(laptop, p, kOpenbox)) << c.what;
    }
}

}  // namespace
