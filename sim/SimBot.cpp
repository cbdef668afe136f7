// SPDX-License-Identifier: MIT
#include "sim/SimBot.h"

#include <array>

#include "app/GameScene.h"
#include "battle/Coin.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "engine/events/EventDispatcher.h"
#include "sim/SimShopper.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "world/DayManager.h"

namespace {

constexpr int kTapFinger = 0;
constexpr int kSwipeFinger = 1;
constexpr int kCollectFinger = 2;
// A swipe: five frames of 60 units each, well past the 45 a step that make a swipe.
constexpr int kSwipeSteps = 5;
constexpr float kSwipeStep = 60.f;

void touch(eng::TouchPhase phase, int finger, eng::Vec2 at) {
    const std::array<eng::TouchPoint, 1> points{{{finger, at}}};
    eng::EventDispatcher::instance().dispatchTouches(phase, points);
}

}  // namespace

void SimBot::beginVisit(GameScene* scene, bool active, double seconds) {
    visitLength_ = seconds;
    scene_ = scene;
    active_ = active;
    tapClock_ = swipeClock_ = collectClock_ = spendClock_ = 0.0;
    tapDown_ = false;
    swipeFrames_ = 0;
    visitClock_ = 0.0;
    triedEarlyRebirth_ = false;
    stalledFor_ = 0.0;
}

void SimBot::act(double dt) {
    // A finger put down last frame lifts now, so every tap is a began and an ended.
    if (tapDown_) {
        const Food* food = FoodManager::getInstance()->GetCurrentFood();
        touch(eng::TouchPhase::Ended, kTapFinger, food ? food->getPosition() : eng::Vec2());
        tapDown_ = false;
    }
    if (swipeFrames_ > 0) {
        swipeAt_.x += kSwipeStep;
        const bool last = --swipeFrames_ == 0;
        touch(last ? eng::TouchPhase::Ended : eng::TouchPhase::Moved, kSwipeFinger, swipeAt_);
    }
    if (active_) {
        tapClock_ += dt;
        swipeClock_ += dt;
        if (tapClock_ >= 1.0 / kTapsPerSecond) {
            tapClock_ -= 1.0 / kTapsPerSecond;
            tapFood();
        }
        if (swipeClock_ >= kSwipeEvery && swipeFrames_ == 0) {
            swipeClock_ = 0.0;
            swipe();
        }
    }
    collectClock_ += dt;
    if (collectClock_ >= kCollectEvery) {
        collectClock_ = 0.0;
        answerPopups();
        collectCoins();
    }
    if (active_) rebirthWhenStalled(dt);
    spendClock_ += dt;
    // A popup on screen waits for its answer first: a menu opened under the offline popup
    // would lose its payout, one opened under the rebirth questions the rebirth.
    if (spendClock_ >= kSpendEvery && MenuManager::getInstance()->getPopups().empty()) {
        spendClock_ = 0.0;
        shopper_.rentWhenFree();
        shopper_.spend();
    }
}

long SimBot::takeTaps() {
    const long n = taps_;
    taps_ = 0;
    return n;
}

void SimBot::tapFood() {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (!food || food->IsDead()) return;
    touch(eng::TouchPhase::Began, kTapFinger, food->getPosition());
    tapDown_ = true;
    ++taps_;
}

void SimBot::swipe() {
    // From just left of the hero toward the right: a dash through the food, or on to the next
    // stage when the field is clear.
    const Daddy* hero = scene_ ? scene_->getDaddy() : nullptr;
    if (!hero) return;
    swipeAt_ = hero->getPosition() + eng::Vec2(-100.f, 100.f);
    touch(eng::TouchPhase::Began, kSwipeFinger, swipeAt_);
    swipeFrames_ = kSwipeSteps;
}

void SimBot::answerPopups() {
    for (const auto& node : MenuManager::getInstance()->getPopups()) {
        const auto* popup = dynamic_cast<const PopupDialog*>(node.get());
        if (!popup) continue;
        const popuptype kind = popup->getKind();
        const bool yes = kind == popuptype::popup_offline || kind == popuptype::popup_rebirth ||
                         kind == popuptype::popup_rebirth_sure ||
                         kind == popuptype::popup_no_cloud_data ||
                         kind == popuptype::popup_save_done;
        const eng::Node* button =
            popup->getChildByTag(yes ? PopupDialog::kOkTag : PopupDialog::kCancelTag);
        if (!button) continue;
        const eng::Vec2 at = button->convertToWorldSpace(eng::Vec2());
        touch(eng::TouchPhase::Began, kCollectFinger, at);
        touch(eng::TouchPhase::Ended, kCollectFinger, at);
        return;  // one answer a look: the next popup, if any, opens after this one
    }
}

void SimBot::rebirthWhenStalled(double dt) {
    visitClock_ += dt;
    if (!triedEarlyRebirth_ && visitClock_ >= kRebirthEarlyInVisit &&
        MenuManager::getInstance()->getPopups().empty()) {
        triedEarlyRebirth_ = true;
        if (shopper_.rebirth()) return;
    }
    const int stage =
        DayManager::getInstance()->GetDayNumber() * 100 + DayManager::getInstance()->GetDayLevel();
    if (stage != lastStage_) {
        lastStage_ = stage;
        stalledFor_ = 0.0;
        return;
    }
    stalledFor_ += dt;
    if (stalledFor_ < kRebirthAfterStall) return;
    if (visitLength_ - visitClock_ < kRebirthTimeToClimb) return;
    if (shopper_.rebirth()) stalledFor_ = 0.0;
}

void SimBot::collectCoins() {
    // One finger down and lifted on each coin resting on the field.
    // Listed first: a touch can make new coins, which grows the pool.
    CoinManager::getInstance()->GetActiveCoins(coins_);
    for (const Coin* coin : coins_) {
        if (coin->isFlying() || coin->getTimeAlive() < Coin::kTouchableAfter) continue;
        touch(eng::TouchPhase::Began, kCollectFinger, coin->getPosition());
        touch(eng::TouchPhase::Ended, kCollectFinger, coin->getPosition());
    }
}
