// SPDX-License-Identifier: MIT
// The popup's frame, its opening and closing, and its touches.
#include "ui/PopupDialog.h"

#include <algorithm>

#include "core/PixelSprite.h"
#include "engine/actions/Actions.h"
#include "state/GameEvents.h"
#include "ui/PixelFrames.h"
#include "ui/RectButton.h"

namespace {

// Builds the popup's box, animates its opening and closing, and turns touches into actions. create
// calls initDialog, which takes the size from lookOf, adds frame and panel, starts runOpening and
// then fills in the content. The touch handlers offer a touch to the buttons in the order they
// were added, and OnTouchEnd uses the tag of the tapped one to close or to run the kind's action.
// closeSelf only fades and sends an event; removal is left to whoever receives it.
struct KindLook {
    float width;
    float height;
};

KindLook lookOf(popuptype kind) {
    switch (kind) {
        case popuptype::popup_buff:
            return {550.f, 400.f};
        case popuptype::popup_offline:
            return {600.f, 620.f + PopupDialog::kOfflineGrowth};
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
        case popuptype::popup_statistics:
            return {760.f, 900.f};
        case popuptype::popup_cloud_conflict:
            return {660.f, 900.f};
    }
    return {0.f, 0.f};
}

// The flat height the panel opens to before it grows to full height, and how much wider and
// taller its rim is than its face, in design units.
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

    // The panel's sizes are design units; the one pixel's scale for one is kept for the
    // content's bars.
    const eng::Size pixel = createPixelSprite("onepixel.png")->getContentSize();
    unitX_ = pixel.width > 0.f ? 1.f / pixel.width : 1.f;
    unitY_ = pixel.height > 0.f ? 1.f / pixel.height : 1.f;
    // It opens from a slit one unit wide; its rim reaches half the frame margin past the face.
    eng::NineSlice* panel = frames::createPanel({1.f, kSlitHeight});

    setCascadeOpacityEnabled(true);
    setLocalZOrder(kPopupZ);
    addChild(panel, 0, kPanelTag);
    setBgOpacity(230);
    runOpening();
    addContent();
}

void PopupDialog::runOpening() {
    eng::Node* panel = getChildByTag(kPanelTag);
    panel->runAction(eng::Blink::create(0.55f, 20));
    auto sizeTo = [](float seconds, float w, float h) {
        return eng::EaseIn::create(eng::SizeTo::create(seconds, {w, h}), kOpeningEase);
    };
    const float w = width_ + kFrameMargin, h = height_ + kFrameMargin;
    panel->runAction(eng::Sequence::create({sizeTo(0.35f, w, kSlitHeight), sizeTo(0.2f, w, h)}));
}

void PopupDialog::closeSelf() {
    // The kind is copied so that the callback does not reach into the popup while its listeners
    // may be removing it.
    const popuptype kind = kind_;
    runAction(eng::Sequence::create(
        {eng::FadeOut::create(kCloseFadeSeconds), eng::CallFunc::create([kind] {
             popuptype closed = kind;
             gameevent::dispatch(gameevent::kPopupClose, closed);
         })}));
}

void PopupDialog::showWithDelay(eng::Node* node, float delay) {
    // Hidden at once, not after the delay; otherwise the content would show while the box is still
    // opening.
    node->setOpacity(0);
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(0.1f)}));
}

void PopupDialog::setBgOpacity(std::uint8_t opacity) {
    // A kind's opacity was once that of a dark panel over a light frame 20 less opaque; the one
    // panel hides what lies behind as much as the two did.
    const int through = (255 - opacity) * (255 - std::max(opacity - 20, 0)) / 255;
    if (eng::Node* panel = getChildByTag(kPanelTag))
        panel->setOpacity(static_cast<std::uint8_t>(255 - through));
}

void PopupDialog::AddCustomText(std::string_view text) {
    addAlertText(text, 0.83f, {0.f, -10.f});
}

bool PopupDialog::OnTouchBegan(const eng::Touch& touch) {
    if (kind_ == popuptype::popup_buff) {
        // The face, inside the rim's margin.
        eng::Node* panel = getChildByTag(kPanelTag);
        const eng::Rect box = panel ? panel->getBoundingBox() : eng::Rect();
        const eng::Rect face(box.origin.x + kFrameMargin / 2.f, box.origin.y + kFrameMargin / 2.f,
                             box.size.width - kFrameMargin, box.size.height - kFrameMargin);
        if (panel && face.containsPoint(touch.getLocation() - getPosition())) {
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
        if (button->getTag() == kCancelTag) {
            onCancel();
            closeSelf();
        } else if (button->getTag() == kOkTag)
            onOk();
        return true;
    }
    return false;
}
