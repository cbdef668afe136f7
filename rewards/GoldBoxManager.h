// SPDX-License-Identifier: MIT
#pragma once
// The thirty-one gold boxes that fill on timers and pay coins: the idle income. Levels run from 0
// (not owned) to 500; a box's payout grows linearly with its level, its price by 12 % a level.
#include <array>
#include <span>
#include <string>

#include "core/BigInteger.h"
#include "core/SceneManager.h"
#include "rewards/GoldBoxTable.h"
#include "state/BuyAmount.h"
#include "state/GameParts.h"

class GoldBoxManager : public CurrentManager<GoldBoxManager>, public GoldBoxProgress {
  public:
    /// Levels and timers are written to the store this often, in seconds of play.
    static constexpr float kSaveInterval = 10.f;
    /// The gold-box button of the HUD's menu bar, where the flying coins start.
    static constexpr int kGoldBoxMenu = 2;

    /// Keeps the scene; saved data already loaded survives.
    void Init(SceneStage* scene) override;
    void End() override {
        GoldBoxProgress::leave();
        CurrentManager::End();
    }
    /// Restarts the save timer; with `force` (rebirth) every box goes back to level 0 with a full
    /// timer.
    void InitData(bool force);
    /// Copies saved levels and times in; the caller hands one entry per box.
    void LoadSavedData(std::span<const int> levels, std::span<const float> remaining) override;
    /// Counts every owned box down (faster under the gold-box speed buff) and pays the ones that
    /// ran out; saves every 10 s.
    void Update(float dt) override;

    // --- Levels and timers ---------------------------------------------------------------------
    int GetMaxCount() const { return kBoxCount; }
    /// The box's level, 0 when not owned. A box outside 0..30 is a range error.
    int GetGoldBoxLevel(int box) const override;
    /// Seconds left until the box pays. A box outside 0..30 is a range error.
    float GetRemainingTime(int box) const override;
    /// The box's cycle time T in seconds. A box outside 0..30 is a range error.
    float GetMaxTime(int box) const override;
    /// Remaining time / T: 1 just after a payout, falling toward 0.
    float GetPercent(int box) const;
    /// The highest box owned, or -1.
    int GetLatestBoxIndex() const;
    /// Rows the gold-box menu lists: two past the highest box owned, at most all 31.
    int GetCurrentItemCount() const;

    // --- Prices --------------------------------------------------------------------------------
    /// Coins to go from `level` to the next.
    BigInteger GetGoldBoxPrice(int box, int level) const;
    /// What buy-max charges from `level` with the current balance: the sum of the prices of the
    /// levels it grants; the one price when not even that is affordable; 0 at the last level.
    BigInteger GetGoldBoxMaxPrice(int box, int level) const;
    /// The level buy-max reaches from `level` with the current balance, never above 500.
    int GetMaxPossibleLevel(int box, int level) const;
    /// One level, when the wallet pays for it and it is below 500.
    void Buy(int box);
    /// As many levels as the balance pays for, in one payment.
    void BuyMax(int box);
    /// Where `amount` would take the box with the current balance, and what it would cost.
    PurchasePlan PlanLevels(int box, BuyAmount amount) const;
    /// x1 as Buy, Max as BuyMax, x10 and x100 in one payment of the exact sum, the levels given
    /// only once it went through. True when levels were bought.
    bool BuyLevels(int box, BuyAmount amount);

    // --- Rewards -------------------------------------------------------------------------------
    /// One payout of the box at `level`: level × B × T; 0 for level 0.
    BigInteger GetGoldBoxReward(int box, int level) const;
    /// The income figure other rewards are based on: for each owned box B + (B / 2) × (level − 1).
    BigInteger GetCoinGainPerSecond() const override;
    /// What the owned boxes pay out in a second at their own pace (level × B each), before any
    /// buff.
    BigInteger GetPayoutPerSecond() const;

    // --- Texts ---------------------------------------------------------------------------------
    std::string GetGoldBoxName(int box) const;
    /// The name and " Lv 12", or " Lv Max" at the last level.
    std::string GetGoldBoxLevelText(int box) const;
    /// This level's payout and the next one's; at the last level only this one's.
    std::string GetGoldBoxRewardText(int box) const;

  private:
    /// Where the buy-max walk stops: the level reached and the sum of the prices paid to get
    /// there (0 when no level is affordable).
    struct BuyMaxWalk {
        int level;
        BigInteger cost;
    };
    BuyMaxWalk walkBuyMax(int box, int level) const;
    /// Pays the price and, once paid, sets the new level; the level is saved with the payment.
    void purchase(int box, int newLevel, const BigInteger& cost);
    /// Pays one cycle of the box, as coins that fly from the gold-box button or straight in.
    void pay(int box, const BigInteger& reward, bool straight);

    static std::array<float, kBoxCount> fullTimers();
    /// Works out the income figures again after the levels changed: taps, friends and coin bags
    /// ask for them far more often than the levels change.
    void recountIncome();

    std::array<int, kBoxCount> boxLevels_{};
    BigInteger coinGainPerSecond_ = 0;
    BigInteger payoutPerSecond_ = 0;
    std::array<float, kBoxCount> remainingTimes_ = fullTimers();
    float saveTimer_ = 0.f;
};
