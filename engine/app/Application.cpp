// SPDX-License-Identifier: MIT
#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/Director.h"
#include "engine/app/FramePacer.h"
#include "engine/app/InputReplay.h"
#include "engine/app/View.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/StopSignals.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/FontCache.h"
#include "engine/render/FramesSeen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {
namespace {

LaunchOptions gOptions;
constexpr double kDue = 1e-9;  // rounding of the summed frame times
// Without the focus a window draws one frame in this many steps (20 a second at 1/60 s).
constexpr int kUnfocusedDrawEvery = 3;
// A headless run, stepping far faster than real time, looks at the system's events (a quit) this
// often in real time rather than at every step.
constexpr double kHeadlessPollSeconds = 0.002;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL reads these attributes when a GL window is created, so this runs after SDL_Init and before
// the delegate's launch.
void requestSurface(const SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

/// The frame loop and what it keeps between frames.
class FrameLoop {
  public:
    // Keeps a reference to the options, which must outlive the loop. The replay script is moved
    // in.
    FrameLoop(AppDelegate& delegate, const LaunchOptions& options, std::vector<ScriptEvent> script)
        : options_(options),
          replay_(std::move(script)),
          input_(delegate, accelerometer_),
          shotTaken_(options.shots.size(), false) {}

    /// One turn of the loop: input, then the steps that are due and a frame. False once the
    /// run is over.
    bool turn() {
        Director& director = Director::instance();
        if (director.hasEnded()) return false;
        if (const int signal = stopSignal()) {
            logWarn("app", "stopped by signal ", signal, " at ", time_, " s of play");
            return false;
        }
        View* view = director.getView();
        if (!view) return false;
        pollEvents(*view);
        view->followSize();
        const double interval = director.getAnimationInterval();
        if (!director.isAnimating()) {
            if (view->isHeadless()) {
                logWarn("app", "the frame loop was stopped in a headless run; ending it");
                return false;
            }
            // In the background the frame's writes still land, and a busy store is retried.
            SettingsStore::endFrame();
            waitInBackground();
            pacer_.restart(secondsNow());
            return true;
        }
        if (view->isHeadless()) {
            step(interval);
            show(*view);
            return !isLastFrame();
        }
        const int drawEvery = input_.activity().isUnfocused() ? kUnfocusedDrawEvery : 1;
        const int steps = pacer_.stepsDue(secondsNow(), interval, drawEvery);
        if (steps == 0) {
            waitForSteps(pacer_.waitFor(interval, drawEvery));
            return true;
        }
        for (int i = 0; i < steps && !isLastFrame(); ++i) step(interval);
        show(*view);
        return !isLastFrame();
    }

    /// What the run left unfinished, said once it is over; false when a capture failed.
    bool finish() {
        if (!options_.screenshot.empty() && !lastFrameShown_)
            logWarn("app", "the run ended without a last frame to write to ", options_.screenshot);
        if (!options_.screenshot.empty()) ok_ = ok_ && lastFrameSaved_;
        for (const ShotRequest& shot : options_.shots)
            if (shot.time > time_ + kDue)
                logWarn("app", "the run ended at ", time_, " s, before the shot at ", shot.time,
                        " s");
        return ok_;
    }

  private:
    void pollEvents(View& view) {
        if (view.isHeadless()) {
            const double now = secondsNow();
            if (now - lastPoll_ < kHeadlessPollSeconds) return;
            lastPoll_ = now;
        }
        input_.pollEvents(view);
    }

    /// One fixed step of the world.
    void step(double dt) {
        EventDispatcher& events = EventDispatcher::instance();
        replay_.deliver(time_, events, accelerometer_);
        accelerometer_.advance(dt, time_ + dt, events);
        input_.advance(dt);
        if (Clock::instance().isVirtual()) Clock::instance().advance(dt);
        Director::instance().tick(static_cast<float>(dt));
        Audio::instance().update(dt);
        time_ += dt;
        ++frames_;
    }

    /// The world as it is after the steps run: drawn, captured when asked, and its writes kept.
    void show(View& view) {
        // Nobody sees a headless frame unless it is captured, so only those are drawn.
        if (!view.isHeadless() || captureDue()) {
            Renderer& renderer = view.renderer();
            Director::instance().beginFrame(renderer);
            Director::instance().draw(renderer);
            capture(renderer);
            renderer.present();
        }
        ReleasePool::current().drain();
        SettingsStore::endFrame();
    }

    // Must agree with capture() on what is due: a headless frame refused here is not drawn, and
    // its picture would not be written.
    bool captureDue() const {
        for (std::size_t i = 0; i < options_.shots.size(); ++i)
            if (!shotTaken_[i] && options_.shots[i].time <= time_ + kDue) return true;
        return !options_.screenshot.empty() && isLastFrame();
    }

    void capture(Renderer& renderer) {
        for (std::size_t i = 0; i < options_.shots.size(); ++i) {
            if (shotTaken_[i] || options_.shots[i].time > time_ + kDue) continue;
            shotTaken_[i] = true;
            // savePNG stands before ok_ so that an earlier failure does not keep later shots from
            // being written.
            ok_ = renderer.savePNG(options_.shots[i].file) && ok_;
        }
        if (!options_.screenshot.empty() && isLastFrame()) {
            lastFrameShown_ = true;
            lastFrameSaved_ = renderer.savePNG(options_.screenshot);
        }
    }

    // A limit of 0 means none. Asked after frame() has counted the frame, so --frames 1 ends after
    // exactly one.
    bool isLastFrame() const {
        return (options_.frames > 0 && frames_ >= options_.frames) ||
               (options_.seconds > 0.0 && time_ + kDue >= options_.seconds) ||
               Director::instance().hasEnded();
    }

    /// Until input comes or a while passes, in the background.
    static void waitInBackground();
    /// Until the next step is due, about `seconds` (or an event comes first).
    static void waitForSteps(double seconds);

    const LaunchOptions& options_;
    FramePacer pacer_;
    InputReplay replay_;
    AccelerometerFeed accelerometer_;
    DesktopInput input_;
    double time_ = 0.0;
    long frames_ = 0;
    std::vector<bool> shotTaken_;
    double lastPoll_ = -kHeadlessPollSeconds;
    bool lastFrameShown_ = false;
    bool lastFrameSaved_ = false;
    bool ok_ = true;
};

// The director goes first and the pool is drained before the caches are cleared, so that scene
// objects are let go while SDL and the fonts are still up. SDL itself quits last.
void shutdownEngine() {
    Director::instance().shutdown();
    ReleasePool::current().drain();
    TextureCache::instance().clear();
    FontCache::instance().clear();
    Audio::install(Audio::create(true));
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

/// The last word once the loop is over: the exit code.
int endRun(AppDelegate& delegate, bool ok) {
    if (View* view = Director::instance().getView()) view->rememberPlacement();
    delegate.applicationWillTerminate();
    shutdownEngine();
    return ok ? 0 : 1;
}

#ifdef __EMSCRIPTEN__
// In a page the browser owns the loop: it calls once a display refresh, and each call runs the
// fixed steps that are due, so every rule and step is the desktop's whatever the display's rate.
// Nothing waits here: the browser calls again. A turn that wrote the settings store has the
// page copy the files to the browser's storage at once.
void FrameLoop::waitInBackground() {}

void FrameLoop::waitForSteps(double) {}

struct PageRun {
    AppDelegate* delegate;
    FrameLoop* loop;
};

void pageTurn(void* arg) {
    auto* run = static_cast<PageRun*>(arg);
    const std::uint64_t writes = SettingsStore::fileWrites();
    const bool more = run->loop->turn();
    if (SettingsStore::fileWrites() != writes) EM_ASM(if (Module.syncSaves) Module.syncSaves(););
    if (more) return;
    emscripten_cancel_main_loop();
    endRun(*run->delegate, run->loop->finish());
}

/// Never returns: the page goes on calling `pageTurn`, and main's stack stays as it is.
int driveLoop(AppDelegate& delegate, FrameLoop& loop) {
    static PageRun run;
    run = {&delegate, &loop};
    emscripten_set_main_loop_arg(pageTurn, &run, 0, 1);
    return 0;
}
#else
void FrameLoop::waitInBackground() {
    SDL_WaitEventTimeout(nullptr, 100);
}

/// Sleeps about `seconds`, or less when an event comes first.
void FrameLoop::waitForSteps(double seconds) {
    const auto ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

int driveLoop(AppDelegate& delegate, FrameLoop& loop) {
    while (loop.turn()) {
    }
    return endRun(delegate, loop.finish());
}
#endif

}  // namespace

const LaunchOptions& Application::options() {
    return gOptions;
}

int Application::run(AppDelegate& delegate, const LaunchOptions& options,
                     std::vector<ScriptEvent> script) {
    gOptions = options;
    // An idle game is what people leave open: the screen may blank and lock as for any program.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Headless means offscreen even when the environment names another video driver.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("app", "cannot start SDL: ", SDL_GetError(),
                 options.headless ? "" : " (without a display, run with --headless)");
        return 1;
    }
    // Controllers plugged in now are announced as added; a failure only means no controllers.
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logInfo("app", "no game controllers: ", SDL_GetError());
    requestSurface(delegate.surfaceAttributes());
    // A headless run that captures nothing is never seen: its effects need not be made at all.
    setFramesSeen(!options.headless || !options.screenshot.empty() || !options.shots.empty());
    Audio::install(Audio::create(options.headless));
    // From the launch on, the store writes once a frame and never waits for a lock.
    const SettingsStore::FrameFlushes oneWritePerFrame;
    if (!delegate.applicationDidFinishLaunching()) {
        logError("app", "the app did not finish launching");
        shutdownEngine();
        return 1;
    }
    if (!Director::instance().getView()) {
        logError("app", "the app made no view to show");
        shutdownEngine();
        return 1;
    }
    FrameLoop loop(delegate, gOptions, std::move(script));
    return driveLoop(delegate, loop);
}

}  // namespace eng
