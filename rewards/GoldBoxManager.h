#pragma once
// The thirty-one gold boxes that fill on timers and pay coins: the idle income.
#include <array>
#include <span>
#include <string>

#include "core/BigInteger.h"

#include "core/SceneManager.h"

class GoldBoxManager : public SceneManager {
  public:
    static constexpr int kBoxCount = 31;
    static constexpr int kMaxLevel = 500;

    static GoldBoxManager* getInstance() { return sceneManagerInstance<GoldBoxManager>(); }

    /// Coins per second of every bought box together (the base of many rewards).
    BigInteger GetCoinGainPerSecond() const { return income_; }

    // --- Saved state ---------------------------------------------------------------------------
    int GetMaxCount() const { return kBoxCount; }
    /// The box's cycle time T in seconds. A box outside 0..30 is a range error.
    float GetMaxTime(int box) const;
    /// The box's level, 0 when not owned. A box outside 0..30 is a range error.
    int GetGoldBoxLevel(int box) const;
    /// Seconds left until the box pays. A box outside 0..30 is a range error.
    float GetRemainingTime(int box) const;
    /// Copies saved levels and times in; the caller hands one entry per box.
    void LoadSavedData(std::span<const int> levels, std::span<const float> remaining);

    // --- The gold box menu ----------------------------------------------------------------------
    /// The highest box with a level of 1 or more, or -1.
    int GetLatestBoxIndex() const;
    /// How many boxes the menu lists: min(latest box + 3, 31).
    int GetCurrentItemCount() const;
    /// The price to go from `level` to the next.
    BigInteger GetGoldBoxPrice(int box, int level) const;
    /// One level when the coins suffice (paid through the coin-use event).
    void Buy(int box);
    /// As many levels as the coins pay for, at once.
    void BuyMax(int box);
    std::string GetGoldBoxLevelText(int box) const;
    std::string GetGoldBoxRewardText(int box) const;

  private:
    BigInteger income_;
    std::array<int, kBoxCount> boxLevels_{};
    std::array<float, kBoxCount> remainingTimes_ = fullTimers();

    static std::array<float, kBoxCount> fullTimers();
};
