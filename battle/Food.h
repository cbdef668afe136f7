// SPDX-License-Identifier: MIT
#pragma once
// The one enemy on the field: a pixel-art food monster with hit points and a coin reward. It
// takes every hit through Damage; the food manager notices its death and pays the reward.

#include <string>

#include "battle/BattleTypes.h"
#include "core/BigInteger.h"
#include "engine/scene/Sprite.h"

class Food : public eng::Sprite {
  public:
    /// Above this y (design units, less the height tuning) a food is in the air, open to air
    /// strikes.
    static constexpr float kAirLine = 481.f;
    static constexpr float kFirstJumpInterval = 10.f;  // seconds

    /// A food of day `index` (a boss when `isBoss`), or nullptr when its image cannot be loaded.
    /// Its scale follows the day manager's current stage.
    static Food* create(bool isBoss, int index, const BigInteger& hp, const BigInteger& reward);
    /// "food_%d.png" or "mob_%d.png": ordinary foods and bosses swap pictures every 100 days.
    static std::string ImageName(bool isBoss, int index);
    /// Stage 1..9 foods of days 1-100 grow with the stage; every mob picture is drawn at 17 and a
    /// boss drawn from a food picture at 40.
    static float ScaleFor(bool isBoss, int index, int dayLevel);

    void initFood(const BigInteger& hp, const BigInteger& reward);

    /// Takes `amount` off the hit points (never below 0), flashes, floats the amount and
    /// announces "DamageEvent". A dead food ignores it entirely.
    void Damage(const BigInteger& amount, _damagetype type, bool isAuto);
    bool IsDead() const { return hp_ <= 0; }
    bool IsInTheAir() const;
    /// Shakes, then leaps high and bounces twice.
    void Jump();
    /// Puts back hit points saved by an earlier run, when they are below the maximum and above 0.
    void LoadLastHp(const BigInteger& saved);
    /// Once a frame from the food manager: on stages 4, 6 and 8 the food jumps now and then.
    void Update(float dt);
    /// A dead food waits for the food manager to take it away.
    void die() {}

    const BigInteger& GetHp() const { return hp_; }
    const BigInteger& GetMaxHp() const { return maxHp_; }
    const BigInteger& GetReward() const { return reward_; }
    float GetJumpInterval() const { return jumpInterval_; }

  private:
    BigInteger hp_;
    BigInteger maxHp_;
    BigInteger reward_;
    float jumpTimer_ = 0.f;
    float jumpInterval_ = kFirstJumpInterval;
};
