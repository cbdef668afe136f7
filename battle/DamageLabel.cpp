// SPDX-License-Identifier: MIT
#include "battle/DamageLabel.h"

#include "battle/FieldFit.h"
#include "battle/SummedLabel.h"

#include "core/Random.h"
#include "core/TextManager.h"
#include "core/TextOutline.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"
#include "engine/scene/Label.h"

namespace {

constexpr eng::Color3B kNormalRed{230, 0, 0};

/// How far a kind's label grows and drifts sideways at most while it rises.
FieldReach damageReach(_damagetype type) {
    switch (type) {
        case _damagetype::air:
            return {1.f, 0.f, 210.f};
        case _damagetype::critical:
        case _damagetype::doom:
            return {1.6f, 0.f, 0.f};
        case _damagetype::dash:
        case _damagetype::friend_air:
            return type == _damagetype::friend_air ? FieldReach{1.2f, 0.f, 350.f, 30.f}
                                                   : FieldReach{1.2f, 0.f, 0.f, 0.f};
        case _damagetype::dog:
            return {1.f, 0.f, 0.f};
        case _damagetype::friend_arrow:
            return {1.9f, 0.f, 190.f};
        case _damagetype::friend_early:
            return {1.9f, 200.f, 0.f};
        default:
            return {1.4f, 0.f, 0.f};
    }
}
// The friends' labels are first put at this z and then lowered to their own.
constexpr int kFriendFirstZ = 86;

// These three kinds get their final z only at the end of showDamageLabel; a new friend kind has to
// be added here to be treated the same way.
bool isFriendKind(_damagetype type) {
    return type == _damagetype::friend_arrow || type == _damagetype::friend_air ||
           type == _damagetype::friend_early;
}

/// The motion each kind adds to the common rise and fade; nullptr for none.
eng::Action* extraAction(_damagetype type, float d) {
    using namespace eng;
    switch (type) {
        case _damagetype::air:
            return EaseIn::create(MoveBy::create(d, Vec2(vuxfxfloat(80.f, 210.f), 0.f)), 1.2f);
        case _damagetype::critical:
            return Spawn::create({Blink::create(0.4f * d, 16), ScaleBy::create(0.8f * d, 1.6f)});
        case _damagetype::dash:
            return Spawn::create({Blink::create(0.2f * d, 5), ScaleBy::create(0.4f * d, 1.2f)});
        case _damagetype::doom:
            return Spawn::create({Blink::create(0.2f * d, 8), ScaleBy::create(0.4f * d, 1.6f)});
        case _damagetype::dog:
            return nullptr;
        case _damagetype::friend_arrow:
            return Spawn::create({EaseOut::create(MoveBy::create(d, Vec2(190.f, 0.f)), 1.8f),
                                  ScaleBy::create(d, 1.9f)});
        case _damagetype::friend_air: {
            const Vec2 drift(vuxfxfloat(50.f, 350.f), vuxfxfloat(0.f, 30.f));
            return Spawn::create(
                {EaseOut::create(MoveBy::create(d, drift), 1.8f), ScaleBy::create(d, 1.2f)});
        }
        case _damagetype::friend_early:
            return Spawn::create({EaseOut::create(MoveBy::create(d, Vec2(-200.f, 0.f)), 1.8f),
                                  ScaleBy::create(d, 1.9f)});
        default:
            return ScaleBy::create(0.3f * d, 1.4f);
    }
}

}  // namespace

DamageLabelStyle damageLabelStyle(_damagetype type) {
    switch (type) {
        case _damagetype::air:
            return {{0.f, 0.f}, {255, 133, 132}, vuxfxfloat(90.f, 180.f), 63.f, 86,
                    1.1f,       "Air! %s"};
        case _damagetype::critical:
            return {{20.f, 5.f}, {255, 0, 250}, 280.f, 70.f, 86, 1.4f, "Critical! %s"};
        case _damagetype::dash: {
            const eng::Vec2 jitter(vuxfxfloat(-5.f, 5.f), vuxfxfloat(-5.f, 5.f));
            return {jitter, {0, 99, 198}, 460.f, 63.f, 86, 1.0f, "Dash! %s"};
        }
        case _damagetype::doom:
            return {{0.f, 0.f}, {24, 20, 37}, 200.f, 75.f, 86, 3.0f, "Doom! %s"};
        case _damagetype::dog:
            return {{20.f, 5.f}, {80, 50, 15}, 190.f, 62.f, 85, 0.6f, "Arf! %s"};
        case _damagetype::friend_arrow:
            return {{10.f, -15.f}, {102, 153, 51}, 500.f, 55.f, 84, 1.1f, nullptr};
        case _damagetype::friend_air:
            return {{vuxfxfloat(5.f, 20.f), 0.f}, {153, 102, 153}, 300.f, 40.f, 84, 1.1f, nullptr};
        case _damagetype::friend_early:
            return {{10.f, -10.f}, {255, 0, 250}, 500.f, 40.f, 84, 1.1f, nullptr};
        default:
            return {{0.f, 0.f}, kNormalRed, 550.f, 40.f, 85, 0.9f, nullptr};
    }
}

void showDamageLabel(eng::Node* parent, eng::Vec2 foodTop, const BigInteger& amount,
                     _damagetype type) {
    using namespace eng;
    if (!framesSeen()) return;
    const int source = static_cast<int>(type);
    // Hits of one kind in quick succession add up in the label already rising.
    if (SummedLabel* same = SummedLabel::takingAmounts(parent, kDamageLabelFamily, source)) {
        same->add(amount);
        fitInsideTheField(*same, damageReach(type));
        return;
    }
    SummedLabel::makeRoom(parent, kDamageLabelFamily, kMostDamageLabels);
    const TextManager& texts = *TextManager::getInstance();
    const DamageLabelStyle style = damageLabelStyle(type);
    const std::string format =
        style.format ? texts.GetString("generic", "generic", style.format) : std::string();

    LabelDef def;
    def.font = texts.GetFontFor(format);
    def.size = style.fontSize;
    SummedLabel* label = SummedLabel::create(def, kDamageLabelFamily, source, format, amount);
    label->setColor(style.colour);
    addContrastOutline(*label);
    label->setPosition(Vec2(foodTop.x + vuxfxfloat(-2.f, 2.f), foodTop.y) + style.offset);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (parent) parent->addChild(label, isFriendKind(type) ? kFriendFirstZ : style.zOrder);
    const FieldReach reach = damageReach(type);
    fitInsideTheField(*label, reach);
    keepUnderTheTopBand(*label, style.rise, reach);

    const float d = style.duration;
    label->runAction(EaseInOut::create(MoveBy::create(d, Vec2(0.f, style.rise)), 1.1f));
    label->runAction(
        Sequence::create({EaseIn::create(FadeOut::create(d), 3.0f), RemoveSelf::create()}));
    if (Action* extra = extraAction(type, d)) label->runAction(extra);
    if (isFriendKind(type)) label->setLocalZOrder(style.zOrder);
}
