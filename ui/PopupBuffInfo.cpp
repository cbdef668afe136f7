// SPDX-License-Identifier: MIT
// The buff information popup: what a tapped buff icon stands for and what it does.
#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "rewards/PresentManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/HeroBuffs.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

namespace {

// Up to two effects with their values. An effect number of 0 in effect2 means there is no second
// line.
struct BuffEffects {
    int effect1 = 0;
    int value1 = 0;
    int effect2 = 0;
    int value2 = 0;
};

// Plain effect numbers for the two snow lines, passed to GetBuffDescription like the converted
// buffeffect values.
constexpr int kSnowDogEffect = 9;
constexpr int kSnowFlakesEffect = 10;

int effectNumber(buffeffect effect) {
    return static_cast<int>(effect);
}

// The stored rebirth level is one higher than the number of rebirths: level 3 means two.
int rebirthsDone() {
    return DataManager::getInstance()->GetDaddyLevel(daddy_button_type::rebirth) - 1;
}

const HeroBuffs* hero() {
    return DataManager::getInstance()->GetHero();
}

BuffEffects effectsOf(const buffdata& buff) {
    const RentalManager& rental = *RentalManager::getInstance();
    switch (static_cast<bufftype>(buff.type)) {
        case bufftype::rental_item:
            return {rental.GetBuffEffect1(buff.index), rental.GetBuffEffectValue1(buff.index),
                    rental.GetBuffEffect2(buff.index), rental.GetBuffEffectValue2(buff.index)};
        case bufftype::time_buff:
            if (const HeroBuffs* daddy = hero())
                return {effectNumber(daddy->GetCurrentTimeBuffEffect()),
                        daddy->GetCurrentTimeBuffValue()};
            return {};
        case bufftype::autoattack:
        case bufftype::cube_autoattack:
            return {effectNumber(buffeffect::auto_attack), 10};
        case bufftype::upsidedown:
            return {effectNumber(buffeffect::auto_attack), 8};
        case bufftype::cube_goldbox:
            return {effectNumber(buffeffect::goldbox_speed), 80};
        case bufftype::snow:
            return {kSnowDogEffect, 0, kSnowFlakesEffect, 0};
        case bufftype::rebirth_buff:
            return {effectNumber(buffeffect::damage_percent),
                    kRebirthBonusPercent * rebirthsDone()};
        case bufftype::present_damage:
            return {effectNumber(buffeffect::damage_percent), 900};
        case bufftype::present_coin:
            return {effectNumber(buffeffect::tap_coins), 10};
    }
    return {};
}

std::string titleOf(const buffdata& buff) {
    const TextManager& texts = *TextManager::getInstance();
    const std::string title =
        texts.GetString("buff", "desc", fillText("buff %d", {static_cast<int>(buff.type)}));
    switch (static_cast<bufftype>(buff.type)) {
        case bufftype::rebirth_buff:
            return fillText(title, {rebirthsDone()});
        case bufftype::time_buff: {
            const HeroBuffs* daddy = hero();
            return fillText(title,
                            {static_cast<double>(daddy ? daddy->GetCurrentTimeBuffHour() : 0)});
        }
        case bufftype::rental_item:
            return RentalManager::getInstance()->GetItemName(buff.index) + " " +
                   texts.GetString("generic", "generic", "buff");
        default:
            return title;
    }
}

eng::Label* infoLabel(std::string_view text, float size, float lineWidth) {
    eng::LabelDef def;
    def.text = text;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = TextManager::LegibleSize(size, def.font);
    def.maxLineWidth = lineWidth;
    return eng::Label::create(def);
}

}  // namespace

// Lays the content out around the popup's centre, so width_ and height_ must be set before. For
// the upside-down buff the icon and texts are turned by 180 degrees.
void PopupDialog::AddBuffInfo(const buffdata& buff) {
    const BuffEffects effects = effectsOf(buff);
    const bool upsideDown = buff.type == static_cast<int>(bufftype::upsidedown);
    const float turn = upsideDown ? 180.f : 0.f;
    // A text turned about its left anchor runs leftwards, so its start has to move to the other
    // side. With a width of 600, x changes from -260 to 260 and the text still stays inside the
    // popup.
    const float mirror = upsideDown ? -1.f : 1.f;

    eng::Node* content = eng::Node::create();
    // Children follow this node's opacity, so the whole content can be faded as one.
    content->setCascadeOpacityEnabled(true);
    addChild(content);

    std::string iconFile;
    float iconScale = 26.f;
    // Rental icons are chosen by item index, the others by buff type; the time buff differs only
    // in its smaller scale.
    if (buff.type == static_cast<int>(bufftype::rental_item)) {
        iconFile = RentalManager::GetFileName(buff.index);
    } else if (buff.type == static_cast<int>(bufftype::time_buff)) {
        iconFile = PresentManager::GetBuffIconFileName(static_cast<int>(bufftype::time_buff));
        iconScale = 15.f;
    } else {
        iconFile = PresentManager::GetBuffIconFileName(buff.type);
    }
    eng::Sprite* icon = createPixelSprite(iconFile);
    icon->setScale(iconScale);
    icon->setOpacity(255);
    icon->setPosition(width_ * 0.5f - 60.f, -height_ * 0.5f + 60.f);
    icon->setRotation(turn);
    content->addChild(icon);

    eng::Label* title = infoLabel(titleOf(buff), 28.f, width_ - 80.f);
    // Each following part is placed relative to the one above. With a height of 600 the title is
    // at 210, the divider at 140, the first effect at 70 and the second at -20.
    title->setPosition(0.f, height_ * 0.5f - 90.f);
    title->setRotation(turn);
    content->addChild(title);

    eng::Sprite* divider = createPixelSprite("onepixel.png");
    divider->setScale((width_ - 100.f) * unitX_, 8.f * unitY_);
    divider->setPosition(0.f, title->getPositionY() - 70.f);
    divider->setOpacity(230);
    content->addChild(divider);

    const DataManager& data = *DataManager::getInstance();
    eng::Label* first = infoLabel(data.GetBuffDescription(effects.effect1, effects.value1, true),
                                  24.f, width_ - 80.f);
    first->setAnchorPoint({0.f, 0.5f});
    first->setPosition(mirror * (-width_ * 0.5f + 40.f), divider->getPositionY() - 70.f);
    first->setRotation(turn);
    content->addChild(first);

    // The test is on the effect and not on its value, because the snow buff's second effect has
    // the value 0 and must still be shown.
    if (effects.effect2 != 0) {
        eng::Label* second = infoLabel(
            data.GetBuffDescription(effects.effect2, effects.value2, false), 24.f, width_ - 80.f);
        second->setAnchorPoint({0.f, 0.5f});
        second->setPosition(mirror * (-width_ * 0.5f + 40.f), first->getPositionY() - 90.f);
        second->setRotation(turn);
        content->addChild(second);
    }
    showWithDelay(content, kContentDelay);
}
