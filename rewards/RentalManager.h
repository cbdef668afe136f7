// SPDX-License-Identifier: MIT
#pragma once
// The rental shop: a shuffled offer of items that grant two-effect buffs for a time. The offer
// follows the day it was made on and is made again every three minutes of play and after an
// absence.

#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "rewards/RentalItem.h"
#include "state/GameParts.h"

class RentalManager : public CurrentManager<RentalManager>, public RentalProgress {
  public:
    /// Seconds of play between two offers.
    static constexpr float kRefreshSeconds = 180.f;

    /// Keeps the scene, reads the item table and makes the first offer.
    void Init(SceneStage* scene) override;
    void End() override {
        RentalProgress::leave();
        CurrentManager::End();
    }
    /// Counts toward the next offer; one due while a menu is open comes as the menus close, with
    /// a notice.
    void Update(float dt) override;
    /// Reads the Rental Items table; a missing file leaves no items.
    void readCSV();

    // --- The offer -------------------------------------------------------------------------------
    void initCategoryList() { shuffleCategoryList(); }
    /// A new offer: every item of the current day, in random order; the rental rows follow it.
    /// Also made after an absence of more than five minutes.
    void shuffleCategoryList();
    /// True while every item on offer is still offered on the current day (the offer is not made
    /// again when only the day changes, so it can fall behind it).
    bool isCategoryListValid() const;
    /// The item at position `position` of the offer (1 is the first row), or -1.
    int GetRentalItemIndexFromPosition(int position) const;
    const std::vector<itemdata>& GetOffer() const { return offer_; }
    float GetRefreshTimer() const { return refreshTimer_; }

    // --- The items -------------------------------------------------------------------------------
    /// True when an item with that index is in the table.
    bool isValidIndex(int item) const override;
    /// The item's fields; 0 for an item that is not valid.
    int GetBuffEffect1(int item) const override { return fieldOf(item, &itemdata::effectIndex1); }
    int GetBuffEffectValue1(int item) const override {
        return fieldOf(item, &itemdata::effectValue1);
    }
    int GetBuffEffect2(int item) const override { return fieldOf(item, &itemdata::effectIndex2); }
    int GetBuffEffectValue2(int item) const override {
        return fieldOf(item, &itemdata::effectValue2);
    }
    int GetItemCategory(int item) const { return fieldOf(item, &itemdata::category); }
    /// Minutes the item's buff runs, by its category: 40, 30, 20, 10; 40 for any other.
    int GetItemDurationTimeInMinute(int item) const;
    /// The item's name in the current language; empty for an item that is not valid.
    std::string GetItemName(int item) const;
    /// The item's picture, "rental_%d.png" with the item's index.
    static std::string GetFileName(int item) { return "rental_" + std::to_string(item) + ".png"; }

    // --- Renting ---------------------------------------------------------------------------------
    /// Rents `item` (the one the rental menu selected): the hero gets its buff for the item's
    /// time, in place of any rental buff running.
    void Reward(int item);
    /// The item whose buff runs now, or -1.
    int GetCurrentItemIndex() const { return currentItem_; }
    void SetCurrentItemIndex(int item) override { currentItem_ = item; }

  private:
    /// The item with that index, or nullptr.
    const itemdata* find(int item) const;
    /// One whole-number field of the item; 0 for an item that is not valid.
    int fieldOf(int item, int itemdata::*field) const;

    std::vector<itemdata> items_;
    std::vector<itemdata> offer_;
    float refreshTimer_ = 0.f;
    int currentItem_ = -1;
};
