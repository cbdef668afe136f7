// SPDX-License-Identifier: MIT
// The "+amount" that floats up where a coin set off for the counter, with the coin buff's bonus
// under it.
#include "battle/Coin.h"
#include "battle/FieldFit.h"
#include "battle/SummedLabel.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "core/TextOutline.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "state/PercentBonus.h"

namespace {

constexpr eng::Color3B kGainColour{255, 255, 85};
constexpr eng::Color4B kGainShadow{20, 20, 20, 200};
constexpr eng::Color3B kBonusColour{255, 85, 0};
constexpr eng::Color4B kBonusShadow{0, 0, 0, 220};
constexpr eng::Vec2 kShadowOffset{0.15f, -0.15f};
// A burst of coins shows one gain and one bonus, summed; a few more may still be rising.
constexpr int kGainFamily = 2;
constexpr int kBonusFamily = 3;
constexpr int kMostGainTexts = 3;
constexpr FieldReach kGainReach{1.f, 0.f, 0.f};

struct GainLook {
    const char* key;
    int family;
    float size;
    eng::Color3B colour;
    eng::Color4B shadow;
};
constexpr GainLook kGain{"coin gain %s", kGainFamily, 36.f, kGainColour, kGainShadow};
constexpr GainLook kBonus{"coin gain bonus %s", kBonusFamily, 25.f, kBonusColour, kBonusShadow};

/// The gain text of this look still taking amounts, with `amount` added; else a new one, not
/// yet placed or moving.
SummedLabel* gainLabel(eng::Node* parent, const GainLook& look, const BigInteger& amount,
                       bool& isNew) {
    isNew = false;
    if (SummedLabel* same = SummedLabel::takingAmounts(parent, look.family, 0)) {
        same->add(amount);
        fitInsideTheField(*same, kGainReach);
        return same;
    }
    isNew = true;
    SummedLabel::makeRoom(parent, look.family, kMostGainTexts);
    TextManager* texts = TextManager::getInstance();
    const std::string format = texts->GetString("generic", "generic", look.key);
    eng::LabelDef def;
    def.font = texts->GetFontFor(format);
    def.size = TextManager::LegibleSize(look.size, def.font);
    def.color = look.colour;
    def.shadow = true;
    def.shadowColor = look.shadow;
    def.shadowOffset = kShadowOffset;
    def.outlineWidth = 3.f;
    def.outlineColor = outlineColourFor(look.colour);
    auto* label = SummedLabel::create(def, look.family, 0, format, amount);
    label->setAnchorPoint({0.5f, 0.5f});
    parent->addChild(label, Coin::kCoinZ);
    return label;
}

void rise(eng::Node* label, float seconds, float distance) {
    label->runAction(eng::Sequence::create(
        {eng::Spawn::create(
             {eng::EaseOut::create(eng::MoveBy::create(seconds, {0.f, distance}), 2.f),
              eng::EaseIn::create(eng::FadeOut::create(0.9f * seconds), 5.f)}),
         eng::RemoveSelf::create()}));
}

}  // namespace

void Coin::showGainText() {
    if (!eng::framesSeen()) return;
    eng::Node* parent = scene_ ? static_cast<eng::Node*>(scene_) : getParent();
    if (!parent) return;
    bool isNew = false;
    SummedLabel* gain = gainLabel(parent, kGain, amount_, isNew);
    const float t2 = isNew ? vuxfxfloat(1.5f, 2.5f) : 0.f;
    const float distance = isNew ? vuxfxfloat(200.f, 250.f) : 0.f;
    if (isNew) {
        gain->setPosition(getPosition());
        fitInsideTheField(*gain, kGainReach);
        keepUnderTheTopBand(*gain, distance, kGainReach);
        rise(gain, t2, distance);
    }

    const int percent =
        DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::coin_percent);
    if (percent <= 0) return;
    const BigInteger bonus = withPercentBonus(amount_, percent) - amount_;
    SummedLabel* extra = gainLabel(parent, kBonus, bonus, isNew);
    if (!isNew) return;
    // Under its gain, rising with it.
    extra->setPosition(
        gain->getPosition() -
        eng::Vec2(0.f, gain->getContentSize().height * gain->getScaleY() / 2.f + 8.f));
    const float extraRise = distance > 0.f ? distance : 225.f;
    fitInsideTheField(*extra, kGainReach);
    keepUnderTheTopBand(*extra, extraRise, kGainReach);
    rise(extra, t2 > 0.f ? t2 : 2.f, extraRise);
}
