// SPDX-License-Identifier: MIT
#pragma once
// A fresh player for the saved-game tests: an empty data folder, the generated assets, the log
// read back, and helpers that write damaged values straight into the store.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "tests/app/SceneFixture.h"

class StateFixture : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::setLogSink([this](eng::LogLevel level, std::string_view, std::string_view message) {
            if (level >= eng::LogLevel::Warn) warnings_.emplace_back(message);
        });
    }

    void TearDown() override {
        eng::setLogSink({});
        SceneFixture::TearDown();
    }

    static eng::SettingsStore& store() { return eng::SettingsStore::shared(); }
    static DataManager& data() { return *DataManager::getInstance(); }

    /// The data manager started as at launch, without a scene.
    DataManager& startData() {
        data().Init(nullptr);
        return data();
    }

    /// Closes the store and starts again from its file.
    DataManager& restart() {
        eng::SettingsStore::closeShared();
        return startData();
    }

    /// Starts again from a copy of the store's files taken while it is open, as a process killed
    /// at this moment leaves them: only what the savers flushed is there.
    DataManager& restartAfterKill() {
        const std::filesystem::path copy = dataDir_ / "after-kill";
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        eng::host::setDataDir(copy.string());
        eng::SettingsStore::closeShared();
        return startData();
    }

    /// Warnings logged so far that mention `text`.
    int warningsMentioning(std::string_view text) const {
        int n = 0;
        for (const std::string& w : warnings_)
            if (w.find(text) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> warnings_;
};
