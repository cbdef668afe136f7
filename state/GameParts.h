// SPDX-License-Identifier: MIT
#pragma once
// The parts of the progress that managers above the saved game hold: the day, the gold boxes,
// the rental item and the food on the field. The saved game and the managers' peers reach them
// through these, never naming the managers; each is implemented by the manager that holds it,
// and the current one belongs to the game in play (nullptr when none lives).

#include <optional>
#include <span>

#include "core/BigInteger.h"
#include "core/CurrentInstance.h"

class DayProgress : public CurrentInstance<DayProgress> {
  public:
    static constexpr int kLastDay = 299;
    static constexpr int kStagesPerDay = 10;
    static constexpr int kMaxDooDoongPerDay = 5;
    /// Seconds of play between two snowfalls.
    static constexpr float kSnowInterval = 300.f;

    virtual int GetDayNumber() const = 0;
    virtual int GetDayLevel() const = 0;
    virtual int GetDooDoongCount() const = 0;

  protected:
    ~DayProgress() = default;
};

class GoldBoxProgress : public CurrentInstance<GoldBoxProgress> {
  public:
    static constexpr int kBoxCount = 31;
    static constexpr int kMaxLevel = 500;

    /// The box's level, 0 when not owned.
    virtual int GetGoldBoxLevel(int box) const = 0;
    /// Seconds left until the box pays.
    virtual float GetRemainingTime(int box) const = 0;
    /// The box's cycle time in seconds.
    virtual float GetMaxTime(int box) const = 0;
    /// Copies saved levels and times in; the caller hands one entry per box.
    virtual void LoadSavedData(std::span<const int> levels, std::span<const float> remaining) = 0;
    /// The income figure other rewards are based on, coins per second.
    virtual BigInteger GetCoinGainPerSecond() const = 0;

  protected:
    ~GoldBoxProgress() = default;
};

class RentalProgress : public CurrentInstance<RentalProgress> {
  public:
    /// True for an item of the table.
    virtual bool isValidIndex(int item) const = 0;
    /// The item whose buff runs; -1 for none.
    virtual void SetCurrentItemIndex(int item) = 0;
    /// An item's two effects (buffeffect numbers) and their values.
    virtual int GetBuffEffect1(int item) const = 0;
    virtual int GetBuffEffectValue1(int item) const = 0;
    virtual int GetBuffEffect2(int item) const = 0;
    virtual int GetBuffEffectValue2(int item) const = 0;

  protected:
    ~RentalProgress() = default;
};

class FieldFood : public CurrentInstance<FieldFood> {
  public:
    /// Brings in the food of the current day and stage.
    virtual void AddFood() = 0;
    /// Restores the saved hit points of the current food.
    virtual void LoadFoodHp(const BigInteger& hp) = 0;
    /// The hit points of the food on screen; none while there is none.
    virtual std::optional<BigInteger> GetCurrentFoodHp() const = 0;

  protected:
    ~FieldFood() = default;
};
