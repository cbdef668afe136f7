#pragma once
// The rental shop: a shuffled offer of items that grant two-effect buffs for a time.

#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "rewards/RentalItem.h"

class RentalManager : public SceneManager {
  public:
    static RentalManager* getInstance() { return sceneManagerInstance<RentalManager>(); }

    /// Keeps the scene and reads the item table.
    void Init(GameScene* scene) override;
    /// Reads the Rental Items table; a missing file leaves no items.
    void readCSV();

    /// True when an item with that index is in the table.
    bool isValidIndex(int item) const;
    /// The item's fields; 0 for an item that is not valid.
    int GetBuffEffect1(int item) const { return fieldOf(item, &itemdata::effectIndex1); }
    int GetBuffEffectValue1(int item) const { return fieldOf(item, &itemdata::effectValue1); }
    int GetBuffEffect2(int item) const { return fieldOf(item, &itemdata::effectIndex2); }
    int GetBuffEffectValue2(int item) const { return fieldOf(item, &itemdata::effectValue2); }
    int GetItemCategory(int item) const { return fieldOf(item, &itemdata::category); }
    /// The item's picture, "rental_%d.png" with the item's index.
    static std::string GetFileName(int item) { return "rental_" + std::to_string(item) + ".png"; }

    /// The item at position `position` (1-based) of the offer, or -1.
    int GetRentalItemIndexFromPosition(int position) const;
    /// Rents the item the menu selected: its buff for the item's time.
    void Reward();
    /// The item's localised name; empty for an item that is not valid.
    std::string GetItemName(int item) const;
    int GetItemDurationTimeInMinute(int item) const;

    /// The item whose buff runs now, or -1.
    int GetCurrentItemIndex() const { return currentItem_; }
    void SetCurrentItemIndex(int item) { currentItem_ = item; }

  private:
    /// The item with that index, or nullptr.
    const itemdata* find(int item) const;
    /// One whole-number field of the item; 0 for an item that is not valid.
    int fieldOf(int item, int itemdata::*field) const;

    std::vector<itemdata> items_;
    int currentItem_ = -1;
};
