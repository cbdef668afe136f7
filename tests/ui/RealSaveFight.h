// SPDX-License-Identifier: MIT
#pragma once
// The game started from one of the kept saves of real play (tests/data/saves/), fighting: the
// hero tapping the food at a steady rate while the friends hit on their own. The clock stands at
// the save's last play (so no time away is paid or shown) and moves only with the fixed steps,
// and every random draw starts from that time: the same fight, frame for frame, on every run.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "GoldenFrameFixture.h"
#include "app/GameScene.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"

class RealSaveFight : public GoldenFrameFixture {
  protected:
    static constexpr float kStep = 1.f / 60.f;

    void TearDown() override {
        eng::Clock::instance().useSystemTime();
        GoldenFrameFixture::TearDown();
    }

    /// Starts the game from tests/data/saves/`file` (say "day150.json"); with `friendLevel`
    /// above 0, every friend is hired up to at least that level first.
    void startFromSave(std::string_view file, int friendLevel = 0) {
        const std::string path = std::string(YARVEL_TEST_DATA) + "/saves/" + std::string(file);
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const auto values = ReadSaveDocument(text, savekey::kAllKeys);
        ASSERT_TRUE(values && !values->empty()) << "no save in " << path;
        WriteSavedValues(saved(), *values);
        for (const char* key : savekey::kFriendLevels)
            if (saved().getInt(key, 0) < friendLevel) saved().setInt(key, friendLevel);
        const double lastPlay = saved().getDouble(savekey::kLastPlayTime, 0.0);
        ASSERT_GT(lastPlay, 0.0) << path << " says nothing of when it was played";
        eng::Clock::instance().useVirtualTime(lastPlay);
        // The shuffles draw from the engine generator; seeding it here, not through the run's
        // chosen seed, leaves the other tests' seeding as it was.
        eng::randomEngine().seed(static_cast<std::uint32_t>(lastPlay));
        ASSERT_TRUE(startRunningGame());
    }

    /// Plays `seconds` at fixed steps, tapping the food `tapsPerSecond` times a second.
    void fight(float seconds, float tapsPerSecond) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        const float tapEvery = tapsPerSecond > 0.f ? 1.f / tapsPerSecond : 0.f;
        for (int i = 0; i < frames; ++i) {
            if (tapEvery > 0.f && sinceTap_ >= tapEvery - kStep / 2.f) {
                scene_->tapTheFood();
                sinceTap_ = 0.f;
            }
            eng::Clock::instance().advance(kStep);
            eng::tickWorld(kStep);
            sinceTap_ += kStep;
        }
    }

  private:
    float sinceTap_ = 1.f;
};
