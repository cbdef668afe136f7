// SPDX-License-Identifier: MIT
#pragma once
// One coin of an award: it bursts out by where the award came from, drifts, and flies to the coin
// counter on its own after a while or at once when touched; arriving, it announces its amount
// with "CoinGainEvent". Coins are pooled: Hide puts one back for the next award.

#include <vector>

#include "battle/CoinSource.h"
#include "core/BigInteger.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"

class SceneStage;

class Coin : public eng::Sprite {
  public:
    static constexpr int kCoinZ = 80;
    static constexpr float kCoinScale = 7.f;
    /// A coin cannot be picked up in the first moment (seconds) of its burst.
    static constexpr float kTouchableAfter = 0.15f;
    /// A finger closer than this to the coin (design units) picks it up.
    static constexpr float kTouchRadius = 100.f;
    /// Gold-box awards from this amount burst out over a while instead of all at once.
    static constexpr int kSlowGoldboxAmount = 1000;

    /// A pooled coin, or nullptr when "coin.png" cannot be loaded.
    static Coin* create();

    /// Starts the coin at `position` carrying `amount`.
    void Show(coin_source source, eng::Vec2 position, const BigInteger& amount);
    void Hide() { reset(); }
    /// Back to the pool: hidden, still, worth nothing, not listening.
    void reset();
    /// Off to the counter along a curve; once only.
    void startFinalMove();
    /// Touch collection, for began and moved alike.
    void onTouches(const std::vector<eng::Touch*>& touches);

    /// The coin's own tick, on only while it is shown.
    void update(float dt) override;

    bool isActive() const { return isActive_; }
    bool isFlying() const { return isFlying_; }
    float getCollectDelay() const { return collectDelay_; }
    float getTimeAlive() const { return timeAlive_; }
    const BigInteger& getAmount() const { return amount_; }

  private:
    void startMoveByFood(float maxDelay);
    void startMoveByGoldbox(float maxDelay);
    void startMoveByFriend();
    void startMoveByTap();
    void startMoveByPresent();
    void startMoveByOffline();
    void startMoveByCubeShop();
    /// The bursts of presents, offline earnings and the cube shop: out at `degrees`, `distance`
    /// far, in `seconds`, with the first move eased at `easeRate`.
    void burst(float degrees, float distance, float seconds, float easeRate);
    void runPulse();
    void removeTouchListener();
    void showGainText();
    /// True while a menu covers the field of the scene the coin flies over.
    bool menuCoversTheField() const;

    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
    float collectDelay_ = 0.f;
    float timeAlive_ = 0.f;
    BigInteger amount_;
    bool isActive_ = false;
    bool isFlying_ = false;
    eng::Ref<eng::TouchListener> touchListener_;
    SceneStage* scene_ = nullptr;
};
