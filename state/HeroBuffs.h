// SPDX-License-Identifier: MIT
#pragma once
// The hero's running buffs, as the saved game, the shops and the scenery see them: the scene hands
// its hero to the data manager when it adds him (DataManager::SetHero).

#include <vector>

#include "state/BuffTypes.h"

class HeroBuffs {
  public:
    /// Adds a buff; one of a type already held replaces the old one.
    virtual void AddBuff(const buffdata& buff) = 0;
    /// Empties the list with no event and no save (creation, rebirth).
    virtual void InitBuff() = 0;
    /// Replaces the list with a loaded one.
    virtual void LoadSavedBuffData(std::vector<buffdata> buffs) = 0;
    virtual bool AlreadyHaveThisBuffType(bufftype type) const = 0;
    virtual const std::vector<buffdata>& GetBuffs() const = 0;
    /// Type of the buff at `slot` in list order; 11 when out of range.
    virtual int GetBuffType(int slot) const = 0;
    /// Time left on the buff at `slot`; 0 when out of range.
    virtual float GetBuffRemainTime(int slot) const = 0;
    /// Time left on the first buff of that type; 0 when none.
    virtual float GetBuffRemainTime(bufftype type) const = 0;
    /// The running time buff's hour (-1 without one), its effect and its value (none and 0).
    virtual int GetCurrentTimeBuffHour() const = 0;
    virtual buffeffect GetCurrentTimeBuffEffect() const = 0;
    virtual int GetCurrentTimeBuffValue() const = 0;

  protected:
    ~HeroBuffs() = default;
};
