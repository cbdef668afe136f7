// SPDX-License-Identifier: MIT
// Holding a present to open it: the touches, the shaking copy, the progress bar and the fades.
#include <string>

#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "rewards/PresentManager.h"
#include "world/DayManager.h"

namespace {
const eng::Vec2 kOpenBoxAboveMiddle{0.f, 320.f};
constexpr float kShake = 0.5f;  // design units a frame, either way
constexpr float kShakeDegrees = 7.f;
constexpr float kBurstScale = 2.4f;
constexpr float kBurstSeconds = 0.3f;
constexpr float kBurstRate = 4.5f;  // the ease exponent
// Late in the game the player knows the percent by heart; it goes as quickly as the bar.
constexpr int kQuickPercentFadeAfterDay = 20;
}  // namespace

bool PresentManager::boxIsReady() const {
    return box_ && showing_ && tappable_;
}

bool PresentManager::nearBox(eng::Vec2 location) const {
    return box_ && location.distance(box_->getPosition()) < kTouchRadius;
}

void PresentManager::OnTapBegin(const eng::Touch& touch) {
    if (boxIsReady() && nearBox(touch.getLocation())) onBoxTapBegin();
}

void PresentManager::OnTapMove(const eng::Touch& touch) {
    if (!boxIsReady() || !holding_) return;
    // Only the step that crosses the edge of the touch circle cancels; moving about inside it
    // keeps the hold going.
    if (nearBox(touch.getPreviousLocation()) && !nearBox(touch.getLocation())) onBoxTapEnd();
}

void PresentManager::OnTapEnd(const eng::Touch& touch) {
    if (!boxIsReady() || !holding_) return;
    if (nearBox(touch.getPreviousLocation()) && nearBox(touch.getLocation())) onBoxTapEnd();
}

void PresentManager::onBoxTapBegin() {
    holdTime_ = 0.f;
    // Stops the bobbing, or the rest of the fly-in, so the touch circle stands still during the
    // hold.
    box_->stopAllActions();
    holding_ = true;
    if (openBox_) {
        openBox_->setVisible(true);
        openBox_->setPosition(eng::Vec2(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f) +
                              kOpenBoxAboveMiddle);
    }
    fadeoutHoldText();
    fadeinLoading();
}

void PresentManager::onBoxTapEnd() {
    if (box_) box_->setRotation(0.f);
    // Bobs on from wherever the hold stopped the box, which can be partway through its fly-in.
    beginBounceAction();
    holding_ = false;
    if (openBox_) openBox_->setVisible(false);
    if (showing_) {
        fadeinHoldText();
        fadeoutLoading();
    }
}

void PresentManager::updateHold(float dt) {
    holdTime_ += dt;
    // Opening empties openBox_ and sets holdTime_ back to 0. That is why the pointer is tested
    // again below, and why this frame ends with an empty bar and no percent.
    if (holdTime_ > kOpenSeconds) onBoxOpen();
    if (openBox_) {
        // The offsets add up from frame to frame: the box trembles and wanders a little.
        openBox_->setPosition(openBox_->getPosition() +
                              eng::Vec2(vuxutil::Random::getFloat(-kShake, kShake),
                                        vuxutil::Random::getFloat(-kShake, kShake)));
        openBox_->setRotation(vuxutil::Random::getFloat(-kShakeDegrees, kShakeDegrees));
    }
    // Cannot pass 1, because a longer hold has just been reset by onBoxOpen. At 0.325 s the share
    // is 0.5: the bar is 195 wide and the text reads "50 %".
    const float share = holdTime_ / kOpenSeconds;
    if (barFront_) barFront_->setScale(share * kBarWidth, kBarHeight);
    const int percent = static_cast<int>(share * 100.f);
    if (percentText_)
        percentText_->setString(percent > 0 ? std::to_string(percent) + " %" : std::string());
}

void PresentManager::onBoxOpen() {
    if (!box_) return;
    // Read before both boxes are let go, because reward still needs the spot.
    const eng::Vec2 at = openBox_ ? openBox_->getPosition() : box_->getPosition();
    showing_ = holding_ = false;
    holdTime_ = 0.f;
    if (openBox_) {
        openBox_->runAction(eng::Sequence::create(
            {eng::Spawn::create({eng::EaseOut::create(
                                     eng::ScaleBy::create(kBurstSeconds, kBurstScale), kBurstRate),
                                 eng::FadeOut::create(kBurstSeconds)}),
             eng::RemoveSelf::create()}));
        // Only this manager's reference goes; the node plays its burst to the end and takes itself
        // out through RemoveSelf.
        openBox_.reset();
    }
    box_->removeAllChildren();
    box_->removeFromParent();
    box_.reset();
    fadeoutLoading();
    reward(at);
    waitTime_ = 0.f;
    resetNextPresentTime();
}

void PresentManager::fadeinLoading() {
    if (!barFront_ || !barBack_) return;
    barFront_->stopAllActions();
    barFront_->runAction(eng::FadeTo::create(0.1f, 220));
    barBack_->stopAllActions();
    barBack_->runAction(eng::FadeTo::create(0.1f, 240));
    if (percentText_) {
        percentText_->stopAllActions();
        percentText_->runAction(eng::FadeTo::create(0.05f, 240));
    }
}

void PresentManager::fadeoutLoading() {
    if (!barFront_ || !barBack_) return;
    barFront_->stopAllActions();
    barFront_->runAction(eng::FadeOut::create(0.3f));
    barBack_->stopAllActions();
    barBack_->runAction(eng::FadeOut::create(0.3f));
    if (percentText_) {
        // Up to day 20 the percent lingers for 1.2 s; from day 21 it goes in 0.3 s with the bar.
        const bool late = DayManager::getInstance()->GetDayNumber() > kQuickPercentFadeAfterDay;
        percentText_->stopAllActions();
        percentText_->runAction(eng::FadeOut::create(late ? 0.3f : 1.2f));
    }
}

void PresentManager::fadeinHoldText() {
    if (!holdText_) return;
    holdText_->stopAllActions();
    holdText_->setVisible(true);
    // Starts from invisible even when an earlier fade was cut short partway.
    holdText_->setOpacity(0);
    holdText_->runAction(eng::FadeIn::create(0.6f));
}

void PresentManager::fadeoutHoldText() {
    if (!holdText_) return;
    holdText_->stopAllActions();
    holdText_->runAction(eng::FadeOut::create(0.2f));
}
