// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "app/LoadingScene.h"
#include "app/SceneLayout.h"
#include "engine/app/Director.h"
#include "engine/render/Screen.h"

namespace {

TEST(StartUp, ContentScaleFactorByFrameHeight) {
    struct Case {
        float height, factor;
    };
    // The limits belong to the lower step: 768 still gives 1024 / 480 and 320 still gives 1.
    const Case cases[] = {{1080.f, 2048.f / 480.f},
                          {769.f, 2048.f / 480.f},
                          {768.f, 1024.f / 480.f},
                          {321.f, 1024.f / 480.f},
                          {320.f, 1.f},
                          {240.f, 1.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AppShell::contentScaleFactorFor(c.height), c.factor) << c.height;
}

TEST(StartUp, TheArtIsScaledForThePlayAreaNotForTheWindow) {
    // Small and landscape windows once chose a smaller factor and drew huge sprites over the HUD.
    eng::Screen& screen = eng::Screen::instance();
    const float saved = screen.playShape();
    for (const eng::Size window :
         {eng::Size(1280.f, 720.f), eng::Size(405.f, 720.f), eng::Size(360.f, 640.f),
          eng::Size(540.f, 960.f), eng::Size(300.f, 600.f), eng::Size(3840.f, 2160.f)}) {
        // The shape has to be set before playAreaHeight() is read, as the height follows from it.
        screen.setPlayShape(eng::Screen::playShapeFor(window));
        EXPECT_FLOAT_EQ(AppShell::contentScaleFactorFor(playAreaHeight()), 2048.f / 480.f)
            << window.width << " x " << window.height;
    }
    screen.setPlayShape(saved);
}

TEST(StartUp, LogoFramesAreNumberedWithTwoDigits) {
    EXPECT_EQ(LoadingScene::logoFrameName(0), "logo4_00.png");
    EXPECT_EQ(LoadingScene::logoFrameName(9), "logo4_09.png");
    EXPECT_EQ(LoadingScene::logoFrameName(35), "logo4_35.png");
}

TEST_F(SceneFixture, TheLogoHandsOverToTheGameAbout3Point6SecondsIn) {
    eng::Director& director = eng::Director::instance();
    director.runWithScene(LoadingScene::createScene());
    eng::ReleasePool::current().drain();
    const float dt = 1.f / 60.f;
    int frame = 0;
    // The limit of 600 frames, ten seconds, ends the test with a failure if the scene never hands
    // over.
    while (!director.isInTransition() && frame < 600) {
        director.tick(dt);
        eng::ReleasePool::current().drain();
        ++frame;
    }
    // 0.3 + 36 x 0.042 + 1.5 + 0.3 = 3.612 s
    EXPECT_NEAR(frame * dt, 3.612f, 1.5f * dt);
    // Thirty frames are 0.5 s, a little more than the fade needs.
    for (int i = 0; i < 30; ++i) director.tick(dt);  // the 0.4 s fade
    eng::ReleasePool::current().drain();
    EXPECT_FALSE(director.isInTransition());
    director.shutdown();
}

}  // namespace
