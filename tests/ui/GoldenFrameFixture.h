#pragma once
// The running game drawn into a frame of 540 x 960 pixels, as a phone of that size shows it, and
// held against a golden picture.

#include <string>

#include "GoldenPicture.h"
#include "HudFixture.h"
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
    }
    void TearDown() override {
        HudFixture::TearDown();
        eng::Screen::instance().setFrameSize(savedFrame_);
    }

    /// Draws the running scene and compares the frame with the golden picture `name`.
    void expectFrameMatches(const std::string& name) {
        auto renderer = eng::SdlRenderer::forSurface(kWidth, kHeight);
        ASSERT_TRUE(renderer);
        renderer->beginFrame(eng::Screen::instance().designToPixels(), eng::Color4B(0, 0, 0, 255));
        root_->visit(*renderer, eng::DrawState{});
        renderer->present();
        golden::expectMatches(renderer->surface(), name);
    }

  private:
    eng::Size savedFrame_;
};
