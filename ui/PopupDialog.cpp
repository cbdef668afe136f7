// SPDX-License-Identifier: MIT
// The popup's frame, its opening and closing, and its touches.
#include "ui/PopupDialog.h"

#include "core/PixelSprite.h"
#include "engine/actions/Actions.h"
#include "state/GameEvents.h"
#include "ui/RectButton.h"

namespace {

struct KindLook {
    float width;
    float height;
};

KindLook lookOf(popuptype kind) {
    switch (kind) {
        case popuptype::popup_buff:
            return {550.f, 400.f};
        case popuptype::popup_offline:
            return {600.f, 620.f};
        case popuptype::popup_cloud_save:
        case popuptype::popup_cloud_load:
        case popuptype::popup_no_cloud_data:
            return {600.f, 720.f};
        case popuptype::popup_save_done:
            return {600.f, 480.f};
        case popuptype::popup_rebirth:
            return {700.f, 880.f};
        case popuptype::popup_rebirth_sure:
            return {700.f, 560.f};
        case popuptype::popup_really_exit:
            return {600.f, 640.f};
        case popuptype::popup_review:
            return {600.f, 690.f};
    }
    return {0.f, 0.f};
}

// The flat height the panel and the frame open to before they grow to full height, and the
// frame's margin, in design units.
constexpr float kSlitHeight = 10.f;
constexpr float kFrameMargin = 20.f;
constexpr float kOpeningEase = 8.f;  // the ease exponent

}  // namespace

PopupDialog* PopupDialog::create(popuptype kind) {
    auto* popup = new PopupDialog();
    popup->initDialog(kind);
    popup->autorelease();
    return popup;
}

void PopupDialog::initDialog(popuptype kind) {
    kind_ = kind;
    modal_ = kind != popuptype::popup_buff;
    const KindLook look = lookOf(kind);
    width_ = look.width;
    height_ = look.height;

    eng::Sprite* border = createPixelSprite("onepixel.png");
    border->setOpacity(200);
    eng::Sprite* panel = createPixelSprite("onepixel.png");
    panel->setColor(eng::Color3B::black());
    panel->setOpacity(230);
    // The panel's sizes are design units, whatever size the one pixel is drawn at.
    const eng::Size pixel = panel->getContentSize();
    unitX_ = pixel.width > 0.f ? 1.f / pixel.width : 1.f;
    unitY_ = pixel.height > 0.f ? 1.f / pixel.height : 1.f;
    border->setScale(unitX_, kSlitHeight * unitY_);
    panel->setScale(unitX_, kSlitHeight * unitY_);

    setCascadeOpacityEnabled(true);
    setLocalZOrder(kPopupZ);
    addChild(border, 0, kBorderTag);
    addChild(panel, 0, kPanelTag);
    runOpening();
    addContent();
}

void PopupDialog::runOpening() {
    eng::Node* panel = getChildByTag(kPanelTag);
    eng::Node* border = getChildByTag(kBorderTag);
    panel->runAction(eng::Blink::create(0.55f, 20));
    auto scaleTo = [this](float seconds, float w, float h) {
        return eng::EaseIn::create(eng::ScaleTo::create(seconds, w * unitX_, h * unitY_),
                                   kOpeningEase);
    };
    panel->runAction(eng::Sequence::create(
        {scaleTo(0.35f, width_, kSlitHeight), scaleTo(0.2f, width_, height_)}));
    border->runAction(
        eng::Sequence::create({scaleTo(0.4f, width_, kSlitHeight),
                               scaleTo(0.2f, width_ + kFrameMargin, height_ + kFrameMargin)}));
}

void PopupDialog::closeSelf() {
    const popuptype kind = kind_;
    runAction(eng::Sequence::create(
        {eng::FadeOut::create(kCloseFadeSeconds), eng::CallFunc::create([kind] {
             popuptype closed = kind;
             gameevent::dispatch(gameevent::kPopupClose, closed);
         })}));
}

void PopupDialog::showWithDelay(eng::Node* node, float delay) {
    node->setOpacity(0);
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(0.1f)}));
}

void PopupDialog::setBgOpacity(std::uint8_t opacity) {
    if (eng::Node* panel = getChildByTag(kPanelTag)) panel->setOpacity(opacity);
    if (eng::Node* border = getChildByTag(kBorderTag))
        border->setOpacity(static_cast<std::uint8_t>(opacity - 20));
}

void PopupDialog::AddCustomText(std::string_view text) {
    addAlertText(text, 0.83f, {0.f, -10.f});
}

bool PopupDialog::OnTouchBegan(const eng::Touch& touch) {
    if (kind_ == popuptype::popup_buff) {
        eng::Node* panel = getChildByTag(kPanelTag);
        if (panel && panel->getBoundingBox().containsPoint(touch.getLocation() - getPosition())) {
            stopAllActions();
            closeSelf();
            return true;
        }
        return false;
    }
    for (RectButton* button : buttons_)
        if (button->CheckTapBegin(touch, -getPosition())) return true;
    return false;
}

bool PopupDialog::OnTouchMove(const eng::Touch& touch) {
    for (RectButton* button : buttons_)
        if (button->CheckTapMove(touch, -getPosition())) return true;
    return false;
}

bool PopupDialog::OnTouchEnd(const eng::Touch& touch) {
    // An action may close this popup; it stays alive until the handling is over.
    const eng::Ref<PopupDialog> keep(this);
    for (RectButton* button : buttons_) {
        if (!button->CheckTapEnd(touch, -getPosition())) continue;
        if (button->getTag() == kCancelTag)
            closeSelf();
        else if (button->getTag() == kOkTag)
            onOk();
        return true;
    }
    return false;
}
