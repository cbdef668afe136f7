// SPDX-License-Identifier: MIT
#pragma once
// One of the five helpers beside the hero. Once hired (level 1 to 5) each attacks the food or
// earns coins in its own way: arrows, early-stage pokes, coins on taps, coins on a timer, hits in
// the air. Its damage follows the hero's basic damage, its coins the gold boxes' income.

#include <array>
#include <string>

#include "core/BigInteger.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "state/UpgradeTypes.h"

class SceneStage;

enum class friendanimation : int {
    friend_idle = 0,
    friend_cast = 1,
};

class Friend : public eng::Sprite {
  public:
    static constexpr int kZOrder = 99;
    static constexpr float kScale = 20.f;
    /// Tag of the running frame animation, so a new one replaces it.
    static constexpr int kAnimationTag = 52;
    /// The mine guy pays on every this many taps on the field.
    static constexpr int kTapsPerMinePayout = 5;
    /// The coward guy only fights on stages below this one.
    static constexpr int kCowardLastStage = 3;

    /// A new friend of that kind, or nullptr when its image cannot be loaded.
    static Friend* create(friendtype type);
    /// "friend_%d.png" with type + 1.
    static std::string GetFileName(friendtype type);
    /// The friend's display name from the text table.
    static std::string GetTitle(friendtype type);
    /// The strength multiplier of a level: 0 outside 1..5, 1 for a type outside the five.
    static int GetBonusValue(friendtype type, int level);
    /// Taps on the field counted toward the mine guy's next payout (shared by all friends).
    int GetTapCount() const { return tapCount_; }

    void setScene(SceneStage* scene) { scene_ = scene; }
    friendtype getType() const { return type_; }
    bool isCasting() const { return isCasting_; }
    /// Stores the level; shown above 0, hidden otherwise.
    void SetLevel(int level);
    /// Where the friend stands on the field, by type, lowered by the height tuning.
    eng::Vec2 getSettingPosition() const;

    /// The hero's basic damage, raised by the damage buff, times the bonus of the level.
    BigInteger getCurrentDamage() const;
    /// The gold boxes' income per second (at least 1) times the bonus of the level.
    BigInteger getCurrentCoinGain() const;

    /// Starts a frame animation; one that does not loop goes back to idle when it ends.
    void playAnimation(friendanimation animation, bool loop);
    /// The bow guy's and the rich guy's timer: an arrow, or coins.
    void updateAutoStuff(float dt);
    /// A tap that reached the field; the mine guy counts it.
    void OnTap(eng::Vec2 location);
    /// Once a frame after the hero: the air guy's and the coward guy's hits.
    void Update(float dt);

  private:
    void init(friendtype type);
    void shootArrow();
    void dropCoins();
    /// Damage for a per-frame hit: never below 1, so a fresh hero's friend still scratches.
    BigInteger atLeastOneDamage() const;
    void updateAirGuy();
    void updateCowardGuy();

    int tapCount_ = 0;
    /// The idle and cast frames, made once: a friend casts every few seconds all game long.
    std::array<eng::Ref<eng::Animation>, 2> animations_;

    SceneStage* scene_ = nullptr;
    friendtype type_ = friendtype::bow_guy;
    int level_ = 0;
    float actionTimer_ = 0.f;
    bool isCasting_ = false;
};
