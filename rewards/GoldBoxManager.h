#pragma once
// The thirty-one gold boxes that fill on timers and pay coins: the idle income.
#include <array>
#include <span>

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

  private:
    BigInteger income_;
    std::array<int, kBoxCount> boxLevels_{};
    std::array<float, kBoxCount> remainingTimes_ = fullTimers();

    static std::array<float, kBoxCount> fullTimers();
};
