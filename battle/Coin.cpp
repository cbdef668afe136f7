// SPDX-License-Identifier: MIT
#include "battle/Coin.h"

#include "core/AdditiveFlash.h"
#include "core/PixelSprite.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/FramesSeen.h"
#include "state/GameEvents.h"
#include "state/SoundManager.h"

namespace {
constexpr int kListenerPriority = 1;
constexpr float kFlashSeconds = 0.04f;
constexpr std::uint8_t kArrivalOpacity = 100;
}  // namespace

Coin* Coin::create() {
    auto* coin = eng::autoreleased<Coin>();
    if (!setPixelTexture(*coin, "coin.png")) return nullptr;
    coin->reset();
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    coin->visibleWidth_ = visible.width;
    coin->visibleHeight_ = visible.height;
    coin->setLocalZOrder(kCoinZ);
    return coin;
}

void Coin::reset() {
    timeAlive_ = 0.f;
    isActive_ = false;
    isFlying_ = false;
    // Gives 3.15 to 4.95 seconds. Food and gold-box coins keep this wait; the other opening
    // motions overwrite it, which works because Show resets before it starts them.
    collectDelay_ = vuxrandfloat(0.7f, 1.1f) * 4.5f;
    amount_ = 0;
    // This also drops a credit still waiting at the end of a flight, so a coin reset on its way
    // pays nothing.
    stopAllActions();
    unscheduleUpdate();
    // A pooled coin hears no touches; the next Show listens afresh.
    removeTouchListener();
    setScale(kCoinScale);
    setVisible(false);
    setOpacity(255);
    setBlendMode(eng::BlendMode::Normal);
}

void Coin::Show(coin_source source, eng::Vec2 position, const BigInteger& amount) {
    // Must come before the amount is stored, since reset sets it to zero.
    reset();
    isActive_ = true;
    setPosition(position);
    setVisible(true);
    scheduleUpdate();
    amount_ = amount;

    // One listener for the coin's whole life, registered afresh at each Show.
    if (!touchListener_) {
        touchListener_ = eng::TouchListener::create();
        touchListener_->onTouchesBegan = [this](const std::vector<eng::Touch*>& t) {
            onTouches(t);
        };
        touchListener_->onTouchesMoved = [this](const std::vector<eng::Touch*>& t) {
            onTouches(t);
        };
    }
    eng::EventDispatcher::instance().addListener(touchListener_.get(), kListenerPriority, this);

    switch (source) {
        case coin_source::coin_food:
            startMoveByFood(0.f);
            break;
        case coin_source::coin_goldbox:
            startMoveByGoldbox(2.5f);
            break;
        case coin_source::coin_present:
            startMoveByPresent();
            break;
        case coin_source::coin_offline:
            startMoveByOffline();
            break;
        case coin_source::coin_cubeshop:
            startMoveByCubeShop();
            break;
        case coin_source::coin_friend:
            startMoveByFriend();
            break;
        case coin_source::coin_tap:
            startMoveByTap();
            break;
    }
}

void Coin::removeTouchListener() {
    if (!touchListener_ || !touchListener_->isRegistered()) return;
    eng::EventDispatcher::instance().removeListener(touchListener_.get());
}

void Coin::update(float dt) {
    if (!isActive_) return;
    timeAlive_ += dt;
    if (collectDelay_ > 0.f) {
        collectDelay_ -= dt;
        // At exactly zero the coin would wait for ever; it goes then too.
        if (collectDelay_ <= 0.f) startFinalMove();
    }
}

void Coin::onTouches(const std::vector<eng::Touch*>& touches) {
    if (!isActive_ || isFlying_ || timeAlive_ < kTouchableAfter) return;
    for (const eng::Touch* touch : touches) {
        if (touch->getLocation().distance(getPosition()) < kTouchRadius) {
            // A delay at or below zero switches off the countdown in update.
            collectDelay_ = -1.f;
            startFinalMove();
            return;
        }
    }
}

bool Coin::menuCoversTheField() const {
    const auto* scene = dynamic_cast<const SceneStage*>(getParent());
    return scene && scene->MenuCoversTheField();
}

void Coin::startFinalMove() {
    if (!isActive_ || isFlying_) return;
    isFlying_ = true;
    removeTouchListener();
    stopAllActions();
    scene_ = dynamic_cast<SceneStage*>(getParent());
    SoundManager::getInstance()->PlayCoinGet();

    flashAdditive(*this, kFlashSeconds);

    const float t = vuxutil::Random::getFloat(0.6f, 1.4f);
    eng::BezierConfig path;
    path.control1 = getPosition();
    // The flight time decides when the coin is credited, so it is a game draw; the arc is not.
    path.control2.x = vuxfxfloat(0.f, 1.2f * visibleWidth_);
    path.control2.y = visibleHeight_ * vuxfxfloat(0.5f, 0.9f);
    path.end = scene_ ? scene_->GetCoinUIPosition() : eng::Vec2(0.f, visibleHeight_);
    // Where the coin flies only shows; when it arrives is what counts.
    eng::Action* fly = eng::DelayTime::create(t);
    if (eng::framesSeen())
        fly =
            eng::Spawn::create({eng::EaseInOut::create(eng::BezierTo::create(t, path), 1.5f),
                                eng::EaseIn::create(eng::FadeTo::create(t, kArrivalOpacity), 2.f)});
    // The listener may raise the amount in place; it stays valid until Hide, after the dispatch.
    auto* credit =
        eng::CallFunc::create([this] { gameevent::dispatch(gameevent::kCoinGain, amount_); });
    runAction(eng::Sequence::create({fly, credit, eng::CallFunc::create([this] { Hide(); })}));

    if (!menuCoversTheField()) showGainText();
}
