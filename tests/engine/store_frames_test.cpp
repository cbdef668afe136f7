// SPDX-License-Identifier: MIT
// The shared store while the frame loop runs: a frame's flushes land in one transaction at its
// end, reads see the pending values, a kill loses at most the frame under way, and a store that
// another connection holds locked is never waited for: the writes wait for a later frame, and the
// log says so once and once more when they land.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/store/LockWait.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

class StoreFrames : public ::testing::Test {
  protected:
    StoreFrames() {
        eng::host::setDataDir(dir_ / "player/");
        SettingsStore::closeShared();
        eng::setLogSink([this](eng::LogLevel level, std::string_view tag, std::string_view text) {
            if (tag == "store" && level >= eng::LogLevel::Info) log_.emplace_back(text);
        });
    }
    ~StoreFrames() override {
        eng::setLockWait({});
        eng::setLogSink({});
        SettingsStore::closeShared();
        eng::host::setDataDir("");
    }

    std::string storePath() const { return dir_ / "player/settings.db"; }
    static SettingsStore& store() { return SettingsStore::shared(); }

    /// What a process killed now leaves behind: its files copied and read back.
    eng::SettingValues afterKill() {
        const fs::path copy = dir_.path() / ("kill-" + std::to_string(kills_++));
        fs::create_directories(copy);
        for (const char* name : {"settings.db", "settings.db-wal"})
            if (fs::exists(dir_.path() / "player" / name))
                fs::copy_file(dir_.path() / "player" / name, copy / name);
        SettingsStore reopened((copy / "settings.db").string());
        eng::SettingValues values;
        for (const auto& [key, type] : reopened.keys()) values.emplace(key, *reopened.find(key));
        return values;
    }

    /// One frame of the game loop that sets "coins" and flushes it as the game does.
    static void changeCoinsInAFrame(const char* coins) {
        const SettingsStore::FrameFlushes frames;
        store().setText("coins", coins);
        store().flush();
        SettingsStore::endFrame();
    }

    /// Log lines that contain `part`.
    std::size_t logged(std::string_view part) const {
        std::size_t n = 0;
        for (const std::string& line : log_) n += line.find(part) != std::string::npos;
        return n;
    }

    TempFolder dir_;
    std::vector<std::string> log_;
    int kills_ = 0;
};

/// Another connection to the same file in the middle of a write transaction.
class WriteLockHolder {
  public:
    explicit WriteLockHolder(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLockHolder() {
        release();
        sqlite3_close(db_);
    }
    bool held() const { return held_; }
    void release() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

TEST_F(StoreFrames, AFramesFlushesLandTogetherAtItsEndAndReadsSeeThemBefore) {
    store().setText("coins", "100");
    ASSERT_TRUE(store().flush());
    const SettingsStore::FrameFlushes frames;
    // The one-second saver's three keys and a coin, each flushed as the game does.
    store().setDouble("playTime", 1767000001.0);
    EXPECT_TRUE(store().flush());
    store().setText("foodHP", "4321");
    store().flush();
    store().setFloat("snowTime", 12.5f);
    store().flush();
    store().setText("coins", "101");
    store().flush();
    EXPECT_EQ(store().getText("coins"), "101") << "reads see the pending value";
    EXPECT_EQ(store().getFloat("snowTime"), 12.5f);
    EXPECT_TRUE(store().hasUnflushedChanges());

    const eng::SettingValues killedInTheFrame = afterKill();
    EXPECT_EQ(std::get<std::string>(killedInTheFrame.at("coins")), "100");
    EXPECT_FALSE(killedInTheFrame.contains("playTime"));
    EXPECT_FALSE(killedInTheFrame.contains("snowTime"));

    SettingsStore::endFrame();
    EXPECT_FALSE(store().hasUnflushedChanges());
    const eng::SettingValues killedAfter = afterKill();
    EXPECT_EQ(std::get<std::string>(killedAfter.at("coins")), "101");
    EXPECT_EQ(std::get<double>(killedAfter.at("playTime")), 1767000001.0);
    EXPECT_EQ(std::get<std::string>(killedAfter.at("foodHP")), "4321");
    EXPECT_EQ(std::get<float>(killedAfter.at("snowTime")), 12.5f);
}

TEST_F(StoreFrames, OnlyWhatAFlushAskedForIsWrittenAndTheLoopsEndWritesTheRest) {
    {
        const SettingsStore::FrameFlushes frames;
        store().setInt("unasked", 1);
        SettingsStore::endFrame();
        EXPECT_TRUE(store().hasUnflushedChanges()) << "no flush asked for it yet";
        EXPECT_FALSE(afterKill().contains("unasked"));
        store().setInt("asked", 2);
        store().flush();
    }
    const eng::SettingValues after = afterKill();
    EXPECT_EQ(std::get<std::int32_t>(after.at("asked")), 2);
    EXPECT_EQ(std::get<std::int32_t>(after.at("unasked")), 1) << "one transaction holds both";
}

TEST_F(StoreFrames, AFlushGroupInAFrameStaysWholeAndFlushNowWritesAtOnce) {
    store().setText("coins", "900");
    store().setInt("day", 101);
    ASSERT_TRUE(store().flush());
    const SettingsStore::FrameFlushes frames;
    {
        const SettingsStore::FlushGroup rebirth(store());
        store().setText("coins", "0");
        store().flush();
        EXPECT_TRUE(store().flushNow()) << "waits for the group's end, it does not fail";
        EXPECT_EQ(std::get<std::string>(afterKill().at("coins")), "900");
        store().setInt("day", 1);
    }
    const eng::SettingValues endOfGroup = afterKill();
    EXPECT_EQ(std::get<std::string>(endOfGroup.at("coins")), "900") << "the frame is not over";
    EXPECT_EQ(std::get<std::int32_t>(endOfGroup.at("day")), 101);

    // A backup's copy of the file needs every change: flushNow writes in the middle of the frame.
    ASSERT_TRUE(store().flushNow());
    const eng::SettingValues copied = afterKill();
    EXPECT_EQ(std::get<std::string>(copied.at("coins")), "0");
    EXPECT_EQ(std::get<std::int32_t>(copied.at("day")), 1);
}

TEST_F(StoreFrames, OtherStoresWriteAtOnceWhileTheFramesRun) {
    const SettingsStore::FrameFlushes frames;
    SettingsStore tool(dir_ / "other.db");
    tool.setInt("day", 3);
    ASSERT_TRUE(tool.flush());
    EXPECT_FALSE(tool.hasUnflushedChanges());
}

TEST_F(StoreFrames, ALockedStoreIsNeverWaitedForAndNothingIsLost) {
    store().setText("coins", "1");
    ASSERT_TRUE(store().flush());
    WriteLockHolder other(storePath());
    ASSERT_TRUE(other.held());
    // Every time a write meets the lock: how long it was allowed to wait.
    std::vector<int> allowed;
    eng::setLockWait([&](int allowedMs, int&) {
        allowed.push_back(allowedMs);
        return false;
    });
    {
        const SettingsStore::FrameFlushes frames;
        constexpr int kFrames = 20;
        for (int frame = 2; frame < 2 + kFrames; ++frame) {
            store().setText("coins", std::to_string(frame));
            store().flush();
            EXPECT_TRUE(store().flushNow() == false) << "a write at once is busy too, not waited";
            SettingsStore::endFrame();
        }
        EXPECT_FALSE(allowed.empty()) << "the writes met the lock";
        for (int ms : allowed) EXPECT_EQ(ms, 0) << "a write in the frame loop waited";
        EXPECT_EQ(store().getText("coins"), "21");
        EXPECT_TRUE(store().hasUnflushedChanges());
        EXPECT_EQ(logged("is locked by another program; saves are delayed"), 1u) << "said once";
        EXPECT_EQ(logged("written again"), 0u);

        other.release();
        SettingsStore::endFrame();
        EXPECT_FALSE(store().hasUnflushedChanges()) << "the next frame after the lock went";
        EXPECT_EQ(logged("written again"), 1u);
        SettingsStore::endFrame();
        EXPECT_EQ(logged("written again"), 1u);
    }
    EXPECT_EQ(std::get<std::string>(afterKill().at("coins")), "21");
    EXPECT_EQ(log_.size(), 2u) << "no other store line";
}

TEST_F(StoreFrames, ClosingWaitsBrieflyForTheLockSoTheLastChangesLand) {
    store().setText("coins", "1");
    ASSERT_TRUE(store().flush());
    WriteLockHolder other(storePath());
    changeCoinsInAFrame("2");
    EXPECT_TRUE(store().hasUnflushedChanges());
    // The other program lets go while the closing game waits for it.
    std::vector<int> allowed;
    eng::setLockWait([&](int allowedMs, int& waitedMs) {
        allowed.push_back(allowedMs);
        waitedMs += 200;
        other.release();
        return true;
    });
    SettingsStore::closeShared();
    ASSERT_FALSE(allowed.empty());
    EXPECT_EQ(allowed.front(), 2000) << "the last write may wait 2 s";
    EXPECT_EQ(std::get<std::string>(afterKill().at("coins")), "2");
    EXPECT_EQ(logged("could not be saved"), 0u);
}

TEST_F(StoreFrames, ClosingGivesUpOnALockHeldPastTwoSecondsAndSaysSo) {
    store().setText("coins", "1");
    ASSERT_TRUE(store().flush());
    WriteLockHolder other(storePath());
    changeCoinsInAFrame("2");
    // Time that only the wait counts: a quarter of a second a try.
    int tries = 0;
    eng::setLockWait([&](int allowedMs, int& waitedMs) {
        ++tries;
        if (waitedMs >= allowedMs) return false;
        waitedMs += 250;
        return true;
    });
    SettingsStore::closeShared();
    EXPECT_EQ(tries, 9) << "eight waits of 250 ms, then the ninth gives up";
    EXPECT_EQ(logged("could not be saved"), 1u);
    EXPECT_EQ(std::get<std::string>(afterKill().at("coins")), "1");
}

}  // namespace
