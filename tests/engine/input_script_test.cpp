// SPDX-License-Identifier: MIT
#include "engine/app/InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/Director.h"
#include "engine/app/FramePacer.h"
#include "engine/app/InputReplay.h"
#include "engine/app/Launcher.h"
#include "engine/app/View.h"
#include "engine/app/WindowActivity.h"
#include "engine/audio/SilentAudio.h"
#include "engine/events/EventDispatcher.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;
using Kind = ScriptEvent::Kind;

TEST(InputScript, ReadsEveryKindOfEventInTimeOrder) {
    // The drag at 2.5 s stands before the tap at 0.5 s, so the parser has to sort. The comment,
    // the blank line, the extra spaces and the carriage return must not produce events or spoil
    // the words beside them.
    const auto events = parseInputScript(
        "# a short session\n"
        "\n"
        "2.5 drag 100 200 300 400 0.5\n"
        "0.5   tap 500 600\n"
        "3 back\r\n"
        "4 upsidedown on\n"
        "  5.25 upsidedown off  \n",
        "session.txt");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].from, Vec2(500.f, 600.f));
    EXPECT_EQ(events[1].kind, Kind::Drag);
    EXPECT_EQ(events[1].from, Vec2(100.f, 200.f));
    EXPECT_EQ(events[1].to, Vec2(300.f, 400.f));
    EXPECT_DOUBLE_EQ(events[1].duration, 0.5);
    EXPECT_EQ(events[2].kind, Kind::Back);
    EXPECT_EQ(events[3].kind, Kind::UpsideDown);
    EXPECT_TRUE(events[3].on);
    EXPECT_FALSE(events[4].on);
    EXPECT_DOUBLE_EQ(events[4].time, 5.25);
}

TEST(InputScript, ABadLineIsAnErrorNamingTheFileAndTheLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    // "nan" is refused although common number parsers accept it; such a time could not be put in
    // order. In the last two cases unprintable characters must appear in the message as escapes,
    // since printing them raw would act on the terminal.
    const Case cases[] = {
        {"1.0 tap 10", "TIME tap X Y"},
        {"1.0 tap 10 20 30", "TIME tap X Y"},
        {"soon tap 1 2", "the time is not a number"},
        {"-1 back", "negative"},
        {"1 tap x 2", "X is not a number"},
        {"1 drag 0 0 1 1 -2", "duration is negative"},
        {"1 upsidedown maybe", "on or off"},
        {"1 jump", "unknown event \"jump\""},
        {"1", "missing"},
        {"nan back", "not a number"},
        {"1 t\x1b[31map 1 2", "unknown event \"t\\x1b[31map\""},
        {"1 tap \x08\x08 2", "X is not a number: \"\\x08\\x08\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            // A good line and a comment come first, so the bad line is the third. The message has
            // to say 3, which means that comment lines are counted too.
            parseInputScript(std::string("0 back\n# fine\n") + c.line + "\n", "play.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test.
            EXPECT_EQ(what.rfind("play.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    EXPECT_THROW(loadInputScript("/no/such/script.txt"), InputScriptError);
}

// A folder or an endless device is refused at once with the reason, not read until memory ends.
TEST(InputScript, AScriptThatIsNotAFileIsRefusedWithTheReason) {
    // The whole message is compared: the path, what failed and the reason. The reasons are worded
    // like those that readFileAt reports.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp", "/tmp: cannot read the input script: is a folder, not a file"},
        {"/dev/zero", "/dev/zero: cannot read the input script: is a device, not a file"},
        {"/no/such/script.txt",
         "/no/such/script.txt: cannot read the input script: No such file or directory"},
    };
    for (const auto& [path, says] : cases) {
        try {
            loadInputScript(path);
            ADD_FAILURE() << path << " accepted";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), says);
        }
    }
}

/// Records what the dispatcher delivers, frame by frame.
class Replay : public ::testing::Test {
  protected:
    // The handlers capture this, while the dispatcher is shared and outlives the fixture. TearDown
    // must therefore remove them, or a later event would call into a destroyed object.
    void SetUp() override {
        auto* touches = TouchListener::create();
        touches->onTouchesBegan = [this](const auto& t) { record("began", t); };
        touches->onTouchesMoved = [this](const auto& t) { record("moved", t); };
        touches->onTouchesEnded = [this](const auto& t) { record("ended", t); };
        events.addListener(touches, 1);
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [this](KeyCode k) {
            // Other keys leave no line in the log, so a test cannot tell whether they were
            // delivered.
            if (k == KeyCode::Back) log.push_back(frame + " back");
            if (k == KeyCode::Space) log.push_back(frame + " space");
            if (k == KeyCode::M) log.push_back(frame + " m");
        };
        events.addListener(keys, 1);
        auto* tilt = AccelerationListener::create();
        tilt->onAcceleration = [this](const Acceleration& a) { samples.push_back(a); };
        events.addListener(tilt, 1);
    }
    void TearDown() override {
        events.removeAllListeners();
        // This switch belongs to the shared dispatcher, so it is turned off here to keep samples
        // out of the next test.
        events.setAccelerometerEnabled(false);
        ReleasePool::current().drain();
    }
    // Positions are written with one decimal so that they can be compared as text; 888.888 becomes
    // 888.9. The prefix is the current value of frame, which must be set before events are
    // delivered.
    void record(const char* what, const std::vector<Touch*>& touches) {
        for (Touch* t : touches) {
            std::ostringstream line;
            line << std::fixed << std::setprecision(1) << frame << ' ' << what << ' ' << t->getId()
                 << " (" << t->getLocation().x << ", " << t->getLocation().y << ')';
            log.push_back(line.str());
        }
    }
    /// Runs `frames` frames of 1/60 s from game time 0.
    void run(InputReplay& replay, int frames) {
        for (int i = 0; i < frames; ++i) {
            frame = std::to_string(i);
            // The time is worked out from the frame number rather than summed, so rounding errors
            // do not pile up: frame 3 starts at 3/60 = 0.05 s.
            const double time = i / 60.0;
            // Events due at the start of the frame are delivered before the feed advances to its
            // end, so an upside-down event already counts for a sample sent in the same frame.
            replay.deliver(time, events, accelerometer);
            accelerometer.advance(1.0 / 60.0, time + 1.0 / 60.0, events);
        }
    }

    EventDispatcher& events = EventDispatcher::instance();
    AccelerometerFeed accelerometer;
    std::string frame;
    std::vector<std::string> log;
    std::vector<Acceleration> samples;
};

TEST_F(Replay, TapsLiftInTheNextFrameAndDragsEndWhereTheyWereTold) {
    // The drag lasts 0.05 s, three frames, from frame 6 to frame 9, so each frame moves it by a
    // third of (60, 30), which is (20, 10). Its last move and its end share frame 9. The tap has
    // lifted in frame 4, which frees id 0 for the drag. The back event at 0.2 s falls on frame 12,
    // inside the 16 frames run.
    InputReplay replay(
        parseInputScript("0.05 tap 10 20\n"
                         "0.1 drag 0 0 60 30 0.05\n"
                         "0.2 back\n",
                         "s"));
    run(replay, 16);
    const std::vector<std::string> expected = {
        "3 began 0 (10.0, 20.0)",  // 0.05 s is the start of frame 3
        "4 ended 0 (10.0, 20.0)", "6 began 0 (0.0, 0.0)",
        "7 moved 0 (20.0, 10.0)",  // a third of the way after one frame
        "8 moved 0 (40.0, 20.0)",
        "9 moved 0 (60.0, 30.0)",  // 0.15 s: the drag is over
        "9 ended 0 (60.0, 30.0)", "12 back",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(replay.isFinished());
}

// Before, each new touch searched every held id for every candidate: 8,000 taps at one moment
// took most of a minute and 20,000 never ended.
TEST_F(Replay, ACrowdOfTapsAtOneMomentPlaysOverFramesWithFewIds) {
    std::string script;
    // All 20000 taps are due at 0.5 s, the start of frame 30, far more than one frame may deliver.
    for (int i = 0; i < 20000; ++i) script += "0.5 tap " + std::to_string(i % 1000) + " 5\n";
    InputReplay replay(parseInputScript(script, "crowd.txt"));
    std::map<int, int> beganPerFrame;
    int highestId = -1;
    auto* counter = TouchListener::create();
    // The counter works beside the fixture's own listener. It captures locals by reference, so
    // they have to stay alive while run() delivers.
    counter->onTouchesBegan = [&](const std::vector<Touch*>& touches) {
        beganPerFrame[std::stoi(frame)] += static_cast<int>(touches.size());
        for (Touch* t : touches) highestId = std::max(highestId, t->getId());
    };
    events.addListener(counter, 0);
    // Thirty frames pass before the taps are due, and then each frame starts up to the limit. The
    // two extra frames leave room for the remainder of the division and for the last taps to lift.
    const int frames = 30 + 20000 / static_cast<int>(InputReplay::kMaxEventsPerFrame) + 2;
    run(replay, frames);
    EXPECT_TRUE(replay.isFinished());
    int began = 0;
    for (const auto& [f, n] : beganPerFrame) {
        EXPECT_LE(n, static_cast<int>(InputReplay::kMaxEventsPerFrame)) << "frame " << f;
        began += n;
    }
    EXPECT_EQ(began, 20000);
    EXPECT_EQ(beganPerFrame.begin()->first, 30);  // the first start at 0.5 s
    // A tap lifts in the next frame, so its id is free again for the frame after.
    EXPECT_LT(highestId, static_cast<int>(2 * InputReplay::kMaxEventsPerFrame));
}

TEST_F(Replay, UpsideDownShowsInTheSamplesAtTheAskedInterval) {
    events.setAccelerometerEnabled(true);
    // With this interval, samples fall at 0.5, 1.0, 1.5 and 2.0 s, four in two seconds. The device
    // is upside down from 0.6 to 1.1 s, which covers only the one at 1.0 s.
    events.setAccelerometerInterval(0.5f);
    InputReplay replay(parseInputScript("0.6 upsidedown on\n1.1 upsidedown off\n", "s"));
    run(replay, 120);  // two seconds
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].y, 0.0);
    EXPECT_EQ(samples[1].y, 1.0);  // at 1.0 s
    EXPECT_EQ(samples[2].y, 0.0);
    // A sample carries the time at the end of its frame: the last frame starts at 119/60 s and
    // ends at 2.0 s.
    EXPECT_NEAR(samples[3].timestamp, 2.0, 1e-6);
    accelerometer.setKeyHeld(true);  // the U key works the same way
    EXPECT_TRUE(accelerometer.isUpsideDown());
}

}  // namespace

// --- Desktop events
// ---------------------------------------------------------------------------------

/// Counts the trips to the background and back.
class CountingApp : public AppDelegate {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0;
    int foreground = 0;
};

TEST_F(Replay, DesktopEventsBecomeTouchesKeysTiltAndBackground) {
    // A headless 540 x 960 view in the fixed-width 1000-unit design; events come from SDL's queue.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::unique_ptr<View> view = View::create("input test", true, 540, 960);
    ASSERT_TRUE(view);
    Screen::instance().setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    CountingApp app;
    DesktopInput input(app, accelerometer);
    const auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 270, 480};
    push(e);
    e.button.which = SDL_TOUCH_MOUSEID;  // a finger's copy of itself as a mouse: ignored
    push(e);
    e.type = SDL_MOUSEMOTION;
    e.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 0, 720, 0, 0};
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button = {SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, 0, 720};
    push(e);
    e.type = SDL_FINGERDOWN;
    e.tfinger = {SDL_FINGERDOWN, 0, 1, 77, 0.5f, 0.25f, 0.f, 0.f, 1.f, 0};
    push(e);
    e.type = SDL_FINGERUP;
    e.tfinger.type = SDL_FINGERUP;
    push(e);
    for (SDL_Keycode key :
         {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a, SDLK_SPACE, SDLK_m}) {
        e = {};
        e.type = SDL_KEYUP;
        e.key.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        push(e);
    }
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_u;
    push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // not the background
    push(e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    push(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    frame = "0";
    input.pollEvents(*view);

    const std::vector<std::string> expected = {
        "0 began 0 (500.0, 888.9)",  // the middle of the window
        "0 moved 0 (0.0, 444.4)",
        "0 ended 0 (0.0, 444.4)",
        "0 began 1 (500.0, 1333.3)",  // a finger a quarter down
        "0 ended 1 (500.0, 1333.3)",
        "0 back",
        "0 back",
        "0 back",
        "0 space",
        "0 m",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(accelerometer.isUpsideDown());
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
    view.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(Replay, LosingTheFocusQuietsTheSoundAndMinimisingPausesItAndTheLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::unique_ptr<View> view = View::create("input test", true, 540, 960);
    ASSERT_TRUE(view);
    eng::Audio::install(std::make_unique<eng::SilentAudio>());
    const eng::Audio& audio = eng::Audio::instance();
    CountingApp app;
    DesktopInput input(app, accelerometer);
    const auto window = [&](SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
        input.pollEvents(*view);
    };
    struct Seen {
        bool quiet, paused, unfocused;
        int background, foreground;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&] {
        return Seen{audio.isQuiet(), audio.isPaused(), input.activity().isUnfocused(),
                    app.background, app.foreground};
    };
    // By default another window in front: played on (at a lower frame rate), not heard.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(seen(), (Seen{true, false, true, 0, 0}));
    // Minimised: the sound pauses and the loop stops, as a phone app in the background.
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(seen(), (Seen{true, true, false, 1, 0}));
    // Back on screen, a return to the app; still behind another window until it gets the focus.
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(seen(), (Seen{true, false, true, 1, 1}));
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(seen(), (Seen{false, false, false, 1, 1}));

    // "Mute in background" off: heard behind another window.
    eng::WindowActivity::setRules({.muteWhenUnfocused = false, .pauseWhenUnfocused = false});
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(seen(), (Seen{false, false, true, 1, 1}));
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // "Pause in background" on: behind another window is as minimised.
    eng::WindowActivity::setRules({.muteWhenUnfocused = true, .pauseWhenUnfocused = true});
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(seen(), (Seen{true, true, false, 2, 1}));
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(seen(), (Seen{false, false, false, 2, 2}));

    eng::WindowActivity::setRules({});
    eng::Audio::install(std::make_unique<eng::SilentAudio>());
    view.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(FramePacer, RunsFixedStepsWhateverTheRefreshAndFewerDrawingsWithoutTheFocus) {
    constexpr double kStep = 1.0 / 60.0;
    eng::FramePacer pacer;
    EXPECT_EQ(pacer.stepsDue(10.0, kStep, 1), 0) << "the first call only starts the count";
    // A 144 Hz display: one drawing in two or three has a step to run; the steps keep time.
    int steps = 0;
    for (int i = 1; i <= 144; ++i) steps += pacer.stepsDue(10.0 + i / 144.0, kStep, 1);
    EXPECT_NEAR(steps, 60, 1);
    // A 30 Hz one: two steps a drawing.
    pacer.restart(20.0);
    EXPECT_EQ(pacer.stepsDue(20.0 + 1.0 / 30.0, kStep, 1), 2);
    // Without the focus: nothing until three steps are due, then three.
    pacer.restart(30.0);
    EXPECT_EQ(pacer.stepsDue(30.0 + 2.0 * kStep, kStep, 3), 0);
    EXPECT_NEAR(pacer.waitFor(kStep, 3), kStep, 1e-9);
    EXPECT_EQ(pacer.stepsDue(30.0 + 3.0 * kStep, kStep, 3), 3);
    // A stall of a minute counts as a quarter second.
    pacer.restart(40.0);
    EXPECT_EQ(pacer.stepsDue(100.0, kStep, 1), 15);
}

TEST_F(Replay, ATouchStartsOnlyOnThePlayAreaAndStaysOnItsEdge) {
    // 1280 x 720: the 9:16 field is pixels 235 to 640 across and the side panel beside it 640 to
    // 1045, with bars either side.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::unique_ptr<View> view = View::create("input test", true, 1280, 720);
    ASSERT_TRUE(view);
    Screen::instance().setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    CountingApp app;
    DesktopInput input(app, accelerometer);
    const auto mouse = [](Uint32 type, Sint32 x, Sint32 y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            e.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, y};
        }
        SDL_PushEvent(&e);
    };
    const auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger = {type, 0, 1, 5, x, y, 0.f, 0.f, 1.f, 0};
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEBUTTONDOWN, 100, 360);  // in the left bar: no touch, nor its move and end
    mouse(SDL_MOUSEMOTION, 640, 360);
    mouse(SDL_MOUSEBUTTONUP, 640, 360);
    finger(SDL_FINGERDOWN, 0.95f, 0.5f);  // in the right bar
    finger(SDL_FINGERUP, 0.95f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 437, 360);  // 202 pixels into the field's 405
    mouse(SDL_MOUSEMOTION, 1200, 360);     // slides over the panel and off to the right
    mouse(SDL_MOUSEBUTTONUP, 1200, 0);
    frame = "0";
    input.pollEvents(*view);
    const std::vector<std::string> expected = {
        "0 began 0 (498.8, 888.9)",
        "0 moved 0 (2000.0, 888.9)",
        "0 ended 0 (2000.0, 1777.8)",
    };
    EXPECT_EQ(log, expected);
    view.reset();
    Screen::instance().setSidePanel(false);
    Screen::instance().setFrameSize(Size(540.f, 960.f));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// --- A headless run as the flags ask
// ----------------------------------------------------------------

/// Counts its frames and reads the clock and the random engine at the last one.
class CountingScene : public Scene {
  public:
    CountingScene() : Scene(Size(100.f, 100.f)) {
        // An interval of 0 runs the callback in every frame, so the count equals the number of
        // frames stepped. lastClock is overwritten each time and keeps the value of the last
        // frame.
        schedule(
            [this](float) {
                ++frames;
                lastClock = eng::Clock::instance().now();
            },
            0.f, "count");
    }
    int frames = 0;
    double lastClock = 0.0;
};

class CountingSceneApp : public CountingApp {
  public:
    bool applicationDidFinishLaunching() override {
        auto view = View::create("counting");
        if (!view) return false;
        Director::instance().setView(std::move(view));
        scene = make<CountingScene>();
        Director::instance().runWithScene(scene.get());
        // Drawn during launch, before any frame runs, so that this is the first number after
        // seeding and can be compared with a fresh std::mt19937.
        firstDraw = randomEngine()();
        return true;
    }
    // Keeps the scene alive after launch returns, since the test reads its counters then.
    Ref<CountingScene> scene;
    std::uint32_t firstDraw = 0;
};

TEST(HeadlessRun, StepsExactlyAndStartsTheClockAndTheSeedWhereTold) {
    TempFolder data;
    const char* argv[] = {"yarvel",   "--headless", "--seconds",  "0.5",
                          "--window", "64x64",      "--clock",    "1700000000",
                          "--seed",   "42",         "--data-dir", data.path().c_str()};
    CommandLine flags;
    CountingSceneApp app;
    const int status = launch(std::size(argv), const_cast<char**>(argv), 1, app, flags);
    // Has to be read before useSystemTime, which replaces the game time with the real one.
    const double clockAfter = eng::Clock::instance().now();
    eng::Clock::instance().useSystemTime();
    host::setDataDir("");
    // Checked after the clock and the data folder are reset, because a failure returns from the
    // test here. The scene is used only below this line, as a failed launch may not have made one.
    ASSERT_EQ(status, 0);
    EXPECT_EQ(app.scene->frames, 30);  // 0.5 s at 1/60 s a frame
    // The callback of the thirtieth frame already sees the full half second, so the clock moves
    // before the scene is updated. Doubles near 1.7 billion are about 2.4e-7 apart, which the
    // tolerance leaves room for.
    EXPECT_NEAR(app.scene->lastClock, 1700000000.5, 1e-6);
    EXPECT_NEAR(clockAfter, 1700000000.5, 1e-6);
    EXPECT_EQ(app.firstDraw, std::mt19937(42)());
    EXPECT_EQ(Application::options().windowWidth, 64);
    ReleasePool::current().drain();
}
