// SPDX-License-Identifier: MIT
#pragma once
// The current food's hit points under the field: a bar on a dark backing that shrinks about the
// centre and turns from green through red to dark blue, its number, and the chips that fall off
// its ends when a hit takes some of it away.

#include "battle/BattleTypes.h"
#include "core/BigInteger.h"
#include "engine/base/Types.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

/// The bar's colour at fraction `f` of the hit points left.
eng::Color3B HpBarColour(float f);

/// f = hp / maxHp to four places (integer arithmetic); 0 without hit points to count.
float HpFraction(const BigInteger& hp, const BigInteger& maxHp);

class HitDisplay {
  public:
    static constexpr int kZ = 107;
    /// The bar's place and height, in design units.
    static constexpr float kBarY = 330.f;
    static constexpr float kBarHeight = 102.f;

    /// Adds the bar and the number to `scene` unless they are there already; `width` is the
    /// visible width, `heightTuning` lowers the bar.
    void build(eng::Node* scene, float width, float heightTuning);
    bool isBuilt() const { return bar_ != nullptr; }
    void setVisible(bool visible);

    /// Shows `hp` of `maxHp` (both 0 without a food); a drop since the last showing throws chips
    /// coloured by the kind of hit. The last fraction is kept across foods.
    void refresh(const BigInteger& hp, const BigInteger& maxHp, _damagetype kind);

    eng::Sprite* getBar() const { return bar_; }
    eng::Sprite* getBacking() const { return backing_; }
    eng::Label* getLabel() const { return label_; }
    float getLastFraction() const { return lastFraction_; }

  private:
    void dropChips(float from, float to, eng::Color3B colour, _damagetype kind);

    eng::Node* scene_ = nullptr;
    eng::Sprite* backing_ = nullptr;
    eng::Sprite* bar_ = nullptr;
    eng::Label* label_ = nullptr;
    float width_ = 0.f;
    float heightTuning_ = 0.f;
    float lastFraction_ = 1.f;
};
