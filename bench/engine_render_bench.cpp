// SPDX-License-Identifier: MIT
// Frame cost of the scene graph against plain SDL, headless at 540 x 960 on the software renderer:
// 1,000 sprites each running a sequence and a spawn of actions, updated and drawn by the engine,
// and the same sprites drawn straight with SDL_RenderCopyEx in the same run (ratio engine / raw;
// the project's goal is 1.1 or less whichever of the two goes first in each frame, since what ran
// before a loop warms the caches it finds). And a label re-rasterised every frame for a changing
// 12-digit counter.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImpl.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/sched/FrameTick.h"
#include "engine/testscene/TestFonts.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 1000;
constexpr float kStep = 1.f / 60.f;

Ref<Texture> pixelArt() {
    std::vector<std::uint32_t> pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * 16 + x] = (x + y) % 5 == 0
                                     ? 0x00000000u
                                     : 0xFF000000u | (x * 15 << 16) | (y * 15 << 8) | 0x80u;
    Ref<Texture> t = Texture::fromPixels(16, 16, pixels);
    t->setNearestFilter(true);
    return t;
}

void setUpScreen() {
    Screen::instance().setFrameSize(Size(kWidth, kHeight));
    Screen::instance().setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    Screen::instance().setContentScaleFactor(1.f);
}

/// 1,000 sprites spread over the screen, each with a back-and-forth sequence and a spawn of a
/// pulse of opacity, a scale and, when `turning`, a turn (SDL's software rotation is most of the
/// cost then; without it the engine's own share shows).
Ref<Scene> spriteScene(Texture* texture, bool turning) {
    const Size visible = Screen::instance().visibleSize();
    Ref<Scene> scene = Scene::create(visible);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(Vec2(static_cast<float>((i * 37) % 1000),
                            static_cast<float>((i * 53) % static_cast<int>(visible.height))));
        s->setScale(3.f);
        s->setFlippedX(i % 2 == 0);
        MoveBy* move = MoveBy::create(1.f + (i % 7) * 0.1f, Vec2(40.f, 20.f));
        s->runAction(RepeatForever::create(Sequence::create({move, move->reverse()})));
        s->runAction(RepeatForever::create(Spawn::create(
            {turning ? static_cast<Action*>(RotateBy::create(2.f, 360.f)) : DelayTime::create(2.f),
             Sequence::create({FadeTo::create(1.f, 120), FadeTo::create(1.f, 255)}),
             Sequence::create({ScaleTo::create(1.f, 3.5f), ScaleTo::create(1.f, 3.f)})})));
        scene->addChild(s);
    }
    scene->onEnter();
    return scene;
}

/// The same sprites, their current place, turn, opacity and flip taken as they are, drawn with one
/// SDL_RenderCopyEx each.
void drawRaw(SdlRenderer& r, SDL_Texture* texture, const Scene& scene) {
    const Affine view = Screen::instance().designToPixels();
    const float ppu = Screen::instance().pixelsPerUnit();
    SDL_Renderer* sdl = r.sdl();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect src{0, 0, 16, 16};
    for (const Ref<Node>& n : scene.getChildren()) {
        const Vec2 at = view.apply(n->getPosition());
        const float w = 16.f * n->getScaleX() * ppu;
        const float h = 16.f * n->getScaleY() * ppu;
        const SDL_FRect dst{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
        SDL_SetTextureAlphaMod(texture, n->getOpacity());
        SDL_RenderCopyExF(sdl, texture, &src, &dst, n->getRotation(), nullptr,
                          n->isFlippedX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl);
}

void BM_ThousandSpritesEngineVsRaw(benchmark::State& state) {
    setUpScreen();
    auto renderer = SdlRenderer::forSurface(kWidth, kHeight);
    Ref<Texture> texture = pixelArt();
    Ref<Scene> scene = spriteScene(texture.get(), state.range(0) != 0);
    // The engine uploads on first draw; the raw loop uses that same SDL texture.
    renderer->beginFrame(Screen::instance().designToPixels(), Color4B(0, 0, 0, 255));
    scene->visit(*renderer, DrawState{});
    renderer->present();
    SDL_Texture* raw = texture->impl().uploaded;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);

    std::uint32_t drawCalls = 0;
    double engineSeconds = 0.0;
    double rawSeconds = 0.0;
    const bool rawFirst = state.range(1) != 0;
    const auto timeEngine = [&] {
        const auto t0 = Clock::now();
        tickWorld(kStep);
        renderer->beginFrame(Screen::instance().designToPixels(), Color4B(0, 0, 0, 255));
        scene->visit(*renderer, DrawState{});
        drawCalls = renderer->drawCalls();
        renderer->present();
        engineSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    const auto timeRaw = [&] {
        const auto t0 = Clock::now();
        drawRaw(*renderer, raw, *scene);
        rawSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        if (rawFirst) timeRaw();
        timeEngine();
        if (!rawFirst) timeRaw();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["raw_ms"] = rawSeconds / n * 1e3;
    state.counters["engine/raw"] = engineSeconds / rawSeconds;
    state.counters["draws/frame"] = drawCalls;
    scene->onExit();
    scene->cleanup();
    ReleasePool::current().drain();
}
BENCHMARK(BM_ThousandSpritesEngineVsRaw)
    ->ArgNames({"turning", "raw_first"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_LabelCounter12Digits(benchmark::State& state) {
    setUpScreen();
    auto renderer = SdlRenderer::forSurface(kWidth, kHeight);
    Ref<Label> counter = Label::create("000000000000", testfonts::kPixel, 32.f);
    counter->setPosition(Vec2(500.f, 500.f));
    long long value = 100000000000LL;
    const std::size_t before = counter->getRasterCount();
    // The frame's clear is left out: what is measured is the new raster, its upload and its draw.
    renderer->beginFrame(Screen::instance().designToPixels(), Color4B(0, 0, 0, 255));
    for (auto _ : state) {
        value += 7919;
        counter->setString(std::to_string(value));
        counter->visit(*renderer, DrawState{});
        renderer->present();
    }
    state.counters["rasters/frame"] = static_cast<double>(counter->getRasterCount() - before) /
                                      static_cast<double>(state.iterations());
}
BENCHMARK(BM_LabelCounter12Digits)->Unit(benchmark::kMicrosecond);

}  // namespace
