#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/LookActions.h"
#include "engine/app/Director.h"
#include "engine/render/QuadPlacement.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;

// --- Placing a transformed quad for SDL's copy ---------------------------------------------------

/// Where SDL puts the texel at fraction (u, v) of the image (v down) for a placement.
Vec2 sdlTexel(const QuadPlacement& p, float u, float v) {
    const float du = p.flipHorizontal ? 1.f - u : u;
    const float dv = p.flipVertical ? 1.f - v : v;
    const float x = du * p.width;
    const float y = dv * p.height;
    const double a = p.angle * std::numbers::pi / 180.0;
    return {p.x + static_cast<float>(x * std::cos(a) - y * std::sin(a)),
            p.y + static_cast<float>(x * std::sin(a) + y * std::cos(a))};
}

Affine rotation(float degreesClockwise) {
    // Clockwise on a y-up design space.
    const float r = -degreesClockwise * std::numbers::pi_v<float> / 180.f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0.f, 0.f};
}

TEST(QuadPlacement, EveryTexelLandsWhereTheTransformSends) {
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
        EXPECT_FALSE(p.skewed);
        for (float u : {0.f, 1.f, 0.25f})
            for (float v : {0.f, 1.f, 0.5f}) {
                // Texel (u, v) of the image sits at quad point (u w, (1 - v) h), mirrored by flipX.
                const float qu = c.flipX ? 1.f - u : u;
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
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    return Color4B((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, v >> 24);
}

/// A 64 x 64 surface where one design unit is one pixel, y up.
class SurfaceDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = SdlRenderer::forSurface(64, 64);
        ASSERT_TRUE(renderer);
        renderer->beginFrame(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}, Color4B(0, 0, 0, 255));
    }
    /// The interface the scene graph draws through.
    Renderer& base() { return *renderer; }
    Color4B at(int x, int yUp) {
        renderer->present();
        return pixelAt(renderer->surface(), x, 63 - yUp);
    }
    /// Red on the left, blue on the right, 2 x 1 pixels.
    static Ref<Texture> redBlue() { return Texture::fromPixels(2, 1, {0xFFFF0000u, 0xFF0000FFu}); }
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

TEST_F(SurfaceDrawing, NearestFilteringKeepsPixelArtEdgesSharp) {
    auto t = redBlue();
    t->setNearestFilter(true);
    renderer->drawTexture(quad(t.get(), Vec2(0.f, 0.f), Size(32.f, 16.f)));
    EXPECT_EQ(at(15, 8), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(16, 8), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(40, 8), Color4B(0, 0, 0, 255));  // outside the quad
}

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
    auto white = Texture::fromPixels(1, 1, {0xFF204060u});
    TextureDraw add = quad(white.get(), Vec2(0.f, 0.f), Size(16.f, 16.f));
    add.blend = BlendMode::Additive;
    renderer->drawTexture(add);
    TextureDraw half = quad(white.get(), Vec2(32.f, 0.f), Size(16.f, 16.f));
    half.color.a = 128;
    renderer->drawTexture(half);
    const Color4B added = at(8, 8);
    EXPECT_EQ(added.r, 100 + 0x20);
    EXPECT_EQ(added.g, 0x40);
    EXPECT_EQ(added.b, 0x60);
    const Color4B blended = at(40, 8);
    EXPECT_NEAR(blended.r, (100 + 0x20) / 2, 2);
    EXPECT_NEAR(blended.b, 0x60 / 2, 2);
}

TEST_F(SurfaceDrawing, GradientsRunFromBottomToTopAndClipsHoldDrawingIn) {
    base().fillRect(Affine{}, Size(64.f, 64.f),
                    QuadColors::vertical(Color4B(0, 0, 0, 255), Color4B(0, 200, 0, 255)));
    EXPECT_LT(at(10, 2).g, 20);
    EXPECT_GT(at(10, 61).g, 180);
    renderer->pushClip(Rect(10.f, 10.f, 20.f, 20.f));
    renderer->pushClip(Rect(20.f, 20.f, 40.f, 40.f));  // intersects to 20..30
    base().fillRect(Affine{}, Size(64.f, 64.f), QuadColors::solid(Color4B(255, 0, 0, 255)));
    renderer->popClip();
    renderer->popClip();
    EXPECT_EQ(at(25, 25).r, 255);
    EXPECT_EQ(at(15, 15).r, 0);
    EXPECT_EQ(at(35, 35).r, 0);
}

TEST_F(SurfaceDrawing, ASkewedQuadIsDrawnAsTheParallelogramItIs) {
    // x' = x + y: the bottom edge stays, the top edge slides right by the height.
    const Affine shear{1.f, 0.f, 1.f, 1.f, 0.f, 0.f};
    EXPECT_TRUE(
        placeQuad(shear.then(Affine{1.f, 0.f, 0.f, -1.f, 0.f, 64.f}), Size(16.f, 16.f), false)
            .skewed);
    // Eight texels across: SDL's software triangles sample a texel or so off at the split, so
    // only what is well inside each half is looked at.
    std::vector<std::uint32_t> halves(64);
    for (int i = 0; i < 64; ++i) halves[i] = i % 8 < 4 ? 0xFFFF0000u : 0xFF0000FFu;
    auto t = Texture::fromPixels(8, 8, halves);
    t->setNearestFilter(true);
    TextureDraw d = quad(t.get(), Vec2(0.f, 0.f), Size(16.f, 16.f));
    d.transform = shear;
    renderer->drawTexture(d);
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
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 64);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(renderer->savePNG(dir / "no/such/folder/frame.png"));
}

// --- Textures by name, sprites, frames

/// Ends like a frame: what the test made and let go of is freed.
class FrameTest : public ::testing::Test {
  protected:
    void TearDown() override { ReleasePool::current().drain(); }
};
using TextureCacheTest = FrameTest;
using AnimateTest = FrameTest;
using ColorLayerTest = FrameTest;
using DirectorTest = FrameTest;
// -------------------------------------------------------------

TEST_F(TextureCacheTest, LoadsAnImageOnceAndRemembersAMissingOne) {
    ScopedAssetRoot assets;
    assets.files().addSearchFolder("Etc");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    std::filesystem::create_directories(assets.root() / "Etc");
    ASSERT_EQ(IMG_SavePNG(s, (assets.root() / "Etc/tile.png").c_str()), 0);
    SDL_FreeSurface(s);
    TextureCache& cache = TextureCache::instance();
    cache.clear();
    Texture* first = cache.get("tile.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelWidth(), 3);
    EXPECT_EQ(first->pixelHeight(), 2);
    EXPECT_EQ(cache.get("tile.png"), first);
    EXPECT_EQ(cache.get("nowhere.png"), nullptr);

    // A missing image makes an empty sprite, not a crash.
    Ref<Sprite> empty = Sprite::create("nowhere.png");
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    Ref<Sprite> tile = Sprite::create("tile.png");
    EXPECT_EQ(tile->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(tile->getContentSize(), Size(3.f, 2.f));
    cache.clear();
}

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    std::vector<Ref<Texture>> pictures;
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < 36; ++i) {
        pictures.push_back(Texture::fromPixels(1, 1, {0xFF000000u + static_cast<unsigned>(i)}));
        frames.emplace_back(SpriteFrame::create(pictures.back().get()));
    }
    Ref<Animation> animation = Animation::create(frames, 0.042f);
    EXPECT_NEAR(animation->getDuration(), 1.512f, 1e-5f);
    Ref<Sprite> sprite = Sprite::create();
    Ref<Animate> animate = Animate::create(animation.get());
    animate->startWithTarget(sprite.get());
    animate->step(0.0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[0].get()));
    animate->step(0.042);  // exactly one delay: the second frame
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1].get()));
    animate->step(0.042 * 8.5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[9].get()));
    const double left = animate->step(2.0);
    EXPECT_TRUE(animate->isDone());
    EXPECT_NEAR(left, 2.0 - (1.512 - 0.042 * 9.5), 1e-5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[35].get()));
}

TEST_F(ColorLayerTest, CoversTheVisibleScreenAfterTheDesignChanges) {
    Screen& screen = Screen::instance();
    screen.setFrameSize(Size(540.f, 960.f));
    screen.setDesignResolution(Size(480.f, 320.f), ResolutionPolicy::NoBorder);
    Ref<ColorLayer> layer = ColorLayer::create(Color4B(0, 0, 0, 255));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    auto renderer = SdlRenderer::forSurface(54, 96);
    renderer->beginFrame(Affine{0.054f, 0.f, 0.f, -0.054f, 0.f, 96.f}, Color4B(255, 255, 255, 255));
    layer->visit(*renderer, DrawState{});
    renderer->present();
    for (auto [x, y] : {std::pair{0, 0}, {53, 0}, {0, 95}, {53, 95}, {27, 48}})
        EXPECT_EQ(pixelAt(renderer->surface(), x, y), Color4B(0, 0, 0, 255)) << x << "," << y;
    EXPECT_EQ(layer->getContentSize(), screen.visibleSize());

    // Tinted by an action like any node.
    Ref<Scene> scene = Scene::create(screen.visibleSize());
    scene->addChild(layer.get());
    scene->onEnter();
    layer->runAction(TintTo::create(0.5f, Color3B{200, 40, 0}));
    ActionManager::instance().update(0.5f);
    renderer->beginFrame(Affine{0.054f, 0.f, 0.f, -0.054f, 0.f, 96.f}, Color4B(255, 255, 255, 255));
    scene->visit(*renderer, DrawState{});
    renderer->present();
    EXPECT_EQ(pixelAt(renderer->surface(), 27, 48), Color4B(200, 40, 0, 255));
    scene->onExit();
    scene->cleanup();
    screen.setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
}

TEST_F(DirectorTest, ReplacesTheSceneThroughBlack) {
    Director& director = Director::instance();
    Ref<Scene> first = Scene::create(Size(100.f, 100.f));
    Ref<Scene> second = Scene::create(Size(100.f, 100.f));
    director.runWithScene(first.get());
    EXPECT_TRUE(first->isRunning());
    director.replaceScene(second.get(), 0.4f);
    EXPECT_TRUE(director.isInTransition());
    EXPECT_TRUE(second->isRunning());  // the new scene runs from the start of the fade
    for (int i = 0; i < 6; ++i) director.tick(1.f / 60.f);
    EXPECT_EQ(director.getRunningScene(), first.get());  // 0.1 s: still fading out
    for (int i = 0; i < 6; ++i) director.tick(1.f / 60.f);
    EXPECT_EQ(director.getRunningScene(), second.get());  // 0.2 s: the new one shows
    EXPECT_TRUE(first->isRunning());
    for (int i = 0; i < 13; ++i) director.tick(1.f / 60.f);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(director.getRunningScene(), second.get());
    director.shutdown();
    EXPECT_FALSE(second->isRunning());
}

}  // namespace
