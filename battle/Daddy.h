#pragma once
// The hero: a sprite at the bottom of the play field who holds the player's buffs.

#include <unordered_map>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/TimeBuff.h"
#include "engine/scene/Sprite.h"
#include "state/BuffTypes.h"

class GameScene;

class Daddy : public eng::Sprite {
  public:
    /// A new hero, or nullptr when his first frame cannot be loaded.
    static Daddy* create();

    void setScene(GameScene* scene) { scene_ = scene; }

    /// Once a frame, from the game scene's tick; dt in seconds.
    void Update(float dt);
    /// A touch the menus did not take, at `location` (design units).
    void OnTouchBegan(eng::Vec2 location);
    void OnSwipe(eSWIPE direction);

    // --- Buffs -----------------------------------------------------------------------------------
    /// Adds a buff; one of a type already held replaces the old one (which leaves on the next
    /// update).
    void AddBuff(const buffdata& buff);
    /// Removes every buff of that type, and any whose time has run out.
    void RemoveBuff(bufftype type);
    /// Counts the buffs down and drops the expired ones.
    void updateBuff(float dt);
    /// Empties the list with no event and no save (creation, rebirth).
    void InitBuff() { buffs_.clear(); }
    /// Replaces the list with a loaded one.
    void LoadSavedBuffData(std::vector<buffdata> buffs);
    bool AlreadyHaveThisBuffType(bufftype type) const;
    const std::vector<buffdata>& GetBuffs() const { return buffs_; }

  private:
    /// Drops entries at or below zero; true when any left.
    bool dropExpired();

    GameScene* scene_ = nullptr;
    std::vector<buffdata> buffs_;
    float buffSaveTimer_ = 0.f;
};
    /// Type of the buff at `slot` in list order; 11 when out of range.
    int GetBuffType(int slot) const;
    /// Time left on the buff at `slot`; 0 when out of range.
    float GetBuffRemainTime(int slot) const;
    /// Time left on the first buff of that type; 0 when none.
    float GetBuffRemainTime(bufftype type) const;

    // --- Time buffs (the hourly reward's table) --------------------------------------------------
    /// Reads the Time Buff table: one effect per hour of the day.
    void readTimeBuffCSV();
    /// The hour (index) of the first time buff in the list, or -1.
    int GetCurrentTimeBuffHour() const;
    /// That hour's effect; none when there is no time buff or no row for the hour.
    buffeffect GetCurrentTimeBuffEffect() const;
    /// That hour's effect value; 0 in the same cases.
    int GetCurrentTimeBuffValue() const;
    std::unordered_map<int, timebuff> timeBuffs_;
