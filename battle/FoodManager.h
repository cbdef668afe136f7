// SPDX-License-Identifier: MIT
#pragma once
// The food monsters on the field: their arrival stage after stage, death, rewards and blood.

#include <vector>

#include "battle/BattleTypes.h"
#include "battle/BloodPool.h"
#include "battle/Food.h"
#include "core/BigInteger.h"
#include "core/SceneManager.h"
#include "engine/base/Types.h"
#include "state/GameParts.h"

class FoodManager : public CurrentManager<FoodManager>, public FieldFood {
  public:
    /// A reward below this is always one coin.
    static constexpr int kSplitRewardFrom = 15;
    /// A food beaten sooner than this after the last one pays a single coin.
    static constexpr float kQuickKillSeconds = 2.5f;
    static constexpr float kArrowDotSpacing = 18.f;  // design units
    static constexpr int kArrowDotZ = 120;
    static constexpr int kFoodZ = 90;

    /// Keeps the scene and fills the blood pool.
    void Init(SceneStage* scene) override;
    void End() override {
        FieldFood::leave();
        CurrentManager::End();
    }
    /// Brings in the food of the day manager's current day and stage.
    void AddFood() override;
    /// Ticks the foods; a dead one bleeds, pays its coins (and cubes after a late boss) and goes.
    void Update(float dt) override;
    /// Drops every food (after a rebirth or a cloud load).
    void OnDataReload() override;

    /// True when no food is on the field.
    bool NoFoodLeft() const { return foods_.empty(); }
    /// The food most recently added, until it dies; nullptr when there is none.
    Food* GetCurrentFood() const { return currentFood_; }
    /// The food nearest to `point`; the first of equally near ones; nullptr when there is none.
    Food* GetNearestFood(eng::Vec2 point) const;
    /// A damage present only makes sense while the food has more than a third of its hit points.
    bool IsDamagePresentPossible() const;
    /// Restores the saved hit points of the current food.
    void LoadFoodHp(const BigInteger& hp) override;
    std::optional<BigInteger> GetCurrentFoodHp() const override;

    void ShowDamageEffect(eng::Vec2 point, _damagetype type);
    void showDeadEffect(eng::Vec2 point);
    /// A dotted trail from a friend's bow to the food.
    void ShowArrowEffect(eng::Vec2 from, eng::Vec2 to);
    /// Splits `reward` into coins shown from `point`; the reward is used up.
    void showCoinGain(eng::Vec2 point, BigInteger& reward);

    void OnTouchBegan(eng::Vec2) {}
    void OnTouchMoved(eng::Vec2) {}

    /// How many coins a reward is paid as: one for a small reward or a quick kill, else 2 to 5.
    static int CoinCountFor(const BigInteger& reward, float timeSinceDeath);

    const BloodPool& GetBloodPool() const { return blood_; }
    float GetTimeSinceDeath() const { return timeSinceDeath_; }

  private:
    /// -1 when `point` is left of the hero, so blood flies away from him.
    float sideAwayFromHero(eng::Vec2 point) const;
    void animateEntry(Food* food, eng::Vec2 rest, bool isBoss);
    void removeFood(Food* food);

    float timeSinceDeath_ = 0.f;
    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
    std::vector<eng::Ref<Food>> foods_;
    Food* currentFood_ = nullptr;
    BloodPool blood_;
};
