// SPDX-License-Identifier: MIT
// The engine's test scene drawn headless and compared with its golden picture
// (tests/data/golden/test_scene.png; tests/support/GoldenPicture.h says how to redraw it).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GoldenPicture.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sched/FrameTick.h"
#include "engine/testscene/TestScene.h"
#include "engine/testscene/TestSceneApp.h"
#include "engine/time/Clock.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;

// At this size the 1000-unit design width gets 0.27 pixels a unit. Both tests use the same size
// and frame count because they are compared with the same picture.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kFrames = 30;

TEST(Golden, TestSceneDrawnHeadlessMatchesItsPicture) {
    Screen& screen = Screen::instance();
    screen.setFrameSize(Size(kWidth, kHeight));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    auto renderer = SdlRenderer::forSurface(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    Ref<TestScene> scene = TestScene::create();
    // The test drives the scene's life by hand: onEnter before the first tick, onExit and cleanup
    // once the picture is compared. Thirty ticks of 1/60 s advance it by half a second.
    scene->onEnter();
    for (int i = 0; i < kFrames; ++i) tickWorld(1.f / 60.f);
    renderer->beginFrame(screen.designToPixels(), Color4B(0, 0, 0, 255));
    scene->visit(*renderer, DrawState{});
    renderer->present();
    golden::expectMatches(renderer->surface(), "test_scene", "golden_test_scene");
    scene->onExit();
    scene->cleanup();
    ReleasePool::current().drain();
}

TEST(Golden, TheHeadlessAppWritesTheSamePictureAndItsShots) {
    TempFolder out;
    const std::string last = out / "last.png";
    const std::string early = out / "early.png";
    const std::string frames = std::to_string(kFrames);
    const std::string window = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    // argv holds bare pointers into the strings above, so they must live until launch returns.
    // --shot takes a time and a path; 0.25 s lies halfway through the 30 frames.
    const char* argv[] = {"yarvel",          "--headless",   "--frames",   frames.c_str(),
                          "--window",        window.c_str(), "--shot",     "0.25",
                          early.c_str(),     "--screenshot", last.c_str(), "--data-dir",
                          out.path().c_str()};
    CommandLine flags;
    TestSceneApp app;
    const int status = launch(std::size(argv), const_cast<char**>(argv), 1, app, flags);
    // A headless launch moves the clock to game time and the data folder to the flag's.
    Clock::instance().useSystemTime();
    host::setDataDir("");
    // Checked after the two resets, because a failing ASSERT leaves the test at once and would
    // hand the changed clock and folder to later tests.
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(early));
    EXPECT_FALSE(std::filesystem::exists(out / "window.txt")) << "a surface is no window to keep";
    golden::Surface picture = golden::loadArgb(last);
    ASSERT_TRUE(picture);
    // getenv returns null only for an unset variable, so setting it to any value skips this
    // comparison.
    if (!std::getenv("YARVEL_UPDATE_GOLDEN"))
        golden::expectMatches(picture.get(), "test_scene", "golden_app_run");
}

}  // namespace
