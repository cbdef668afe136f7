// SPDX-License-Identifier: MIT
// The gold box timer bar: the box's countdown, and a fill that grows as the box fills.
#include <algorithm>

#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "core/TimeText.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "rewards/GoldBoxManager.h"
#include "ui/RectButton.h"

namespace {
constexpr eng::Color3B kBarEdgeColour{36, 36, 36};
}  // namespace

void RectButton::initGoldBoxProgressBar(int index, float width, float height) {
    initBasic();
    setTag(kGoldBoxBarTag);
    type_ = buttontype::btn_goldbox_progress;
    index_ = index;
    edgeColour_ = kBarEdgeColour;
    bgColour_ = eng::Color3B::black();

    edge_ = createPixelSprite("onepixel.png");
    edge_->setColor(edgeColour_);
    edge_->setAnchorPoint({0.f, 0.5f});
    edge_->setOpacity(220);
    edge_->setTag(kEdgeTag);
    edge_->setScale(width, height);
    background_ = createPixelSprite("onepixel.png");
    background_->setColor(bgColour_);
    background_->setAnchorPoint({0.f, 0.5f});
    background_->setTag(kBackgroundTag);
    background_->setScale(0.f, height);

    setCascadeOpacityEnabled(true);
    setLocalZOrder(kButtonZ);
    addChild(edge_);
    addChild(background_);

    eng::LabelDef def;
    def.text = "00:00:00";
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = TextManager::LegibleSize(15.f, def.font);
    eng::Label* timer = eng::Label::create(def);
    timer->setAnchorPoint({0.f, 0.5f});
    timer->setPosition(15.f, -2.f);
    addChild(timer, getLocalZOrder() + 1, kGoldBoxTimerTag);
    fullWidth_ = width;
}

void RectButton::Update(float) {
    // The index is tested before the manager is asked, so a bar whose index is no gold box is
    // never looked up.
    if (type_ != buttontype::btn_goldbox_progress || !isGoldBox(index_)) return;
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    ShowGoldBoxProgress(boxes.GetRemainingTime(index_), boxes.GetGoldBoxLevel(index_),
                        boxes.GetPercent(index_));
}

void RectButton::ShowGoldBoxProgress(float remainingSeconds, int level, float remainingShare) {
    if (type_ != buttontype::btn_goldbox_progress) return;
    if (eng::Label* timer = labelByTag(kGoldBoxTimerTag))
        timer->setString(CountdownText(remainingSeconds));
    if (level < 1) {
        background_->setScaleX(0.f);
        background_->setOpacity(0);
        return;
    }
    const float filled = 1.f - remainingShare;
    if (fullWidth_ > 0.f && background_->getScaleX() / fullWidth_ > 0.9f && filled < 0.1f) {
        // The bar has just wrapped round: a white flash over it.
        eng::Sprite* flash = createPixelSprite("onepixel.png");
        flash->setScale(edge_->getScaleX(), edge_->getScaleY());
        flash->setAnchorPoint(edge_->getAnchorPoint());
        flash->setOpacity(250);
        addChild(flash, getLocalZOrder() + 1);
        flash->runAction(eng::Sequence::create(
            {eng::EaseInOut::create(eng::FadeOut::create(0.4f), 5.f), eng::RemoveSelf::create()}));
    }
    background_->setScaleX(filled * fullWidth_);
    background_->setOpacity(static_cast<std::uint8_t>(std::min(filled * 255.f + 10.f, 255.f)));
}
