// SPDX-License-Identifier: MIT
// What the launcher refuses before the app starts (exit 2, nothing run), and the fresh data folder
// of a headless run that names none.
#include "engine/app/Launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/AppDelegate.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreLock.h"
#include "engine/time/Clock.h"
#include "tests/engine/ScopedAppIdentity.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace eng;
namespace fs = std::filesystem;

/// Writes one key into the player's store at launch and a file into the data folder at the end,
/// and remembers where that folder was.
class StoreWritingApp : public AppDelegate {
  public:
    // The launched flag goes up before anything that can fail, so a test that finds it still false
    // knows the launcher stopped before any of the app's code ran.
    bool applicationDidFinishLaunching() override {
        launched = true;
        auto view = View::create("launch test");
        if (!view) return false;
        Director::instance().setView(std::move(view));
        // The name is taken while the run is live, because launchWith resets the data folder
        // before a test gets to look. It ends in a slash, which is why the file name below is
        // simply appended to it.
        folder = host::dataDir();
        SettingsStore::shared().setInt("runs", 1);
        SettingsStore::shared().flush();
        scene = make<Scene>(Size(100.f, 100.f));
        // An interval of 0 makes the callback run once in each frame, so a run of four frames
        // calls it four times.
        if (onFrame) scene->schedule(onFrame, 0.f, "frame");
        Director::instance().runWithScene(scene.get());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    void applicationWillTerminate() override {
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete when the next line looks for it. The check has to be made here, since a fresh
        // data folder is gone once launch() returns.
        std::ofstream(folder + "last-words.txt") << "bye";
        lastWordsWritten = fs::is_regular_file(folder + "last-words.txt");
    }

    /// Runs in every frame's tick, when set.
    std::function<void(float)> onFrame;
    bool launched = false;
    bool lastWordsWritten = false;
    std::string folder;
    Ref<Scene> scene;
};

struct Outcome {
    int status = 0;
    std::string errors;
};

/// Launches `app` with `words` as the flags; the clock, the data folder and the store are put
/// back afterwards.
Outcome launchWith(StoreWritingApp& app, std::vector<std::string> words) {
    words.insert(words.begin(), "tapper");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    CommandLine flags;
    // A launch starts a process: no store is open yet (an earlier test may have left one open).
    SettingsStore::closeShared();
    testing::internal::CaptureStderr();
    Outcome run;
    run.status = launch(static_cast<int>(argv.size()), argv.data(), 1, app, flags);
    run.errors = testing::internal::GetCapturedStderr();
    SettingsStore::closeShared();
    Clock::instance().useSystemTime();
    host::setDataDir("");
    return run;
}

class Launch : public ::testing::Test {
  protected:
    // The default member initializers run before this body, so savedRoot_ already holds the old
    // asset root when the body replaces it. Reading the root inside the body after the replacement
    // would save the temporary one.
    Launch() {
        // The real assets: the marker is one file that an asset folder of the test app holds.
        writeTestFile(assets_ / "Data/table.txt", "rows");
        FileUtils::instance().setAssetRoot(assets_.path());
    }
    ~Launch() override { FileUtils::instance().setAssetRoot(savedRoot_); }

    TempFolder assets_;
    TempFolder out_;
    // The marker has to name the same file that the constructor writes; otherwise the launches
    // meant to succeed would be refused for lack of assets.
    ScopedAppIdentity identity_{{.name = "tapper", .assetMarker = "Data/table.txt"}};
    std::string savedRoot_ = FileUtils::instance().assetRoot();
};

// Each case breaks one thing and otherwise gives a usable command line, so the refusal has one
// cause. An input file does not stand in for a run length, a picture's folder must already exist,
// and with two shots it is enough that the second has nowhere to go.
TEST_F(Launch, WhatCannotWorkIsRefusedBeforeTheAppStarts) {
    TempFolder empty;
    struct Case {
        std::vector<std::string> flags;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--headless"}, "--headless needs --seconds S or --frames N"},
        {{"--headless", "--input", out_ / "none.txt"}, "--headless needs --seconds S"},
        {{"--headless", "--frames", "1", "--screenshot", out_ / "no/such/folder/last.png"},
         "--screenshot: there is no folder \"" + out_ / "no/such/folder" + "\""},
        {{"--headless", "--frames", "1", "--screenshot", out_.path()}, "is a folder"},
        {{"--headless", "--frames", "1", "--shot", "0", out_ / "a.png", "--shot", "0.5",
          out_ / "gone/b.png"},
         "--shot: there is no folder"},
        {{"--headless", "--frames", "1", "--assets", empty.path()},
         "holds no assets of tapper (no \"Data/table.txt\" in it)"},
        {{"--headless", "--frames", "1", "--assets", out_ / "missing"}, "holds no assets"},
    };
    for (const Case& c : cases) {
        // A new app for each case keeps `launched` from carrying over from the one before.
        StoreWritingApp app;
        const Outcome run = launchWith(app, c.flags);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_FALSE(app.launched) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("Try 'tapper --help'."), std::string::npos) << run.errors;
    }
    EXPECT_TRUE(fs::is_empty(out_.path())) << "a refused run writes nothing";
}

TEST_F(Launch, AHeadlessRunWithoutADataFolderPlaysOnAFreshOneAndRemovesIt) {
    TempFolder home;
    TempFolder temp;
    // The share folder is named but not created, so its mere existence after the run would show
    // that the player's place had been used.
    ScopedEnv xdg("XDG_DATA_HOME", (home / "share").c_str());
    ScopedEnv tmpdir("TMPDIR", temp.path().c_str());
    StoreWritingApp app;
    const Outcome run = launchWith(app, {"--headless", "--frames", "3"});
    ASSERT_EQ(run.status, 0) << run.errors;
    // The folder ends in a slash, so the first parent_path() only strips that and the second goes
    // up a level: "T/x/" gives "T/x", then "T". The message checked below names the folder in the
    // form without the slash.
    EXPECT_EQ(fs::path(app.folder).parent_path().parent_path(), temp.path()) << app.folder;
    EXPECT_TRUE(app.lastWordsWritten) << "the folder lasts until the app's last word";
    EXPECT_FALSE(fs::exists(app.folder)) << "removed at exit";
    EXPECT_TRUE(fs::is_empty(temp.path()));
    EXPECT_FALSE(fs::exists(home / "share")) << "the player's own folder is never touched";
    EXPECT_NE(run.errors.find("playing on the fresh data folder " +
                              fs::path(app.folder).parent_path().string()),
              std::string::npos)
        << run.errors;
}

TEST_F(Launch, ADataFolderNamedByTheFlagIsTheOneAHeadlessRunKeeps) {
    StoreWritingApp headless;
    // The folder does not exist yet; the run creates it. Its name is given without a slash at the
    // end and comes back with one.
    ASSERT_EQ(
        launchWith(headless, {"--headless", "--frames", "2", "--data-dir", out_ / "saves"}).status,
        0);
    EXPECT_EQ(headless.folder, out_ / "saves/");
    EXPECT_EQ(SettingsStore(out_ / "saves/settings.db").getInt("runs"), 1);
    EXPECT_TRUE(fs::is_regular_file(out_ / "saves/last-words.txt"));
}

TEST_F(Launch, EachFramesWritesLandTogetherAtTheFramesEnd) {
    StoreWritingApp app;
    const std::string path = out_ / "saves/settings.db";
    // What a kill at this moment would leave: the frame number the file holds.
    const auto frameInTheFile = [&] {
        const auto values = readStoreFile(path);
        const auto found = values ? values->find("frame") : SettingValues::const_iterator{};
        return values && found != values->end() ? std::get<std::int32_t>(found->second) : 0;
    };
    int frame = 0;
    std::vector<int> before, afterFlushes;
    // The first frame finds 0, sets 1 and still finds 0 after two flushes; the second finds 1, and
    // so on to the fourth, which finds 3. Were flush() to write at once, afterFlushes would run
    // from 1 to 4 instead.
    app.onFrame = [&](float) {
        before.push_back(frameInTheFile());
        ++frame;
        SettingsStore& store = SettingsStore::shared();
        store.setInt("frame", frame);
        store.flush();
        store.setInt("twice", frame * 2);
        store.flush();
        afterFlushes.push_back(frameInTheFile());
    };
    ASSERT_EQ(launchWith(app, {"--headless", "--frames", "4", "--data-dir", out_ / "saves"}).status,
              0);
    const std::vector<int> lastFrames{0, 1, 2, 3};
    EXPECT_EQ(before, lastFrames) << "each frame's writes landed at its end";
    EXPECT_EQ(afterFlushes, lastFrames) << "and not before";
    SettingsStore after(path);
    EXPECT_EQ(after.getInt("frame"), 4);
    EXPECT_EQ(after.getInt("twice"), 8);
    EXPECT_EQ(after.getInt("runs"), 1) << "the launch's write landed too";
}

// A data folder the run cannot use or must not share stops it at start, named, and nothing of the
// player's is written anywhere else (before, the files went into the current folder).
TEST_F(Launch, AnUnusableOrClaimedDataFolderStopsTheRunAtStart) {
    writeTestFile(out_ / "plain-file", "not a folder");
    // A single name of 5000 characters is longer than common file systems allow, so the folder
    // cannot be made.
    const std::string tooLong = out_ / std::string(5000, 'a');
    // The lock is held in this variable until the test ends, which is what makes the third case
    // find its folder taken.
    const auto game = StoreLock::tryAcquire(out_ / "taken");
    ASSERT_TRUE(game);
    const struct {
        std::string dataDir;
        std::string message;
    } cases[] = {
        {out_ / "plain-file",
         "--data-dir: the folder \"" + out_ / "plain-file" + "\" cannot be used: "},
        {tooLong, "--data-dir: the folder \"" + tooLong + "\" cannot be used: "},
        {out_ / "taken", "tapper is already running on the data folder \"" + out_ / "taken/" +
                             "\"; close it first"},
    };
    TempFolder current;
    // The current folder belongs to the whole process, so it is put back before `current` is
    // deleted and before other tests run.
    const fs::path savedCurrent = fs::current_path();
    fs::current_path(current.path());
    for (const auto& c : cases) {
        StoreWritingApp app;
        const Outcome run =
            launchWith(app, {"--headless", "--frames", "2", "--data-dir", c.dataDir});
        EXPECT_EQ(run.status, 2) << run.errors;
        EXPECT_FALSE(app.launched);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
    fs::current_path(savedCurrent);
    EXPECT_TRUE(fs::is_empty(current.path()));
    // The refusal has to come before the store is opened, or the run would have created this file
    // in a folder that another holder has claimed.
    EXPECT_FALSE(fs::exists(out_ / "taken/settings.db"));
}

}  // namespace
