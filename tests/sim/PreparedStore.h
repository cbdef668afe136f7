// SPDX-License-Identifier: MIT
#pragma once
// Small prepared stores for the simulated player: a few keys written with the settings store into
// a data folder of the test's own, every other key a new player's.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "rewards/GoldBoxTable.h"
#include "sim/SimRun.h"
#include "sim/SimSession.h"
#include "state/BuffTypes.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/engine/TempFolder.h"

struct PreparedStore {
    std::string coins = "0";
    std::string cubes = "0";
    /// Levels of the hero's rows from the sword on; the rows not given stay at 1.
    std::vector<int> heroLevels;
    /// Gold box levels from box 0 on (the boxes not given are not owned), every timer full.
    std::vector<int> boxLevels;
    std::vector<buffdata> buffs;
    int day = 1;
};

class PreparedStoreTest : public ::testing::Test {
  protected:
    /// The wall clock of every prepared game, and its last play: nothing is owed for time away.
    static inline const double kClockStart = SimPlan{}.clockStart;

    void SetUp() override {
        eng::SettingsStore::closeShared();
        eng::FileUtils::instance().setAssetRoot(YARVEL_ASSET_DIR);
    }
    void TearDown() override {
        session_.reset();
        eng::SettingsStore::closeShared();
    }

    std::filesystem::path dataDir() const { return folder_.path() / ""; }

    /// Every box level from box 0 on, the boxes not given at 0.
    static std::vector<int> allBoxLevels(std::vector<int> levels) {
        levels.resize(goldbox::kBoxCount, 0);
        return levels;
    }

    /// A data folder holding only `s`: whatever an earlier game there saved is gone.
    void prepare(const PreparedStore& s) const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            std::filesystem::remove_all(entry.path());
        eng::SettingsStore store((dataDir() / eng::SettingsStore::kFileName).string());
        store.setText(savekey::kCoin, s.coins);
        store.setText(savekey::kCube, s.cubes);
        for (std::size_t row = 0; row < s.heroLevels.size(); ++row)
            store.setInt(savekey::kDaddyLevels[row], s.heroLevels[row]);
        store.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(allBoxLevels(s.boxLevels)));
        std::vector<float> full;
        for (int box = 0; box < goldbox::kBoxCount; ++box)
            full.push_back(static_cast<float>(goldbox::cycleTime(box)));
        store.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(full));
        if (!s.buffs.empty()) store.setBytes(savekey::kBuffInfo, savedblob::packBuffs(s.buffs));
        store.setInt(savekey::kDayNumber, s.day);
        store.setDouble(savekey::kLastPlayTime, kClockStart);
        ASSERT_TRUE(store.flush());
    }

    /// The game started on the prepared store and run for one frame.
    SimSession& open() {
        session_.emplace(dataDir(), 7u, kClockStart);
        EXPECT_TRUE(session_->open());
        session_->step();
        return *session_;
    }

    /// What the game saved, read as a later launch would.
    std::string storedText(const char* key) const {
        return eng::SettingsStore::shared().getText(key);
    }

    TempFolder folder_;
    std::optional<SimSession> session_;
};
