// SPDX-License-Identifier: MIT
#pragma once
// The x1 / x10 / x100 / Max switch at the top of the hero, friend and gold box menus: four
// buttons side by side, the chosen one lit.

#include <array>

#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "state/BuyAmount.h"

class RectButton;

class BuyAmountSwitch : public eng::Node {
  public:
    /// The four buttons centred on `centre` (in the parent's space), each `step` apart.
    static BuyAmountSwitch* create(eng::Vec2 centre, float step);

    /// Lights the chosen amount.
    void Choose(BuyAmount amount);
    BuyAmount GetChosen() const { return chosen_; }
    /// Captions again, in the current language.
    void RefreshTexts();

    /// True when the touch is the switch's; `offset` is added to the touch's locations (the
    /// menus' panel, as for the other fixed buttons).
    bool CheckTapBegin(const eng::Touch& touch, eng::Vec2 offset);
    bool CheckTapMove(const eng::Touch& touch, eng::Vec2 offset);
    /// True when a button was tapped: it is chosen now.
    bool CheckTapEnd(const eng::Touch& touch, eng::Vec2 offset);

    RectButton* getButton(BuyAmount amount) const {
        return buttons_[static_cast<std::size_t>(amount)];
    }

  private:
    bool build(eng::Vec2 centre, float step);

    std::array<RectButton*, kBuyAmountCount> buttons_{};
    BuyAmount chosen_ = BuyAmount::one;
};
