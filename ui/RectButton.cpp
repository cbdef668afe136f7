// SPDX-License-Identifier: MIT
// Building the button, its look and its touch rules.
#include "ui/RectButton.h"

#include <algorithm>

#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "ui/PixelFrames.h"

namespace {

constexpr const char* kOnePixel = "onepixel.png";
// The edge is drawn this much lighter than the background in each channel.
constexpr int kEdgeLift = 70;
// A pressed background is this much darker in each channel.
constexpr int kPressDarken = 35;
// A held button's caption and picture sink this far (design units), as into the sunken rim.
constexpr float kPressSink = 4.f;
// Touches this close outside the edge (design units) still count.
constexpr float kTapSlack = 10.f;
constexpr eng::Color3B kBuffIconColour{79, 191, 249};
constexpr eng::Color3B kItemBuffEdgeColour{255, 255, 85};
constexpr eng::Color3B kTapFlashColour{255, 85, 0};
// Far above kButtonZ (150), because the flash is added beside the button in its parent and should
// cover neighbouring buttons.
constexpr int kTapFlashZ = 995;

// The sum is computed as int, so it is capped before narrowing: 230 becomes 255 instead of
// wrapping round, and 38 becomes 108.
std::uint8_t lifted(std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::min(channel + kEdgeLift, 255));
}

std::uint8_t darkened(std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::max(channel - kPressDarken, 0));
}

}  // namespace

RectButton::RectButton() = default;

RectButton* RectButton::create(buttontype type, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto* button = new RectButton();
    button->initButton(type, r, g, b);
    button->autorelease();
    return button;
}

RectButton* RectButton::createGoldBoxProgress(int index, float width, float height) {
    auto* button = new RectButton();
    button->initGoldBoxProgressBar(index, width, height);
    button->autorelease();
    return button;
}

// Resets the press, price and size state but not index_, the colours or the sprites, which the
// caller has to set afterwards.
void RectButton::initBasic() {
    pressed_ = false;
    type_ = buttontype::btn_plain;
    payType_ = paytype::pay_none;
    width_ = height_ = 620.f;
    price_ = 0;
    affordable_ = false;
    disabled_ = false;
}

void RectButton::initButton(buttontype type, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    initBasic();
    index_ = -1;
    type_ = type;
    width_ = height_ = 620.f;
    edgeColour_ = {lifted(r), lifted(g), lifted(b)};
    bgColour_ = {r, g, b};

    edge_ = createPixelSprite(kOnePixel);
    edge_->setScale(width_ + kEdgeMargin);
    edge_->setColor(edgeColour_);
    edge_->setTag(kEdgeTag);
    background_ = createPixelSprite(kOnePixel);
    background_->setColor(bgColour_);
    background_->setScale(width_);
    background_->setTag(kBackgroundTag);

    setCascadeOpacityEnabled(true);
    setLocalZOrder(kButtonZ);
    addChild(edge_);
    addChild(background_);
    // Over the face, its picture and its price bar; the pay icon on its corner, added later,
    // lies over it.
    frame_ = frames::createButtonFrame(edge_->getBoundingBox().size);
    addChild(frame_, getLocalZOrder() + 3);

    if (type_ == buttontype::btn_item_buff || type_ == buttontype::btn_buff) {
        bgColour_ = kBuffIconColour;
        background_->setColor(bgColour_);
        if (type_ == buttontype::btn_item_buff) {
            edgeColour_ = kItemBuffEdgeColour;
            edge_->setColor(edgeColour_);
        }
        const std::string font = TextManager::getInstance()->GetPixelFont();
        auto* time = eng::Label::create("", font, TextManager::LegibleSize(12.f, font));
        // Under the icon, ringed dark, so it reads over the field whatever lies behind.
        time->enableOutline({24, 20, 37, 255}, 3.f);
        time->setPosition(0.f, -62.f);
        addChild(time, getLocalZOrder() + 1, kBuffTimeTag);
        schedule([this](float dt) { updateBuffIcon(dt); }, 0.5f, "updateBuffIcon");
    }
    SetBgOpacity(250);
}

void RectButton::SetSize(float size) {
    SetSize(size, size);
}

void RectButton::SetSize(float width, float height) {
    width_ = width;
    height_ = height;
    if (edge_) edge_->setScale(width + kEdgeMargin, height + kEdgeMargin);
    if (background_) background_->setScale(width, height);
    if (frame_ && edge_) frame_->setContentSize(edge_->getBoundingBox().size);
}

void RectButton::SetEdgeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    edgeColour_ = {r, g, b};
    if (!edge_) return;
    // An earlier tint still running would compete with the new one for the edge's colour.
    edge_->stopAllActions();
    edge_->runAction(eng::TintTo::create(0.4f, edgeColour_));
}

// Also derives the edge again, so a colour from SetEdgeColor is lost; a custom edge has to be set
// after this call.
void RectButton::SetBgColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    edgeColour_ = {lifted(r), lifted(g), lifted(b)};
    bgColour_ = {r, g, b};
    if (!edge_ || !background_) return;
    edge_->stopAllActions();
    background_->stopAllActions();
    edge_->runAction(eng::TintTo::create(0.01f, edgeColour_));
    background_->runAction(eng::TintTo::create(0.01f, bgColour_));
}

void RectButton::SetBgOpacity(std::uint8_t opacity) {
    bgOpacity_ = opacity;
    if (edge_) edge_->setOpacity(static_cast<std::uint8_t>(std::max(opacity - 20, 0)));
    if (background_) background_->setOpacity(opacity);
    if (frame_) frame_->setOpacity(opacity);
}

void RectButton::placeCaption(eng::Label* label) {
    removeChildByTag(kTitleTag);
    addChild(label, getLocalZOrder() + 1, kTitleTag);
    if (sunk_) label->setPositionY(label->getPositionY() - kPressSink);
}

void RectButton::sinkFace(bool sunk) {
    if (sunk == sunk_) return;
    sunk_ = sunk;
    if (frame_) frames::showPressed(*frame_, sunk);
    for (const int tag : {kTitleTag, kPictureTag})
        if (eng::Node* face = getChildByTag(tag))
            face->setPositionY(face->getPositionY() + (sunk ? -kPressSink : kPressSink));
}

void RectButton::SetTitle(std::string_view text, eng::Color3B colour) {
    eng::LabelDef def;
    def.text = text;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = TextManager::LegibleSize(25.f, def.font);
    def.color = colour;
    placeCaption(eng::Label::create(def));
}

void RectButton::SetOptionText(std::string_view text, float size, eng::Color3B colour,
                               eng::Vec2 position, std::string_view font) {
    eng::LabelDef def;
    def.text = text;
    def.font = font.empty() ? TextManager::getInstance()->GetCurrentFont() : std::string(font);
    def.size = TextManager::LegibleSize(size, def.font);
    def.color = colour;
    eng::Label* label = eng::Label::create(def);
    label->setPosition(position);
    placeCaption(label);
}

void RectButton::SetSprite(std::string_view file, float scale, eng::Vec2 position) {
    removeChildByTag(kPictureTag);
    eng::Sprite* picture = createPixelSprite(file);
    picture->setScale(scale);
    picture->setPosition(position.x, position.y - (sunk_ ? kPressSink : 0.f));
    addChild(picture, getLocalZOrder() + 1, kPictureTag);
}

void RectButton::MakeMuteBtn(bool muted) {
    eng::Node* title = getChildByTag(kTitleTag);
    eng::Node* picture = getChildByTag(kPictureTag);
    if (!title || !picture) return;
    const std::uint8_t opacity = muted ? 170 : 255;
    title->setOpacity(opacity);
    picture->setOpacity(opacity);
    SetBgOpacity(muted ? 40 : 255);
    SetSize(muted ? 752.f : 800.f);
}

void RectButton::DisableBtn(bool disabled) {
    disabled_ = disabled;
    MakeMuteBtn(disabled);
}

// Governs only the visible feedback. The CheckTap methods do not consult it, so a disabled or
// unaffordable button still reports its tap and the caller must check before acting.
bool RectButton::isPressable() const {
    return !disabled_ && (payType_ == paytype::pay_none || affordable_);
}

bool RectButton::CheckTap(eng::Vec2 point) const {
    if (!edge_) return false;
    const eng::Rect box = edge_->getBoundingBox();
    const eng::Vec2 at = getPosition();
    const float halfHeight = box.size.height / 2.f;
    // The hit area is a circle around the centre cut by a horizontal band. For an edge of 200 x 50
    // the radius is 110 and the band reaches 35 up and down: (100, 30) from the centre is 104.4
    // away and hits, (108, 30) is 112.1 away and misses.
    return at.distance(point) < box.size.width / 2.f + kTapSlack &&
           point.y < at.y + halfHeight + kTapSlack && point.y > at.y - halfHeight - kTapSlack;
}

bool RectButton::CheckTapBegin(const eng::Touch& touch, eng::Vec2 offset) {
    if (type_ == buttontype::btn_goldbox_progress) return false;
    if (!CheckTap(touch.getLocation() + offset)) return false;
    PressBegin();
    return true;
}

bool RectButton::CheckTapMove(const eng::Touch& touch, eng::Vec2 offset) {
    if (!pressed_ || type_ == buttontype::btn_goldbox_progress) return false;
    // Only the step that crosses from inside to outside cancels. pressed_ is then false, so
    // sliding back and lifting does not count as a tap.
    if (CheckTap(touch.getPreviousLocation() + offset) && !CheckTap(touch.getLocation() + offset)) {
        PressEnd(true);
        return true;
    }
    return false;
}

bool RectButton::CheckTapEnd(const eng::Touch& touch, eng::Vec2 offset) {
    if (!pressed_ || type_ == buttontype::btn_goldbox_progress) return false;
    if (CheckTap(touch.getPreviousLocation() + offset) && CheckTap(touch.getLocation() + offset)) {
        PressEnd(false);
        return true;
    }
    return false;
}

void RectButton::PressBegin() {
    pressed_ = true;
    if (!isPressable() || !edge_ || !background_) return;
    edge_->setOpacity(255);
    const eng::Color3B pressedColour{darkened(bgColour_.r), darkened(bgColour_.g),
                                     darkened(bgColour_.b)};
    background_->runAction(eng::TintTo::create(0.02f, pressedColour));
    background_->runAction(eng::FadeIn::create(0.01f));
    sinkFace(true);
    tapEffect();
}

void RectButton::PressEnd(bool cancelled) {
    pressed_ = false;
    if (edge_) edge_->stopAllActions();
    if (background_) background_->stopAllActions();
    SetBgColor(bgColour_.r, bgColour_.g, bgColour_.b);
    SetBgOpacity(bgOpacity_);
    sinkFace(false);
    if (!cancelled && isPressable()) tapEffect();
}

void RectButton::tapEffect() {
    eng::Node* parent = getParent();
    if (!parent || !edge_) return;
    eng::Sprite* flash = createPixelSprite(kOnePixel);
    flash->setScale(edge_->getScaleX(), edge_->getScaleY());
    flash->setColor(kTapFlashColour);
    flash->setOpacity(90);
    flash->setPosition(getPosition());
    parent->addChild(flash, kTapFlashZ);
    // The fade ends at 0.4 s, before the growth to one and a half times the size at 0.5 s, so the
    // flash is already invisible when it removes itself from the parent.
    flash->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseOut::create(eng::ScaleBy::create(0.5f, 1.5f), 2.2f),
                             eng::FadeOut::create(0.4f)}),
         eng::RemoveSelf::create()}));
}

eng::Label* RectButton::labelByTag(int tag) const {
    // The cast gives nullptr both when no child has the tag and when the child found is not a
    // label.
    return dynamic_cast<eng::Label*>(getChildByTag(tag));
}
