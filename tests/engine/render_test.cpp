// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/LookActions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/FramesSeen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/QuadPlacement.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;

// --- Placing a transformed quad for SDL's copy ---------------------------------------------------

/// Where SDL puts the texel at fraction (u, v) of the image (v down) for a placement.
Vec2 sdlTexel(const QuadPlacement& p, float u, float v) {
    // A flip mirrors the image inside its own box, before the turn: with a horizontal flip u =
    // 0.25 is read at 0.75, while the box stays where it is.
    const float du = p.flipHorizontal ? 1.f - u : u;
    const float dv = p.flipVertical ? 1.f - v : v;
    const float x = du * p.width;
    const float y = dv * p.height;
    // The turn is about the box's top-left corner (p.x, p.y), not its centre. With y down a
    // positive angle goes clockwise: at 90 degrees the corner (width, 0) lands at (p.x, p.y +
    // width).
    const double a = p.angle * std::numbers::pi / 180.0;
    return {p.x + static_cast<float>(x * std::cos(a) - y * std::sin(a)),
            p.y + static_cast<float>(x * std::sin(a) + y * std::cos(a))};
}

// The sign is turned round because a positive angle is counter-clockwise when y points up. For 90
// degrees the point (1, 0) goes to (0, -1), which is straight down.
Affine rotation(float degreesClockwise) {
    // Clockwise on a y-up design space.
    const float r = -degreesClockwise * std::numbers::pi_v<float> / 180.f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0.f, 0.f};
}

// Each case is placed by placeQuad and, separately, sent point by point through the full
// transform; both must give the same pixel within a thousandth. The corners pin down position,
// size and turn.
TEST(QuadPlacement, EveryTexelLandsWhereTheTransformSends) {
    // Design y = 0 lands on pixel row 300 and y = 20 on row 260, so every case also passes through
    // a mirrored axis, as a real y-up view does.
    const Affine toPixels{2.f, 0.f, 0.f, -2.f, 10.f, 300.f};  // a y-up view, 2 px per unit
    struct Case {
        const char* name;
        Affine transform;
        bool flipX;
    };
    const Case cases[] = {
        {"moved", {1.f, 0.f, 0.f, 1.f, 40.f, 20.f}, false},
        {"scaled", {3.f, 0.f, 0.f, 1.5f, 5.f, 5.f}, false},
        {"turned 30", rotation(30.f).then({1.f, 0.f, 0.f, 1.f, 50.f, 50.f}), false},
        {"turned -120", rotation(-120.f).then({1.f, 0.f, 0.f, 1.f, 50.f, 50.f}), false},
        {"upside down by scale", {1.f, 0.f, 0.f, -1.f, 30.f, 60.f}, false},
        {"mirrored by scale", {-2.f, 0.f, 0.f, 1.f, 80.f, 10.f}, false},
        {"flipped and turned", rotation(75.f).then({1.f, 0.f, 0.f, 1.f, 60.f, 40.f}), true},
    };
    const Size size(20.f, 10.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Affine m = c.transform.then(toPixels);
        const QuadPlacement p = placeQuad(m, size, c.flipX);
        // The cases only move, turn, mirror or scale along the quad's own sides, so the corners
        // stay square and one rotated rectangle can describe them.
        EXPECT_FALSE(p.skewed);
        // 0.25 is off the middle on purpose: a wrongly mirrored image would still agree at 0.5.
        for (float u : {0.f, 1.f, 0.25f})
            for (float v : {0.f, 1.f, 0.5f}) {
                // Texel (u, v) of the image sits at quad point (u w, (1 - v) h), mirrored by flipX.
                const float qu = c.flipX ? 1.f - u : u;
                // In the "moved" case the top-left texel (0, 0) is quad point (0, 10), moves to
                // (40, 30) and ends at pixel (90, 240).
                const Vec2 expected = m.apply(Vec2(qu * size.width, (1.f - v) * size.height));
                const Vec2 got = sdlTexel(p, u, v);
                EXPECT_NEAR(got.x, expected.x, 1e-3f) << "u " << u << " v " << v;
                EXPECT_NEAR(got.y, expected.y, 1e-3f) << "u " << u << " v " << v;
            }
    }
}

// --- Drawing on a headless surface
// ----------------------------------------------------------------

Color4B pixelAt(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may include padding after the last pixel, so the row is found on
    // a byte pointer before it is read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    // Works only for 32-bit pixels laid out as alpha, red, green, blue from the top byte down:
    // 0xFFFF0000 reads as opaque red.
    return Color4B((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, v >> 24);
}

/// A 64 x 64 surface where one design unit is one pixel, y up.
class SurfaceDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = SdlRenderer::forSurface(64, 64);
        // A fatal check, since the next line and every test go through this pointer.
        ASSERT_TRUE(renderer);
        // Design y becomes row 64 - y. The frame starts opaque black, which the tests below read
        // as "nothing was drawn here".
        renderer->beginFrame(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}, Color4B(0, 0, 0, 255));
    }
    /// The interface the scene graph draws through.
    Renderer& base() { return *renderer; }
    // Takes y upwards like the drawing calls: yUp = 0 is the bottom row 63. Presenting here does
    // not end the frame for the tests, which may draw more and read again.
    Color4B at(int x, int yUp) {
        renderer->present();
        return pixelAt(renderer->surface(), x, 63 - yUp);
    }
    /// Red on the left, blue on the right, 2 x 1 pixels.
    static Ref<Texture> redBlue() { return Texture::fromPixels(2, 1, {0xFFFF0000u, 0xFF0000FFu}); }
    // The source is the whole texture in its own pixels while the size is in design units, so a 2
    // x 1 picture can be stretched to 32 x 16. White at full opacity leaves the texture's colours
    // as they are. The texture must not be null, because its size is read here.
    TextureDraw quad(const Texture* t, Vec2 at, Size size) {
        TextureDraw d;
        d.texture = t;
        d.source = Rect(0.f, 0.f, static_cast<float>(t->pixelWidth()),
                        static_cast<float>(t->pixelHeight()));
        d.size = size;
        d.transform = Affine{1.f, 0.f, 0.f, 1.f, at.x, at.y};
        d.color = Color4B(255, 255, 255, 255);
        return d;
    }
    std::unique_ptr<SdlRenderer> renderer;
};

// Two texels over 32 columns give 16 columns each, so the colour has to change exactly between 15
// and 16. Smoothing would mix red and blue there.
TEST_F(SurfaceDrawing, NearestFilteringKeepsPixelArtEdgesSharp) {
    auto t = redBlue();
    t->setNearestFilter(true);
    renderer->drawTexture(quad(t.get(), Vec2(0.f, 0.f), Size(32.f, 16.f)));
    EXPECT_EQ(at(15, 8), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(16, 8), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(40, 8), Color4B(0, 0, 0, 255));  // outside the quad
}

/// Nine texels, one colour each: the rows from the top are 1..3, the columns 1..3, coded in red
/// and green (the centre is (2, 2)).
Ref<Texture> nineColours() {
    std::vector<std::uint32_t> texels;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            texels.push_back(0xFF000000u | static_cast<std::uint32_t>(col * 80) << 16 |
                             static_cast<std::uint32_t>(row * 80) << 8);
    Ref<Texture> t = Texture::fromPixels(3, 3, texels);
    t->setNearestFilter(true);
    return t;
}

/// The cell (column, row from the top) a drawn colour came from, or (0, 0) for none.
std::pair<int, int> cellOf(Color4B c) {
    return c.b == 0 && c.r % 80 == 0 && c.g % 80 == 0 ? std::pair{c.r / 80, c.g / 80}
                                                      : std::pair{0, 0};
}

TEST_F(SurfaceDrawing, NineSliceKeepsCornersAtWholePixelsAndStretchesTheRest) {
    struct Case {
        const char* name;
        float pixelSize;
        Size size;
        int corner;  // pixels each corner should be wide and tall
    };
    const Case cases[] = {
        {"corners of 4 pixels", 4.f, Size(40.f, 20.f), 4},
        {"2.6 rounds to 3", 2.6f, Size(40.f, 20.f), 3},
        {"0.2 stays one pixel", 0.2f, Size(40.f, 20.f), 1},
        {"too narrow: corners share it", 4.f, Size(6.f, 6.f), 3},
    };
    Ref<Texture> t = nineColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}, Color4B(0, 0, 255, 255));
        Ref<NineSlice> panel = NineSlice::createWithTexture(t.get(), {1, 1, 1, 1});
        ReleasePool::current().drain();
        panel->setPixelSize(c.pixelSize);
        panel->setContentSize(c.size);
        DrawState state;
        state.world = Affine{1.f, 0.f, 0.f, 1.f, 2.f, 2.f};
        panel->draw(base(), state);
        const int w = static_cast<int>(c.size.width), h = static_cast<int>(c.size.height);
        const int left = 2, bottom = 2, right = left + w - 1, top = bottom + h - 1;
        const int k = c.corner;
        // Corners: (column, row from the top) of the texture, on both sides of their edge.
        EXPECT_EQ(cellOf(at(left, bottom)), std::pair(1, 3));
        EXPECT_EQ(cellOf(at(left + k - 1, bottom + k - 1)), std::pair(1, 3));
        EXPECT_EQ(cellOf(at(right, top)), std::pair(3, 1));
        EXPECT_EQ(cellOf(at(right - k + 1, top - k + 1)), std::pair(3, 1));
        EXPECT_EQ(cellOf(at(left, top)), std::pair(1, 1));
        EXPECT_EQ(cellOf(at(right, bottom)), std::pair(3, 3));
        if (w > 2 * k && h > 2 * k) {
            // Past the corners: the edges stretched along, the middle both ways.
            EXPECT_EQ(cellOf(at(left + k, bottom + k)), std::pair(2, 2));
            EXPECT_EQ(cellOf(at(left + w / 2, bottom)), std::pair(2, 3));
            EXPECT_EQ(cellOf(at(left, bottom + h / 2)), std::pair(1, 2));
            EXPECT_EQ(cellOf(at(right, bottom + h / 2)), std::pair(3, 2));
            EXPECT_EQ(cellOf(at(left + w / 2, top)), std::pair(2, 1));
        }
        // Nothing outside the panel.
        EXPECT_EQ(at(left - 1, bottom), Color4B(0, 0, 255, 255));
        EXPECT_EQ(at(right + 1, top), Color4B(0, 0, 255, 255));
    }
}

// Before, a drag to y = 1e12 reached SDL as it stood and crashed it. What lies far off draws
// nothing; a rectangle reaching in from far off still covers what it covers on the surface.
TEST_F(SurfaceDrawing, CoordinatesFarOffTheSurfaceNeitherCrashNorSpill) {
    const Color4B green(0, 255, 0, 255);
    const Color4B red(255, 0, 0, 255);
    // 3e38 is close to the largest float, so a little arithmetic on it overflows to infinity. NaN
    // makes every ordered comparison false, so a simple "is it too far left or right" test would
    // let it through.
    const float far[] = {1e12f, -1e12f, 3e38f, std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    auto t = redBlue();
    for (float f : far) {
        SCOPED_TRACE(f);
        base().fillRect(Affine{1.f, 0.f, 0.f, 1.f, 10.f, f}, Size(20.f, 20.f),
                        QuadColors::solid(red), BlendMode::Normal);
        base().fillRect(Affine{1.f, 0.f, 0.f, 1.f, f, 10.f}, Size(20.f, 20.f),
                        QuadColors::vertical(red, green), BlendMode::Normal);
        // 0.8 and 0.6 are the cosine and sine of a turn of about 37 degrees, so this rectangle is
        // not aligned with the axes.
        base().fillRect(Affine{0.8f, 0.6f, -0.6f, 0.8f, 10.f, f}, Size(20.f, 20.f),
                        QuadColors::solid(red), BlendMode::Normal);
        renderer->drawTexture(quad(t.get(), Vec2(10.f, f), Size(20.f, 20.f)));
        // Here the size is extreme, not the position. The quad starts on the surface and may
        // rightly cover its lowest 20 rows, which is why the pixel checked after the loop is at y
        // = 30.
        renderer->drawTexture(quad(t.get(), Vec2(0.f, 0.f), Size(f, 20.f)));
        // The clip is popped at once, so it cannot hide what the later checks look for.
        renderer->pushClip(Rect(0.f, f, 64.f, 64.f));
        renderer->popClip();
    }
    EXPECT_EQ(at(20, 30), Color4B(0, 0, 0, 255));
    // From far below to far above, over the middle column.
    base().fillRect(Affine{1.f, 0.f, 0.f, 1.f, 30.f, -1e12f}, Size(4.f, 2e12f),
                    QuadColors::solid(green), BlendMode::Normal);
    // The rectangle covers x from 30 up to 34, so columns 30 to 33 are green over the full height,
    // and 29 and 34 are the nearest ones that must stay black.
    EXPECT_EQ(at(31, 0), green);
    EXPECT_EQ(at(31, 63), green);
    EXPECT_EQ(at(29, 30), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(34, 30), Color4B(0, 0, 0, 255));
}

// The unflipped picture has red on the left, so blue on the left proves the mirroring. The tint
// lowers only the red channel: the blue half has none to lose and stays exact, while red falls
// from 255 to about 128.
TEST_F(SurfaceDrawing, FlipXMirrorsAndColourModulates) {
    auto t = redBlue();
    t->setNearestFilter(true);
    TextureDraw d = quad(t.get(), Vec2(0.f, 0.f), Size(32.f, 16.f));
    d.flipX = true;
    d.color = Color4B(128, 255, 255, 255);
    renderer->drawTexture(d);
    EXPECT_EQ(at(4, 8), Color4B(0, 0, 255, 255));
    const Color4B right = at(28, 8);
    EXPECT_NEAR(right.r, 128, 1);
    EXPECT_EQ(right.b, 0);
}

TEST_F(SurfaceDrawing, AdditiveBrightensWhatIsBelowAndOpacityBlends) {
    base().fillRect(Affine{}, Size(64.f, 64.f), QuadColors::solid(Color4B(100, 0, 0, 255)));
    // Despite the variable's name the pixel is (32, 64, 96), so each channel gives a different sum
    // and a mix-up of channels would show.
    auto white = Texture::fromPixels(1, 1, {0xFF204060u});
    TextureDraw add = quad(white.get(), Vec2(0.f, 0.f), Size(16.f, 16.f));
    add.blend = BlendMode::Additive;
    renderer->drawTexture(add);
    TextureDraw half = quad(white.get(), Vec2(32.f, 0.f), Size(16.f, 16.f));
    // Alpha 128 is about half: red becomes (32 * 128 + 100 * 127) / 255, about 66, and blue about
    // 48. The checks allow 2 for rounding.
    half.color.a = 128;
    renderer->drawTexture(half);
    // Additive blending sums each channel with what lies below: red 100 + 32 = 132, while green
    // and blue had nothing below them.
    const Color4B added = at(8, 8);
    EXPECT_EQ(added.r, 100 + 0x20);
    EXPECT_EQ(added.g, 0x40);
    EXPECT_EQ(added.b, 0x60);
    const Color4B blended = at(40, 8);
    EXPECT_NEAR(blended.r, (100 + 0x20) / 2, 2);
    EXPECT_NEAR(blended.b, 0x60 / 2, 2);
}

TEST_F(SurfaceDrawing, GradientsRunFromBottomToTopAndClipsHoldDrawingIn) {
    // The first colour belongs to the bottom edge. Green climbs from 0 to 200 over 64 units, so it
    // is near 8 at y = 2 and near 192 at y = 61.
    base().fillRect(Affine{}, Size(64.f, 64.f),
                    QuadColors::vertical(Color4B(0, 0, 0, 255), Color4B(0, 200, 0, 255)));
    EXPECT_LT(at(10, 2).g, 20);
    EXPECT_GT(at(10, 61).g, 180);
    renderer->pushClip(Rect(10.f, 10.f, 20.f, 20.f));
    renderer->pushClip(Rect(20.f, 20.f, 40.f, 40.f));  // intersects to 20..30
    base().fillRect(Affine{}, Size(64.f, 64.f), QuadColors::solid(Color4B(255, 0, 0, 255)));
    renderer->popClip();
    renderer->popClip();
    // Of the three points only (25, 25) lies in both clips. (15, 15) is in the first alone and
    // (35, 35) in the second alone, so either clip being ignored would paint one of them red.
    EXPECT_EQ(at(25, 25).r, 255);
    EXPECT_EQ(at(15, 15).r, 0);
    EXPECT_EQ(at(35, 35).r, 0);
}

TEST_F(SurfaceDrawing, WhatFallsWhollyOutsideTheSurfaceOrClipCostsNoDrawCall) {
    auto t = redBlue();
    struct Case {
        const char* name;
        Vec2 at;
        float turn;  // degrees
        bool drawn;
    };
    const Case cases[] = {
        {"inside", {10.f, 10.f}, 0.f, true},
        {"across the left edge", {-8.f, 10.f}, 0.f, true},
        {"left of the surface", {-30.f, 10.f}, 0.f, false},
        {"above it", {10.f, 80.f}, 0.f, false},
        {"right of it", {70.f, 10.f}, 0.f, false},
        {"below it", {10.f, -20.f}, 0.f, false},
        // Turned about its corner outside the right edge, it reaches back onto the surface.
        {"turned back in", {70.f, 10.f}, 150.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new frame for each case, so that the count of draw calls starts again from zero.
        renderer->beginFrame(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}, Color4B(0, 0, 0, 255));
        TextureDraw d = quad(t.get(), c.at, Size(16.f, 4.f));
        // Not negated as in rotation(), so a positive turn is counter-clockwise here. For 150
        // degrees the far end of the 16-unit edge lies at x = 70 - 13.9, about 56, which is back
        // on the 64-pixel surface.
        const float r = c.turn * 3.14159265f / 180.f;
        d.transform = Affine{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), c.at.x, c.at.y};
        renderer->drawTexture(d);
        base().fillRect(d.transform, Size(16.f, 4.f), QuadColors::solid(Color4B(9, 9, 9, 255)));
        // One call for the texture and one for the filled rectangle, or none for either: both ways
        // of drawing must skip what cannot be seen.
        EXPECT_EQ(renderer->drawCalls(), c.drawn ? 2u : 0u);
    }
    renderer->beginFrame(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}, Color4B(0, 0, 0, 255));
    // Both quads lie on the surface, so only the clip can rule one out. The first spans 40 to 48,
    // beyond the clip's edge at 20; the second spans 15 to 23 and overlaps it.
    renderer->pushClip(Rect(0.f, 0.f, 20.f, 20.f));
    renderer->drawTexture(quad(t.get(), Vec2(40.f, 40.f), Size(8.f, 8.f)));
    EXPECT_EQ(renderer->drawCalls(), 0u) << "outside the clip";
    renderer->drawTexture(quad(t.get(), Vec2(15.f, 15.f), Size(8.f, 8.f)));
    EXPECT_EQ(renderer->drawCalls(), 1u) << "across the clip's corner";
    renderer->popClip();
}

TEST_F(SurfaceDrawing, ASkewedQuadIsDrawnAsTheParallelogramItIs) {
    // x' = x + y: the bottom edge stays, the top edge slides right by the height.
    const Affine shear{1.f, 0.f, 1.f, 1.f, 0.f, 0.f};
    // A shear takes away the right angles, so position, size and angle cannot describe the quad,
    // and the placement has to say so.
    EXPECT_TRUE(
        placeQuad(shear.then(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}), Size(16.f, 16.f), false)
            .skewed);
    // Eight texels across: SDL's software triangles sample a texel or so off at the split, so
    // only what is well inside each half is looked at.
    std::vector<std::uint32_t> halves(64);
    // Each row of eight is four red texels followed by four blue ones, so the picture is split
    // down the middle like redBlue() but with more texels.
    for (int i = 0; i < 64; ++i) halves[i] = i % 8 < 4 ? 0xFFFF0000u : 0xFF0000FFu;
    auto t = Texture::fromPixels(8, 8, halves);
    t->setNearestFilter(true);
    TextureDraw d = quad(t.get(), Vec2(0.f, 0.f), Size(16.f, 16.f));
    d.transform = shear;
    renderer->drawTexture(d);
    // Undoing the shear takes the row's height off x. The pixel centre (28.5, 14.5) comes from x =
    // 14, in the blue half of 16; (2.5, 1.5) comes from x = 1, in the red half; (4.5, 14.5) comes
    // from x = -10, outside the quad.
    EXPECT_EQ(at(28, 14), Color4B(0, 0, 255, 255));  // right half, near the top: slid over
    EXPECT_EQ(at(2, 1), Color4B(255, 0, 0, 255));    // left half, at the bottom
    EXPECT_EQ(at(4, 14), Color4B(0, 0, 0, 255));     // the rectangle's corner, not the shape's
}

TEST_F(SurfaceDrawing, SavesTheFrameAsPng) {
    base().fillRect(Affine{}, Size(8.f, 8.f), QuadColors::solid(Color4B(10, 20, 30, 255)));
    TempFolder dir;
    const std::string path = dir / "frame.png";
    ASSERT_TRUE(renderer->savePNG(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The file holds the whole surface, not just the 8 x 8 corner that was painted.
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 64);
    // IMG_Load hands its surface over to the caller, who has to free it.
    SDL_FreeSurface(loaded);
    // Missing folders are not created; the save reports failure by its return value.
    EXPECT_FALSE(renderer->savePNG(dir / "no/such/folder/frame.png"));
}

// --- Textures by name, sprites, frames

/// Ends like a frame: what the test made and let go of is freed.
class FrameTest : public ::testing::Test {
  protected:
    // Runs after the test body has returned and its Refs are gone, so draining frees the objects
    // that only the pool still held.
    void TearDown() override { ReleasePool::current().drain(); }
};
using TextureCacheTest = FrameTest;
using AnimateTest = FrameTest;
using ColorLayerTest = FrameTest;
using DirectorTest = FrameTest;
// -------------------------------------------------------------

TEST_F(TextureCacheTest, LoadsAnImageOnceAndRemembersAMissingOne) {
    ScopedAssetRoot assets;
    // With this folder in the search list the image is found by its bare name, without "Etc/".
    assets.files().addSearchFolder("Etc");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    std::filesystem::create_directories(assets.root() / "Etc");
    ASSERT_EQ(IMG_SavePNG(s, (assets.root() / "Etc/tile.png").c_str()), 0);
    SDL_FreeSurface(s);
    TextureCache& cache = TextureCache::instance();
    // The cache outlives a single test, so it is emptied first; otherwise an entry left from
    // before could answer in place of the new file.
    cache.clear();
    Texture* first = cache.get("tile.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelWidth(), 3);
    EXPECT_EQ(first->pixelHeight(), 2);
    // The same pointer again shows that the second request was answered with the texture already
    // loaded.
    EXPECT_EQ(cache.get("tile.png"), first);
    EXPECT_EQ(cache.get("nowhere.png"), nullptr);

    // A missing image makes an empty sprite, not a crash.
    Ref<Sprite> empty = Sprite::create("nowhere.png");
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    Ref<Sprite> tile = Sprite::create("tile.png");
    EXPECT_EQ(tile->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Equal to the pixel size only while Screen's content scale factor is 1, since sprites divide
    // by it.
    EXPECT_EQ(tile->getContentSize(), Size(3.f, 2.f));
    cache.clear();
}

/// A PNG that claims `width` x `height` pixels but holds only its header and a little data.
std::string claimingPng(std::uint32_t width, std::uint32_t height) {
    // The 8-byte signature, the 4-byte length 13 and the chunk name make 16 bytes. The length is
    // passed explicitly because the text contains zero bytes, which would end it early.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: 8193 is written as 00 00 20 01.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(v >> shift);
    // Bit depth 8, colour type 6 and three zero bytes complete the 13 bytes of the header. The
    // zeros after them are no valid image data, which does not matter for reading the size.
    png += std::string("\x08\x06\0\0\0", 5) + std::string(16 * 1024, '\0');
    return png;
}

// Before, 16 KB claiming 65535 x 65535 asked the decoder for 17 GB and exhausted the memory.
TEST_F(TextureCacheTest, AnImageClaimingHugeSizesIsNotDecoded) {
    // Four bytes are too few to hold a size, so the result is empty.
    EXPECT_FALSE(pngSize(std::span(reinterpret_cast<const std::uint8_t*>("\x89PNG"), 4)));
    // There is a limit for each side and one for the area. 8193 x 1 is refused for its side though
    // it has few pixels; 8192 x 8192 is refused though both sides are allowed. The largest 32-bit
    // width must not wrap round to something small.
    const struct {
        std::uint32_t width, height;
        bool refused;
    } cases[] = {{600, 880, false},  {8192, 2048, false},  {8193, 1, true},      {1, 8193, true},
                 {8192, 8192, true}, {65535, 65535, true}, {0xffffffff, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string png = claimingPng(c.width, c.height);
        const auto size =
            pngSize(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        // An empty reason means that the size is accepted.
        EXPECT_EQ(whyTooLarge(*size).empty(), !c.refused);
    }
    ScopedAssetRoot assets;
    writeTestFile(assets.root() / "bomb.png", claimingPng(65535, 65535));
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel, std::string_view, std::string_view m) { warnings.emplace_back(m); });
    TextureCache::instance().clear();
    EXPECT_EQ(TextureCache::instance().get("bomb.png"), nullptr);
    // The sink writes into a local vector, so it is taken out before that vector goes away, and
    // before the fatal check below, which could leave the test early.
    setLogSink({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("bomb.png: 65535 x 65535 pixels is more than an image may have"),
              std::string::npos)
        << warnings[0];
    TextureCache::instance().clear();
}

// In a run no one sees, an image is measured from its header and decoded only when first drawn;
// one whose pixels turn out damaged keeps the size it was placed at and draws nothing.
TEST_F(SurfaceDrawing, AnUnseenRunDecodesAnImageOnlyWhenItIsFirstDrawn) {
    TempFolder dir;
    const std::string path = dir / "red.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFF0000u);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    const std::string damagedPath = dir / "damaged.png";
    writeTestFile(damagedPath, claimingPng(3, 2));

    Ref<Texture> red, broken;
    {
        const FramesUnseen unseen;
        red = Texture::loadFile(path);
        broken = Texture::loadFile(damagedPath);
    }
    ASSERT_TRUE(red && broken);
    EXPECT_EQ(red->pixelWidth(), 3);
    EXPECT_EQ(red->pixelHeight(), 2);
    renderer->drawTexture(quad(red.get(), Vec2(0.f, 0.f), Size(6.f, 4.f)));
    EXPECT_EQ(at(1, 1), Color4B(255, 0, 0, 255));

    std::vector<std::string> warnings;
    setLogSink([&](LogLevel, std::string_view, std::string_view m) { warnings.emplace_back(m); });
    renderer->drawTexture(quad(broken.get(), Vec2(10.f, 0.f), Size(6.f, 4.f)));
    renderer->drawTexture(quad(broken.get(), Vec2(10.f, 0.f), Size(6.f, 4.f)));
    setLogSink({});
    EXPECT_EQ(at(11, 1), Color4B(0, 0, 0, 255));
    EXPECT_EQ(broken->pixelWidth(), 3) << "still laid out at its header's size";
    ASSERT_EQ(warnings.size(), 1u) << "said once, not at every draw";
    EXPECT_NE(warnings[0].find("damaged.png"), std::string::npos) << warnings[0];

    // A file that is no PNG at all is refused when it is loaded, seen or not.
    writeTestFile(dir / "text.png", "not an image");
    setLogSink([](LogLevel, std::string_view, std::string_view) {});
    {
        const FramesUnseen unseen;
        EXPECT_FALSE(Texture::loadFile(dir / "text.png"));
    }
    setLogSink({});
}

// A font that is a pipe would have blocked the first label for ever; each failure says why.
TEST_F(TextureCacheTest, AFontThatIsNotAReadableFontFileIsRefusedWithItsReason) {
    TempFolder dir;
    // Opening a pipe for reading waits until something opens it for writing, and nothing here ever
    // does, so the font code has to look at the kind of file first.
    ASSERT_EQ(::mkfifo((dir / "pipe.ttf").c_str(), 0600), 0);
    writeTestFile(dir / "empty.ttf", "");
    writeTestFile(dir / "junk.ttf", "not a font");
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel, std::string_view, std::string_view m) { warnings.emplace_back(m); });
    FontCache& fonts = FontCache::instance();
    for (const char* name : {"pipe.ttf", "empty.ttf", "junk.ttf"}) {
        EXPECT_EQ(fonts.get(dir / name, 20), nullptr) << name;
        EXPECT_EQ(fonts.get(dir / name, 30), nullptr) << name;
    }
    // Empties the shared cache so that nothing about these files outlasts the test.
    fonts.clear();
    setLogSink({});
    // Six requests give four warnings: the pipe and the empty file are reported once for both
    // sizes, and the junk file accounts for the other two.
    ASSERT_EQ(warnings.size(), 4u) << testing::PrintToString(warnings);
    EXPECT_EQ(warnings[0], "cannot read the font " + dir / "pipe.ttf" + ": is a pipe, not a file");
    EXPECT_EQ(warnings[1], "cannot open the font " + dir / "empty.ttf" + ": the file is empty");
    EXPECT_TRUE(warnings[2].starts_with("cannot open the font " + dir / "junk.ttf" + ": "));
}

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    std::vector<Ref<Texture>> pictures;
    std::vector<Ref<SpriteFrame>> frames;
    // Every frame gets a texture of its own, so no two frames can be taken for each other. The
    // vector keeps the textures alive.
    for (int i = 0; i < 36; ++i) {
        pictures.push_back(Texture::fromPixels(1, 1, {0xFF000000u + static_cast<unsigned>(i)}));
        frames.emplace_back(SpriteFrame::create(pictures.back().get()));
    }
    Ref<Animation> animation = Animation::create(frames, 0.042f);
    EXPECT_NEAR(animation->getDuration(), 1.512f, 1e-5f);
    Ref<Sprite> sprite = Sprite::create();
    Ref<Animate> animate = Animate::create(animation.get());
    animate->startWithTarget(sprite.get());
    // A step of no time already puts the first frame on the sprite.
    animate->step(0.0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[0].get()));
    animate->step(0.042);  // exactly one delay: the second frame
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1].get()));
    // This makes 9.5 delays in total, the middle of the tenth frame, where rounding cannot tip the
    // result.
    animate->step(0.042 * 8.5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[9].get()));
    // step returns the time it did not need. 9.5 delays are 0.399 s, so 1.113 s of the 1.512 s
    // remained and about 0.887 s of the 2 s are left over.
    const double left = animate->step(2.0);
    EXPECT_TRUE(animate->isDone());
    EXPECT_NEAR(left, 2.0 - (1.512 - 0.042 * 9.5), 1e-5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[35].get()));
}

TEST_F(ColorLayerTest, CoversTheVisibleScreenAfterTheDesignChanges) {
    Screen& screen = Screen::instance();
    screen.setFrameSize(Size(540.f, 960.f));
    // The layer is made under this design and drawn under the next one, so a size fixed at
    // creation would no longer fit.
    screen.setDesignResolution(Size(480.f, 320.f), ResolutionPolicy::NoBorder);
    Ref<ColorLayer> layer = ColorLayer::create(Color4B(0, 0, 0, 255));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    auto renderer = SdlRenderer::forSurface(54, 96);
    // 0.054 pixels per unit maps the design width of 1000 onto the 54 columns. The frame starts
    // white, so a corner the black layer misses would show.
    renderer->beginFrame(Affine{0.054f, 0.f, 0.f, -0.054f, 0.f, 96.f}, Color4B(255, 255, 255, 255));
    layer->visit(*renderer, DrawState{});
    renderer->present();
    for (auto [x, y] : {std::pair{0, 0}, {53, 0}, {0, 95}, {53, 95}, {27, 48}})
        EXPECT_EQ(pixelAt(renderer->surface(), x, y), Color4B(0, 0, 0, 255)) << x << "," << y;
    EXPECT_EQ(layer->getContentSize(), screen.visibleSize());

    // Tinted by an action like any node.
    Ref<Scene> scene = Scene::create(screen.visibleSize());
    scene->addChild(layer.get());
    // No Director runs this scene, so it is entered by hand here and left by hand at the end.
    scene->onEnter();
    layer->runAction(TintTo::create(0.5f, Color3B{200, 40, 0}));
    // One update of the full duration takes the tint exactly to its target colour.
    ActionManager::instance().update(0.5f);
    renderer->beginFrame(Affine{0.054f, 0.f, 0.f, -0.054f, 0.f, 96.f}, Color4B(255, 255, 255, 255));
    scene->visit(*renderer, DrawState{});
    renderer->present();
    EXPECT_EQ(pixelAt(renderer->surface(), 27, 48), Color4B(200, 40, 0, 255));
    scene->onExit();
    scene->cleanup();
    // Screen is shared, so the ordinary design size is put back for the tests that follow.
    screen.setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
}

TEST_F(DirectorTest, ReplacesTheSceneThroughBlack) {
    Director& director = Director::instance();
    Ref<Scene> first = Scene::create(Size(100.f, 100.f));
    Ref<Scene> second = Scene::create(Size(100.f, 100.f));
    director.runWithScene(first.get());
    EXPECT_TRUE(first->isRunning());
    // The 0.4 s are split in two: 0.2 s of fading out the old scene, then 0.2 s of fading in the
    // new one. Both scenes are running until the fade ends.
    director.replaceScene(second.get(), 0.4f);
    EXPECT_TRUE(director.isInTransition());
    EXPECT_TRUE(second->isRunning());  // the new scene runs from the start of the fade
    for (int i = 0; i < 6; ++i) director.tick(1.f / 60.f);
    EXPECT_EQ(director.getRunningScene(), first.get());  // 0.1 s: still fading out
    for (int i = 0; i < 6; ++i) director.tick(1.f / 60.f);
    EXPECT_EQ(director.getRunningScene(), second.get());  // 0.2 s: the new one shows
    EXPECT_TRUE(first->isRunning());
    // 25 ticks in all make about 0.417 s, safely past 0.4 s in spite of rounding. Only now does
    // the old scene stop.
    for (int i = 0; i < 13; ++i) director.tick(1.f / 60.f);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(director.getRunningScene(), second.get());
    // Stops the scene still running, so that the shared Director does not carry it into another
    // test.
    director.shutdown();
    EXPECT_FALSE(second->isRunning());
}

}  // namespace
