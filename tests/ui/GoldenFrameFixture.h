// SPDX-License-Identifier: MIT
#pragma once
// The running game drawn into a frame of 540 x 960 pixels, as a phone of that size shows it, or
// into a desktop window of another size, with the bars the app puts around the play area; and
// held against a golden picture.

#include <string>

#include "GoldenPicture.h"
#include "HudFixture.h"
#include "engine/app/Director.h"
#include "engine/render/SdlRenderer.h"

class GoldenFrameFixture : public HudFixture {
  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        HudFixture::SetUp();
        savedFrame_ = eng::Screen::instance().frameSize();
        eng::Screen::instance().setFrameSize(eng::Size(kWidth, kHeight));
        eng::Screen::instance().setContentScaleFactor(AppShell::contentScaleFactorFor(kHeight));
        eng::Director::instance().setBarColor(AppShell::kBarColour);
    }
    void TearDown() override {
        eng::Director::instance().setBarColor(eng::Color4B(0, 0, 0, 255));
        HudFixture::TearDown();
        eng::Screen::instance().setFrameSize(savedFrame_);
    }

    /// Draws the running scene, laid out for the phone, into a window of `width` x `height` and
    /// compares the frame with the golden picture `name`.
    void expectFrameMatches(const std::string& name, int width = kWidth, int height = kHeight) {
        auto renderer = eng::SdlRenderer::forSurface(width, height);
        ASSERT_TRUE(renderer);
        eng::Screen::instance().setFrameSize(eng::Size(width, height));
        eng::Director::instance().beginFrame(*renderer);
        root_->visit(*renderer, eng::DrawState{});
        renderer->present();
        eng::Screen::instance().setFrameSize(eng::Size(kWidth, kHeight));
        golden::expectMatches(renderer->surface(), name);
    }

  private:
    eng::Size savedFrame_;
};
