// SPDX-License-Identifier: MIT
#pragma once
// A game scene on a fresh player, with helpers to put a chosen day on the field.

#include "../app/SceneFixture.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "world/DayManager.h"

class BattleFixture : public SceneFixture {
  protected:
    /// Starts the game on a saved day and stage.
    GameScene* startOn(int day, int stage) {
        eng::SettingsStore& store = eng::SettingsStore::shared();
        store.setInt(savekey::kDayNumber, day);
        store.setInt(savekey::kDayLevel, stage);
        // A scene started earlier in the same test leaves its listeners behind.
        eng::EventDispatcher::instance().removeAllListeners();
        return startGame();
    }

    static FoodManager& foods() { return *FoodManager::getInstance(); }
    static DayManager& days() { return *DayManager::getInstance(); }
    static Food* current() { return FoodManager::getInstance()->GetCurrentFood(); }

    /// Children of `parent` at z-order `z`.
    static std::vector<eng::Node*> childrenAtZ(const eng::Node* parent, int z) {
        std::vector<eng::Node*> out;
        for (const auto& child : parent->getChildren())
            if (child->getLocalZOrder() == z) out.push_back(child.get());
        return out;
    }
};
