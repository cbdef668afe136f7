// SPDX-License-Identifier: MIT
#include "ui/HitDisplay.h"

#include <cstdint>

#include "core/BigNum.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"
#include "engine/scene/Label.h"

namespace {

constexpr std::uint8_t kBarOpacity = 175;
constexpr std::uint8_t kChipOpacity = 135;
constexpr float kChipFall = -400.f;  // design units
// The palette's darkest colour, a little taller than the bar so it frames it.
constexpr eng::Color3B kBackingColour{24, 20, 37};
constexpr std::uint8_t kBackingOpacity = 235;
constexpr float kBackingFrame = 36.f;  // design units

// Channels are truncated and kept to their low 8 bits, as the bar always drew them.
eng::Color3B channels(float r, float g, float b) {
    return {static_cast<std::uint8_t>(static_cast<int>(r) & 0xFF),
            static_cast<std::uint8_t>(static_cast<int>(g) & 0xFF),
            static_cast<std::uint8_t>(static_cast<int>(b) & 0xFF)};
}

}  // namespace

// Three ranges, each blending with its own 0 to 1 parameter. At f = 0.5 the middle one gives m =
// 0.8, so red 235 and green 52 (52.8 truncated); at f = 0.15 the last gives m = 0.5, so red 115
// and blue 60.
eng::Color3B HpBarColour(float f) {
    if (f > 0.55f) {
        const float s = (f - 0.55f) / 0.45f;
        return channels(255.f - 174.f * s, 66.f + 189.f * s, 0.f);
    }
    if (f > 0.3f) {
        const float m = (f - 0.3f) * 4.f;
        return channels(255.f - 25.f * m, 66.f * m, 0.f);
    }
    const float m = f / 0.3f;
    return channels(230.f * m, 0.f, 120.f - 120.f * m);
}

float HpFraction(const BigInteger& hp, const BigInteger& maxHp) {
    if (maxHp.isZero()) return 0.f;
    // Multiplied before dividing, or the integer division would give 0 for anything below full: 1
    // of 3 becomes 10000 / 3 = 3333, then 0.3333. Less than one part in 10000 counts as 0.
    const float f = static_cast<float>((hp * 10000 / maxHp).toInt()) / 10000.f;
    return f < 0.f ? 0.f : f;
}

// A repeated call stores the new scene and sizes but leaves existing nodes where they are. All
// three nodes share kZ, so the order of adding puts the backing behind the bar and the number in
// front.
void HitDisplay::build(eng::Node* scene, float width, float heightTuning) {
    scene_ = scene;
    width_ = width;
    heightTuning_ = heightTuning;
    const eng::Vec2 at(width * 0.5f, kBarY - heightTuning);
    if (!backing_) {
        // Behind the whole length of a full bar, so the bar stands out from the grass it lies on
        // and what a hit took away shows as dark.
        backing_ = createPixelSprite("onepixel.png");
        backing_->setColor(kBackingColour);
        backing_->setPosition(at);
        const float contentWidth = backing_->getContentSize().width;
        // The height comes to 102 + 2 * 36 = 174, so 36 show above and below the bar.
        backing_->setScale(contentWidth > 0.f ? width / contentWidth : 0.f,
                           kBarHeight + 2.f * kBackingFrame);
        backing_->setOpacity(kBackingOpacity);
        scene->addChild(backing_, kZ);
    }
    if (!bar_) {
        bar_ = createPixelSprite("onepixel.png");
        bar_->setColor({0, 255, 0});
        bar_->setPosition(at);
        bar_->setScaleY(kBarHeight);
        bar_->setOpacity(kBarOpacity);
        scene->addChild(bar_, kZ);
    }
    if (!label_) {
        label_ = eng::Label::create("", TextManager::getInstance()->GetPixelFont(), 26.f);
        label_->setPosition(at + eng::Vec2(0.f, -1.f));
        scene->addChild(label_, kZ);
    }
}

void HitDisplay::setVisible(bool visible) {
    if (backing_) backing_->setVisible(visible);
    if (bar_) bar_->setVisible(visible);
    if (label_) label_->setVisible(visible);
}

void HitDisplay::refresh(const BigInteger& hp, const BigInteger& maxHp, _damagetype kind) {
    // Before build() nothing is recorded either, so lastFraction_ keeps its value.
    if (!bar_ || !label_) return;
    label_->setString(hp > 0 ? vuxutil::BigNum::getString(hp) : std::string());
    const float f = HpFraction(hp, maxHp);
    const float contentWidth = bar_->getContentSize().width;
    if (contentWidth > 0.f) bar_->setScaleX(width_ / contentWidth * f);
    const eng::Color3B colour = HpBarColour(f);
    label_->setColor(eng::Color3B::white());
    bar_->setColor(colour);
    // Must run before lastFraction_ is overwritten. A rise, such as a fresh food at full health,
    // drops nothing.
    if (lastFraction_ > f) dropChips(lastFraction_, f, colour, kind);
    lastFraction_ = f;
}

void HitDisplay::dropChips(float from, float to, eng::Color3B colour, _damagetype kind) {
    if (!eng::framesSeen()) return;
    const float contentWidth = bar_->getContentSize().width;
    if (contentWidth <= 0.f) return;
    const float barWidth = width_ * to;
    const float y = kBarY - heightTuning_;
    const float chipScale = (from - to) * 0.5f * (width_ / contentWidth);
    struct End {
        float anchorX;
        float x;
    };
    // One chip falls from each end of the shortened bar.
    const End ends[] = {{1.f, width_ * 0.5f - barWidth * 0.5f},
                        {0.f, width_ * 0.5f + barWidth * 0.5f}};
    for (const End& end : ends) {
        eng::Sprite* chip = createPixelSprite("onepixel.png");
        chip->setAnchorPoint({end.anchorX, 0.5f});
        chip->setPosition(end.x, y);
        chip->setScale(chipScale, kBarHeight);
        chip->setColor(colour);
        chip->setOpacity(kChipOpacity);
        scene_->addChild(chip, kZ);
        chip->runAction(eng::Sequence::create(
            {eng::EaseIn::create(eng::MoveBy::create(0.85f, {0.f, kChipFall}), 3.f),
             eng::RemoveSelf::create()}));
        switch (kind) {
            case _damagetype::critical:
                chip->setColor({255, 0, 250});
                chip->runAction(eng::Blink::create(0.4f, 40));
                break;
            case _damagetype::doom:
                chip->setColor({24, 20, 37});
                chip->runAction(eng::Blink::create(0.4f, 40));
                break;
            case _damagetype::dog:
                chip->setColor({80, 50, 15});
                break;
            case _damagetype::friend_arrow:
            case _damagetype::friend_air:
            case _damagetype::friend_early:
                chip->runAction(
                    eng::EaseOut::create(eng::MoveBy::create(0.13f, {0.f, 15.f}), 1.5f));
                break;
            default:
                break;
        }
    }
}
