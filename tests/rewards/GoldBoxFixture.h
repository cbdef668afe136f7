// SPDX-License-Identifier: MIT
#pragma once
// The game scene built from an empty data folder but not run: a test moves the gold boxes' clock
// itself and sees every coin they show and every balance event they send.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/Coin.h"
#include "core/BigInteger.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "tests/app/SceneFixture.h"

class GoldBoxFixture : public SceneFixture {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        SceneFixture::SetUp();
        game_ = startGame();
        ASSERT_TRUE(game_);
        // Priority 2: after the scene's listeners, so the amounts are the ones credited.
        gameevent::listen<BigInteger>(
            gameevent::kCoinGain, [this](BigInteger& a) { gains_.push_back(a); }, 2);
        gameevent::listen<BigInteger>(
            gameevent::kCoinUse, [this](BigInteger& a) { uses_.push_back(a); }, 2);
    }

    static GoldBoxManager& boxes() { return *GoldBoxManager::getInstance(); }
    static DataManager& data() { return *DataManager::getInstance(); }

    /// Levels from box 0 on (the rest at 0), every timer full.
    static void setLevels(std::initializer_list<int> levels) {
        std::vector<int> all(GoldBoxManager::kBoxCount, 0);
        std::copy(levels.begin(), levels.end(), all.begin());
        std::vector<float> full;
        for (int i = 0; i < GoldBoxManager::kBoxCount; ++i) full.push_back(boxes().GetMaxTime(i));
        boxes().LoadSavedData(all, full);
    }

    /// Exactly `coins` in the wallet.
    static void setBalance(const BigInteger& coins) {
        ASSERT_TRUE(data().UseCoin(data().GetCoin()));
        data().AddCoin(coins);
    }

    /// The gold boxes' clock only, in frames of 1/60 s.
    static void tick(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) boxes().Update(kFrame);
    }

    /// The amounts of the coins on the field (they stand still: the scene does not run).
    std::vector<BigInteger> coinsShown() const {
        std::vector<BigInteger> out;
        for (const auto& child : game_->getChildren())
            if (auto* coin = dynamic_cast<const Coin*>(child.get()); coin && coin->isActive())
                out.push_back(coin->getAmount());
        return out;
    }

    static BigInteger sum(const std::vector<BigInteger>& amounts) {
        BigInteger total = 0;
        for (const BigInteger& a : amounts) total += a;
        return total;
    }

    GameScene* game_ = nullptr;
    std::vector<BigInteger> gains_;
    std::vector<BigInteger> uses_;
};
