// SPDX-License-Identifier: MIT
#pragma once
// What the game scene offers the managers and the field below it: the layer they add their nodes
// to, its size, and the HUD's and the menus' operations they call. The scene implements it, so
// the layers below never name the scene itself.

#include <string>

#include "core/BigInteger.h"
#include "engine/scene/ColorLayer.h"

class SceneStage : public eng::ColorLayer {
  public:
    explicit SceneStage(eng::Color4B colour) : eng::ColorLayer(colour) {}

    /// The play area in design units.
    float getVisibleWidth() const { return visibleWidth_; }
    float getVisibleHeight() const { return visibleHeight_; }

    // --- The field --------------------------------------------------------------------------
    /// A food came onto the field, or died.
    virtual void OnFoodAdd() = 0;
    virtual void OnFoodDie() = 0;
    /// A black cover that fades away over the change of day.
    virtual void ShowFadeIn() = 0;
    /// A new day: the hero walks in from `heroX` and the dog follows the day.
    virtual void OnDayChange(float heroX) = 0;
    virtual void ShowDogOnTheGround() = 0;
    /// Where the hero stands; the origin while there is none.
    virtual eng::Vec2 GetHeroPosition() const = 0;
    /// A coin worth `amount` dropped at `position`, as a beaten food drops it.
    virtual void ShowFieldCoin(eng::Vec2 position, const BigInteger& amount) = 0;
    /// After a rebirth or a cloud load rewrote the saved data.
    virtual void OnDataReload() = 0;

    // --- The HUD ----------------------------------------------------------------------------
    virtual void ShowNoticeMessage(const std::string& text) = 0;
    virtual void SetDayText(const std::string& text) = 0;
    /// Where flying coins aim: the middle of the coin icon.
    virtual eng::Vec2 GetCoinUIPosition() const = 0;
    /// The position of menu button 0..5; the origin for any other value.
    virtual eng::Vec2 GetMenuButtonPosition(int menu) const = 0;
    /// Shows or hides every permanent HUD node (a menu covers them).
    virtual void ShowMenuButtons() = 0;
    virtual void HideMenuButtons() = 0;

    // --- The menus --------------------------------------------------------------------------
    /// True while a menu is open; while one covers the field (always, but beside a side panel).
    virtual bool IsMenuOn() const = 0;
    virtual bool MenuCoversTheField() const = 0;
    virtual void CloseMenu() = 0;
    /// The rental rows follow a new offer; the menu button shows that one came.
    virtual void RefreshRentalMenu() = 0;
    virtual void ShowNewTextOnRentalMenu() = 0;
    /// The menu bar's marks that the dog or the snow cloud has come.
    virtual void EnableIndicatorDog() = 0;
    virtual void EnableIndicatorCloud() = 0;
    /// The popup that asks for a review of the game.
    virtual void ShowReviewRequest() = 0;

  protected:
    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
};
