// SPDX-License-Identifier: MIT
// The "+amount" that floats up where a coin set off for the counter, with the coin buff's bonus
// under it.
#include "battle/Coin.h"
#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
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

eng::Label* gainLabel(const char* key, const BigInteger& amount, float size, eng::Color3B colour,
                      eng::Color4B shadow) {
    TextManager* texts = TextManager::getInstance();
    const std::string format = texts->GetString("generic", "generic", key);
    eng::LabelDef def;
    def.text = fillText(format, {vuxutil::BigNum::getString(amount)});
    def.font = texts->GetPixelFont();
    def.size = size;
    def.color = colour;
    def.shadow = true;
    def.shadowColor = shadow;
    def.shadowOffset = kShadowOffset;
    auto* label = eng::Label::create(def);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setLocalZOrder(Coin::kCoinZ);
    return label;
}

}  // namespace

void Coin::showGainText() {
    if (!eng::framesSeen()) return;
    eng::Node* parent = scene_ ? static_cast<eng::Node*>(scene_) : getParent();
    if (!parent) return;
    eng::Label* gain = gainLabel("coin gain %s", amount_, 36.f, kGainColour, kGainShadow);
    gain->setPosition(getPosition());
    gain->setCascadeOpacityEnabled(true);
    parent->addChild(gain);

    const float t2 = vuxfxfloat(1.5f, 2.5f);
    const float rise = vuxfxfloat(200.f, 250.f);
    gain->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseOut::create(eng::MoveBy::create(t2, {0.f, rise}), 2.f),
                             eng::EaseIn::create(eng::FadeOut::create(0.9f * t2), 5.f)}),
         eng::RemoveSelf::create()}));

    const int percent =
        DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::coin_percent);
    if (percent <= 0) return;
    const BigInteger bonus = withPercentBonus(amount_, percent) - amount_;
    eng::Label* extra = gainLabel("coin gain bonus %s", bonus, 25.f, kBonusColour, kBonusShadow);
    extra->setPosition(gain->getBoundingBox().size.width * 0.5f, -8.f);
    extra->setOpacity(255);
    gain->addChild(extra);
}
