// SPDX-License-Identifier: MIT
// When a present comes, how it flies in, bobs, and leaves unopened.
#include "rewards/PresentManager.h"

#include <algorithm>

#include "core/PixelSprite.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "platform/Adverts.h"
#include "world/DayManager.h"

namespace {

constexpr float kQuickWaitChance = 15.f;  // percent
// Seconds until the next box: a quick one in kQuickWaitChance percent of the draws.
constexpr float kQuickWait = 7.f;
constexpr float kLongestWait = 20.f;
constexpr float kBoxScale = 26.f;
constexpr float kOpenBoxScale = 55.f;
// Where the box starts, in design units: left of the right edge, and below the screen.
constexpr float kBoxStartRight = 200.f;
constexpr float kBoxStartY = -200.f;
constexpr float kFlyInSeconds = 2.1f;
constexpr float kFlyInPeriod = 0.7f;  // the elastic period, a share of the fly-in
// The box rests this far above the middle of the screen, and can be held once it is higher than
// this far below it (design units).
constexpr float kRestAboveMiddle = 120.f;
constexpr float kTappableBelowMiddle = 50.f;
constexpr float kBobHeight = 15.f;  // design units
constexpr float kBobSeconds = 0.6f;
constexpr float kBobRate = 1.5f;            // the ease exponent
constexpr float kSlideOutDistance = 300.f;  // design units
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kSlideOutRate = 4.f;  // the ease exponent
const eng::Vec2 kVideoIconAt{-0.54f, 3.8f};
const eng::Vec2 kHoldTextBelowBox{0.f, -90.f};
const eng::Vec2 kBarBelowOpenBox{-45.f, -130.f};
const eng::Vec2 kPercentFromBar{53.f, -40.f};
constexpr eng::Color3B kBarBackColour{166, 166, 166};
constexpr eng::Color3B kPercentColour{255, 85, 0};

eng::Label* shadowedLabel(const std::string& text, float size, eng::Color3B colour,
                          eng::Vec2 shadowOffset) {
    eng::LabelDef def;
    def.text = text;
    // Looked up once, at creation, so OnLanguageChange has to give the hold text its new font.
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = size;
    def.color = colour;
    def.shadow = true;
    def.shadowColor = {0, 0, 0, 255};
    def.shadowOffset = shadowOffset;
    return eng::Label::create(def);
}

eng::Sprite* barSprite(eng::Color3B colour) {
    eng::Sprite* bar = createPixelSprite("onepixel.png");
    bar->setColor(colour);
    // Pins the left edge, so the growing x scale in updateHold fills the bar toward the right.
    bar->setAnchorPoint({0.f, 0.5f});
    // Both bars start invisible and stay so until fadeinLoading.
    bar->setOpacity(0);
    return bar;
}

}  // namespace

void PresentManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    type_ = ePresentType::present_coin_normal;
    tappable_ = holding_ = showing_ = false;
    onScreenTime_ = holdTime_ = waitTime_ = 0.f;
    box_.reset();
    openBox_.reset();
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    visibleWidth_ = visible.width;
    visibleHeight_ = visible.height;

    TextManager& texts = *TextManager::getInstance();
    holdText_ = shadowedLabel(texts.GetString("generic", "generic", "Press"), 30.f,
                              eng::Color3B::white(), {0.9f, -0.9f});
    holdText_->setOpacity(0);
    barFront_ = barSprite(eng::Color3B::white());
    barFront_->setScale(0.f, kBarHeight);
    barBack_ = barSprite(kBarBackColour);
    barBack_->setScale(kBarWidth, kBarHeight);
    percentText_ = shadowedLabel("", 22.f, kPercentColour, {0.2f, -0.2f});
    percentText_->setOpacity(0);
    if (scene_) {
        scene_->addChild(holdText_.get(), kZOrder, kTextTag);
        scene_->addChild(barFront_.get(), kZOrder, kBarTag);
        scene_->addChild(barBack_.get(), kZOrder - 1);
        scene_->addChild(percentText_.get(), kZOrder, kTextTag);
    }
    if (languageListener_) texts.RemoveLanguageListener(languageListener_);
    languageListener_ = texts.AddLanguageListener(
        [this](int language) { OnLanguageChange(language); }, TextManager::ListenerRank::presents);
    resetNextPresentTime();
}

void PresentManager::OnLanguageChange(int) {
    if (!holdText_) return;
    const TextManager& texts = *TextManager::getInstance();
    holdText_->setString(texts.GetString("generic", "generic", "Press"));
    texts.ChangeFont(holdText_.get(), texts.GetCurrentFont());
}

// In 15 draws of 100 the wait is exactly 7 s; otherwise it falls between 7 and 20 s.
void PresentManager::resetNextPresentTime() {
    nextPresentTime_ = vuxutil::Random::getBool(kQuickWaitChance)
                           ? kQuickWait
                           : vuxutil::Random::getFloat(kQuickWait, kLongestWait);
}

void PresentManager::Update(float dt) {
    if (!showing_) {
        waitForNextBox(dt);
        return;
    }
    // With a visible height of 1280 the box can be held above 590, before it reaches its rest at
    // 760. The flag then stays set until the next box comes in.
    if (!tappable_ && box_ && box_->getPositionY() > visibleHeight_ * 0.5f - kTappableBelowMiddle)
        tappable_ = true;
    // A hold pauses the leaving clock, so the box does not slide away under the finger.
    if (holding_) {
        if (box_ && openBox_) updateHold(dt);
    } else {
        onScreenTime_ += dt;
        if (onScreenTime_ > kLeaveSeconds) removePresentBox();
    }
    // Tested again because opening and leaving both clear showing_ in the steps above.
    if (showing_) followBox();
}

void PresentManager::waitForNextBox(float dt) {
    // The wait stands still while a menu covers the field, and no box comes in the first two days.
    if (scene_ && scene_->MenuCoversTheField()) return;
    if (DayManager::getInstance()->GetDayNumber() <= kLastDayWithout) return;
    waitTime_ += dt;
    if (waitTime_ > nextPresentTime_) addPresentBox();
}

void PresentManager::addPresentBox() {
    addPresentBox(pickPresentType());
}

void PresentManager::addPresentBox(ePresentType type) {
    showing_ = true;
    tappable_ = false;
    type_ = type;
    const std::string image = getBoxFileName(type);

    box_ = createPixelSprite(image);
    box_->setScale(kBoxScale);
    box_->setPosition(visibleWidth_ - kBoxStartRight, kBoxStartY);
    if (scene_) scene_->addChild(box_.get(), kZOrder, kBoxTag);
    if (isAdType(type) && adverts::available()) {
        eng::Sprite* video = createPixelSprite("icon_video.png");
        video->setScale(0.41f);
        video->setOpacity(220);
        video->setPosition(kVideoIconAt);
        box_->addChild(video, kZOrder + 2, kVideoIconTag);
        auto* pulse = eng::ScaleBy::create(0.3f, 1.09f);
        video->runAction(
            eng::RepeatForever::create(eng::Sequence::create({pulse, pulse->reverse()})));
    }
    openBox_ = createPixelSprite(image);
    openBox_->setScale(kOpenBoxScale);
    openBox_->setVisible(false);
    if (scene_) scene_->addChild(openBox_.get(), kZOrder, kBoxTag);

    const eng::Vec2 rest(box_->getPositionX(), visibleHeight_ * 0.5f + kRestAboveMiddle);
    box_->runAction(eng::Sequence::create(
        {eng::EaseElasticOut::create(eng::MoveTo::create(kFlyInSeconds, rest), kFlyInPeriod),
         eng::CallFunc::create([this] { beginBounceAction(); })}));
    holdTime_ = 0.f;
    onScreenTime_ = 0.f;
}

void PresentManager::beginBounceAction() {
    if (!box_) return;
    box_->stopAllActions();
    // The first swing goes toward the middle of the screen. A box at 760 on a 1280 high screen
    // moves down to 745 and back; one stopped below 640 moves up first. The two moves cancel out,
    // so repeating them causes no drift.
    const float dir = box_->getPositionY() >= visibleHeight_ * 0.5f ? -kBobHeight : kBobHeight;
    box_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::EaseInOut::create(eng::MoveBy::create(kBobSeconds, {0.f, dir}), kBobRate),
         eng::EaseInOut::create(eng::MoveBy::create(kBobSeconds, {0.f, -dir}), kBobRate)})));
    fadeinHoldText();
    // The 17 s count from the start of the bobbing, not from the fly-in, and a cancelled hold
    // starts them afresh.
    onScreenTime_ = 0.f;
}

void PresentManager::removePresentBox() {
    showing_ = holding_ = false;
    holdTime_ = onScreenTime_ = 0.f;
    if (box_) {
        box_->stopAllActions();
        // Takes the video icon off at once, so the box slides out without it.
        box_->removeAllChildren();
        box_->runAction(eng::Sequence::create(
            {eng::EaseIn::create(eng::MoveBy::create(kSlideOutSeconds, {kSlideOutDistance, 0.f}),
                                 kSlideOutRate),
             eng::RemoveSelf::create()}));
        // The node slides on by itself for 0.5 s and then removes itself, well within the shortest
        // wait of 7 s, so the next box does not meet it.
        box_.reset();
    }
    if (openBox_) {
        openBox_->removeFromParent();
        openBox_.reset();
    }
    fadeoutHoldText();
    waitTime_ = 0.f;
    resetNextPresentTime();
}

void PresentManager::followBox() {
    if (box_ && holdText_) holdText_->setPosition(box_->getPosition() + kHoldTextBelowBox);
    if (!openBox_ || !barFront_ || !barBack_) return;
    eng::Vec2 bar = openBox_->getPosition() + kBarBelowOpenBox;
    // Our box art is taller than the box this layout was made for: the bar stays below the
    // open box's lower edge, where it can be seen, shaking or not.
    const float boxBottom =
        openBox_->getPositionY() - openBox_->getContentSize().height * openBox_->getScaleY() * 0.5f;
    // With the open box's centre at 960 the bar would sit at 830. If half the scaled height is
    // 200, the lower edge is at 760 and the bar moves down to 720.
    bar.y = std::min(bar.y, boxBottom - kBarHeight);
    barFront_->setPosition(bar);
    barBack_->setPosition(bar);
    if (percentText_) percentText_->setPosition(bar + kPercentFromBar);
}
