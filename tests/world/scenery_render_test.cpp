// SPDX-License-Identifier: MIT
// The day's scenery as the player sees it: drawn headless at 540 x 960 after the day's fade, the
// sky shows its colour between the clouds or stars, and the ground rows cover the bottom.
#include <gtest/gtest.h>

#include <SDL.h>

#include "../battle/BattleFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

eng::Color3B pixelAt(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<std::uint8_t>((v >> 16) & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>(v & 0xFF)};
}

class SceneryPicture : public BattleFixture {
  protected:
    /// Draws the game saved on `day` after `seconds` of play.
    SDL_Surface* draw(int day, float seconds) {
        eng::Screen& screen = eng::Screen::instance();
        savedFrame_ = screen.frameSize();
        savedScale_ = screen.contentScaleFactor();
        screen.setFrameSize(eng::Size(kWidth, kHeight));
        screen.setContentScaleFactor(AppShell::contentScaleFactorFor(kHeight));
        eng::SettingsStore::shared().setInt(savekey::kDayNumber, day);
        eng::SettingsStore::shared().setInt(savekey::kDayLevel, 2);
        eng::EventDispatcher::instance().removeAllListeners();
        running_ = GameScene::createScene();
        if (!running_) return nullptr;
        running_->onEnter();
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
            eng::tickWorld(1.f / 60.f);
            eng::ReleasePool::current().drain();
        }
        renderer_ = eng::SdlRenderer::forSurface(kWidth, kHeight);
        if (!renderer_) return nullptr;
        renderer_->beginFrame(eng::Screen::instance().designToPixels(),
                              eng::Color4B(255, 0, 255, 255));
        running_->visit(*renderer_, eng::DrawState{});
        renderer_->present();
        return renderer_->surface();
    }

    /// The share of pixels of one colour in the rows [top, bottom) (pixels, y down).
    static double share(SDL_Surface* s, eng::Color3B colour, int top, int bottom) {
        int hits = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixelAt(s, x, y) == colour) ++hits;
        return static_cast<double>(hits) / (kWidth * (bottom - top));
    }

    void TearDown() override {
        if (running_) {
            running_->onExit();
            running_->removeAllChildren();
            running_.reset();
        }
        eng::EventDispatcher::instance().removeAllListeners();
        eng::ReleasePool::current().drain();
        if (savedScale_ > 0.f) {
            eng::Screen::instance().setFrameSize(savedFrame_);
            eng::Screen::instance().setContentScaleFactor(savedScale_);
        }
        BattleFixture::TearDown();
    }

    eng::Ref<eng::Scene> running_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    eng::Size savedFrame_;
    float savedScale_ = 0.f;
};

TEST_F(SceneryPicture, DayOneUnderTheDaySkyAfterTheFade) {
    SDL_Surface* s = draw(1, 1.2f);
    ASSERT_TRUE(s);
    // Between the HUD band and the hills: the sky with a few clouds.
    EXPECT_GT(share(s, DayManager::kDaySky, 300, 500), 0.6);
    EXPECT_EQ(share(s, eng::Color3B::black(), 300, 500), 0.0) << "the day's fade is gone";
    // The bottom of the screen is ground, not sky.
    EXPECT_EQ(share(s, DayManager::kDaySky, 900, 960), 0.0);
}

TEST_F(SceneryPicture, Day150IsSpace) {
    SDL_Surface* s = draw(150, 1.2f);
    ASSERT_TRUE(s);
    EXPECT_GT(share(s, DayManager::kSpaceSky, 300, 500), 0.6);
    EXPECT_EQ(share(s, DayManager::kDaySky, 130, 800), 0.0) << "no daytime sky or hills left";
    EXPECT_EQ(share(s, DayManager::kSpaceSky, 900, 960), 0.0)
        << "the ground still covers the bottom";
}

}  // namespace
