// SPDX-License-Identifier: MIT
#pragma once
// The hero: a sprite at the bottom of the play field who holds the player's buffs.

#include <array>
#include <unordered_map>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/TimeBuff.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "state/BuffTypes.h"
#include "state/HeroBuffs.h"

class Food;
class SceneStage;

class Daddy : public eng::Sprite, public HeroBuffs {
  public:
    /// A new hero, or nullptr when his first frame cannot be loaded.
    static Daddy* create();

    void setScene(SceneStage* scene) { scene_ = scene; }

    /// Once a frame, from the game scene's tick; dt in seconds.
    void Update(float dt);
    /// A touch the menus did not take, at `location` (design units).
    void OnTouchBegan(eng::Vec2 location);
    void OnSwipe(eSWIPE direction);

    // --- Combat ----------------------------------------------------------------------------------
    /// The hero's y on the field: 465 lowered by the height tuning.
    static float groundY();
    /// One hero hit on `food`; `onTarget` when the tap lay on the food itself.
    void Attack(Food* food, bool isAuto, bool isDash, bool onTarget);
    /// Starts an animation (tag 13); a dash can only give way to a dash or to idle.
    void playAnimation(eANIMATION animation, bool loop);
    bool isOnGround() const;
    bool currentAnimationIsAttack() const;
    eANIMATION getCurrentAnimation() const { return currentAnimation_; }
    /// Hits since the last fifth-hit check, 0 to 4.
    int getAttackCount() const { return attackCount_; }
    float getTimeSinceAttack() const { return timeSinceAttack_; }
    /// The sparkle after a level-up: 18 rising particles around the hero.
    void ShowLevelUpEffect();

    // --- Buffs -----------------------------------------------------------------------------------
    /// Adds a buff; one of a type already held replaces the old one (which leaves on the next
    /// update).
    void AddBuff(const buffdata& buff) override;
    /// Removes every buff of that type, and any whose time has run out.
    void RemoveBuff(bufftype type);
    /// Counts the buffs down and drops the expired ones.
    void updateBuff(float dt);
    /// Empties the list with no event and no save (creation, rebirth).
    void InitBuff() override { buffs_.clear(); }
    /// Replaces the list with a loaded one.
    void LoadSavedBuffData(std::vector<buffdata> buffs) override;
    bool AlreadyHaveThisBuffType(bufftype type) const override;
    const std::vector<buffdata>& GetBuffs() const override { return buffs_; }
    /// Type of the buff at `slot` in list order; 11 when out of range.
    int GetBuffType(int slot) const override;
    /// Time left on the buff at `slot`; 0 when out of range.
    float GetBuffRemainTime(int slot) const override;
    /// Time left on the first buff of that type; 0 when none.
    float GetBuffRemainTime(bufftype type) const override;

    // --- Time buffs (the hourly reward's table) --------------------------------------------------
    /// Reads the Time Buff table: one effect per hour of the day.
    void readTimeBuffCSV();
    /// The hour check, every 0.2 s from the hero's set-up: from day 5 on, the first second of a
    /// new local hour gives a 20-minute time buff for that hour and the "Hour Reward" notice.
    void updateTimeBuff(float dt);
    /// The hour (index) of the first time buff in the list, or -1.
    int GetCurrentTimeBuffHour() const override;
    /// That hour's effect; none when there is no time buff or no row for the hour.
    buffeffect GetCurrentTimeBuffEffect() const override;
    /// That hour's effect value; 0 in the same cases.
    int GetCurrentTimeBuffValue() const override;

  private:
    /// Drops entries at or below zero; true when any left.
    bool dropExpired();

    // Combat
    void countCombatTime(float dt);
    void updateCombat();
    void attackAutomatically();
    /// The run off to the right once the day's foods are beaten; true while it goes on.
    bool leaveStage();
    void approach(const Food& food);
    /// The attack animation of a hit, picked at random.
    void playRandomAttack();

    /// The frames of an animation, found once and kept for every play of it.
    eng::Animation* framesOf(eANIMATION animation);

    SceneStage* scene_ = nullptr;
    /// By animation number; each made at its first play.
    std::array<eng::Ref<eng::Animation>, kAnimationCount> animations_;
    eANIMATION currentAnimation_ = eANIMATION::idle;
    int attackCount_ = 0;
    float timeSinceAttack_ = 0.f;
    float autoAttackTimer_ = 0.f;
    std::vector<buffdata> buffs_;
    float buffSaveTimer_ = 0.f;
    std::unordered_map<int, timebuff> timeBuffs_;
};
