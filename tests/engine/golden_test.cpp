// The engine's test scene drawn headless and compared with its golden picture.
// After a change that is meant to alter the picture, regenerate it with
//   YARVEL_UPDATE_GOLDEN=1 ctest -R Golden     (in the build folder)
// and look at tests/data/golden/test_scene.png before committing it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kFrames = 30;
const std::string kGolden = std::string(YARVEL_TEST_DATA) + "/golden/test_scene.png";

/// A pixel is off when the sum of its squared RGB differences is above this (about 24 levels in
/// each channel); a picture matches when no more than kOffShare of its pixels are off.
constexpr int kPixelError = 3 * 24 * 24;
constexpr double kOffShare = 0.005;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadArgb(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

std::uint32_t pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  y * s->pitch)[x];
}

/// Compares `actual` with the golden picture; on a mismatch writes the actual picture and a
/// difference picture (off pixels red) into the working folder and fails with their paths.
void expectMatchesGolden(SDL_Surface* actual, const std::string& name) {
    if (const char* update = std::getenv("YARVEL_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(std::filesystem::path(kGolden).parent_path());
        ASSERT_EQ(IMG_SavePNG(actual, kGolden.c_str()), 0);
        GTEST_SKIP() << "wrote " << kGolden;
    }
    SurfacePtr golden = loadArgb(kGolden);
    ASSERT_TRUE(golden) << "no golden picture at " << kGolden
                        << " (make it with YARVEL_UPDATE_GOLDEN=1)";
    ASSERT_EQ(golden->w, actual->w);
    ASSERT_EQ(golden->h, actual->h);
    SurfacePtr diff(
        SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    long off = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const std::uint32_t a = pixel(actual, x, y);
            const std::uint32_t g = pixel(golden.get(), x, y);
            int error = 0;
            for (int shift : {0, 8, 16}) {
                const int d =
                    static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((g >> shift) & 0xFF);
                error += d * d;
            }
            const bool bad = error > kPixelError;
            off += bad;
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(diff->pixels) +
                                             y * diff->pitch)[x] =
                bad ? 0xFFFF0000u : 0xFF000000u | ((g & 0xFEFEFEu) >> 1);
        }
    const double share = static_cast<double>(off) / (actual->w * actual->h);
    if (share <= kOffShare) return;
    const std::string actualPath = std::filesystem::absolute(name + ".actual.png").string();
    const std::string diffPath = std::filesystem::absolute(name + ".diff.png").string();
    IMG_SavePNG(actual, actualPath.c_str());
    IMG_SavePNG(diff.get(), diffPath.c_str());
    ADD_FAILURE() << off << " pixels (" << share * 100 << " %) differ from " << kGolden << "; see "
                  << actualPath << " and " << diffPath;
}

TEST(Golden, TestSceneDrawnHeadlessMatchesItsPicture) {
    Screen& screen = Screen::instance();
    screen.setFrameSize(Size(kWidth, kHeight));
    screen.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    auto renderer = SdlRenderer::forSurface(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    Ref<TestScene> scene = TestScene::create();
    scene->onEnter();
    for (int i = 0; i < kFrames; ++i) tickWorld(1.f / 60.f);
    renderer->beginFrame(screen.designToPixels(), Color4B(0, 0, 0, 255));
    scene->visit(*renderer, DrawState{});
    renderer->present();
    expectMatchesGolden(renderer->surface(), "golden_test_scene");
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
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(early));
    SurfacePtr picture = loadArgb(last);
    ASSERT_TRUE(picture);
    if (!std::getenv("YARVEL_UPDATE_GOLDEN")) expectMatchesGolden(picture.get(), "golden_app_run");
}

}  // namespace
