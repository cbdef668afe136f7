#include "engine/app/InputScript.h"

#include <gtest/gtest.h>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/CommandLine.h"
#include "engine/app/InputReplay.h"
#include "engine/events/EventDispatcher.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;
using Kind = ScriptEvent::Kind;

TEST(InputScript, ReadsEveryKindOfEventInTimeOrder) {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            parseInputScript(std::string("0 back\n# fine\n") + c.line + "\n", "play.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("play.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    EXPECT_THROW(loadInputScript("/no/such/script.txt"), InputScriptError);
}

/// Records what the dispatcher delivers, frame by frame.
class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* touches = TouchListener::create();
        touches->onTouchesBegan = [this](const auto& t) { record("began", t); };
        touches->onTouchesMoved = [this](const auto& t) { record("moved", t); };
        touches->onTouchesEnded = [this](const auto& t) { record("ended", t); };
        events.addListener(touches, 1);
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [this](KeyCode k) {
            if (k == KeyCode::Back) log.push_back(frame + " back");
        };
        events.addListener(keys, 1);
        auto* tilt = AccelerationListener::create();
        tilt->onAcceleration = [this](const Acceleration& a) { samples.push_back(a); };
        events.addListener(tilt, 1);
    }
    void TearDown() override {
        events.removeAllListeners();
        events.setAccelerometerEnabled(false);
        ReleasePool::current().drain();
    }
    void record(const char* what, const std::vector<Touch*>& touches) {
        for (Touch* t : touches) {
            std::ostringstream line;
            line << frame << ' ' << what << ' ' << t->getId() << " (" << t->getLocation().x << ", "
                 << t->getLocation().y << ')';
            log.push_back(line.str());
        }
    }
    /// Runs `frames` frames of 1/60 s from game time 0.
    void run(InputReplay& replay, int frames) {
        for (int i = 0; i < frames; ++i) {
            frame = std::to_string(i);
            const double time = i / 60.0;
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
    InputReplay replay(
        parseInputScript("0.05 tap 10 20\n"
                         "0.1 drag 0 0 60 30 0.05\n"
                         "0.2 back\n",
                         "s"));
    run(replay, 16);
    const std::vector<std::string> expected = {
        "3 began 0 (10, 20)",  // 0.05 s is the start of frame 3
        "4 ended 0 (10, 20)", "6 began 0 (0, 0)",
        "7 moved 0 (20, 10)",  // a third of the way after one frame
        "8 moved 0 (40, 20)",
        "9 moved 0 (60, 30)",  // 0.15 s: the drag is over
        "9 ended 0 (60, 30)", "12 back",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(replay.isFinished());
}

TEST_F(Replay, UpsideDownShowsInTheSamplesAtTheAskedInterval) {
    events.setAccelerometerEnabled(true);
    events.setAccelerometerInterval(0.5f);
    InputReplay replay(parseInputScript("0.6 upsidedown on\n1.1 upsidedown off\n", "s"));
    run(replay, 120);  // two seconds
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].y, 0.0);
    EXPECT_EQ(samples[1].y, 1.0);  // at 1.0 s
    EXPECT_EQ(samples[2].y, 0.0);
    EXPECT_NEAR(samples[3].timestamp, 2.0, 1e-6);
    accelerometer.setKeyHeld(true);  // the U key works the same way
    EXPECT_TRUE(accelerometer.isUpsideDown());
}

TEST(CommandLine, ReadsTheEngineFlagsAndTheGamesOwn) {
    CommandLine flags;
    bool analytics = true;
    flags.addSwitch("--no-analytics", "keep analytics off", [&] { analytics = false; });
    const char* argv[] = {
        "yarvel",  "--headless", "--seconds", "2.5",      "--shot",        "1",      "a.png",
        "--shot",  "2",          "b.png",     "--window", "270x480",       "--seed", "42",
        "--clock", "1700000000", "--lang",    "ko",       "--no-analytics"};
    std::string error;
    ASSERT_TRUE(flags.parse(std::size(argv), const_cast<char**>(argv), 1, error)) << error;
    const LaunchOptions& o = flags.options();
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[1].file, "b.png");
    EXPECT_EQ(o.windowWidth, 270);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock, 1700000000.0);
    EXPECT_EQ(o.language, "ko");
    EXPECT_FALSE(analytics);
    EXPECT_NE(flags.helpText("yarvel").find("--no-analytics"), std::string::npos);
    EXPECT_NE(flags.helpText("yarvel").find("--shot S FILE"), std::string::npos);
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues) {
    const std::vector<std::vector<const char*>> bad = {
        {"--what"},          {"--seconds"},       {"--seconds", "-1"},
        {"--frames", "ten"}, {"--window", "540"}, {"--window", "0x0"},
        {"--lang", "fr"},    {"--seed", "-3"},    {"--shot", "1"},
    };
    for (const auto& words : bad) {
        CommandLine flags;
        std::vector<const char*> argv = {"yarvel"};
        argv.insert(argv.end(), words.begin(), words.end());
        std::string error;
        EXPECT_FALSE(
            flags.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), 1, error))
            << words[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
