// SPDX-License-Identifier: MIT
#include "ui/Hud.h"

#include <cstdio>

#include "battle/FieldFit.h"
#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "state/SoundManager.h"
#include "ui/BuffIcons.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"

namespace {

constexpr int kHudZ = 150;
constexpr int kBandZ = 149;
constexpr int kTapRateZ = 95;
constexpr int kEffectZ = 250;
// The least sizes whose capitals read at the small play area (TextManager::LegibleSize); the tap
// rate grows further in a font whose capitals are smaller.
constexpr float kIncomeSize = 25.f;
constexpr float kTapRateSize = 25.f;
constexpr eng::Color3B kCoinColour{255, 255, 85};
// Lighter than the cube's own purple, to read on the dark band.
constexpr eng::Color3B kCubeColour{240, 130, 240};
// The cube icon sits left of the cube count, moving with its length (design units).
constexpr float kCubeCharWidth = 23.f;
constexpr float kCubeIconGap = 15.f;

struct MenuButtonLook {
    eng::Color3B colour;
    /// Dark on the light buttons, so the caption reads.
    eng::Color3B captionColour;
    const char* icon;
    float iconScale;
    eng::Vec2 iconOffset;
    // A key for the text lookup in onLanguageChange(), not the text shown.
    const char* caption;
};

constexpr eng::Color3B kMenuGreen{154, 225, 107};
constexpr eng::Color3B kMenuGreenCaption{14, 44, 14};
constexpr eng::Color3B kOptionBlue{79, 191, 249};
constexpr eng::Color3B kOptionCaption{8, 28, 60};
static_assert(Hud::kMenuButtonCount == MenuManager::kMenuCount);
const MenuButtonLook kMenuButtons[Hud::kMenuButtonCount] = {
    {kMenuGreen, kMenuGreenCaption, "sword_attack_combo2_2.png", 8.f, {10.f, 34.f}, "Level Up"},
    {kMenuGreen, kMenuGreenCaption, "menu_rental.png", 15.f, {0.f, 12.f}, "Rental Shop"},
    {kMenuGreen, kMenuGreenCaption, "quest_145.png", 15.f, {0.f, 12.f}, "Gold Box"},
    {kMenuGreen, kMenuGreenCaption, "cube.png", 15.f, {0.f, 12.f}, "Cube Shop"},
    {kMenuGreen, kMenuGreenCaption, "friend_1.png", 12.f, {0.f, 28.f}, "Friend"},
    {kOptionBlue, kOptionCaption, "icon_option.png", 13.f, {0.f, 9.f}, "Option"},
};

TextManager& texts() {
    return *TextManager::getInstance();
}

/// A counter or caption with the HUD's black, unblurred shadow.
eng::Label* shadowedLabel(std::string_view text, const std::string& font, float size,
                          eng::Color3B colour, eng::Vec2 shadowOffset) {
    eng::LabelDef def;
    def.text = text;
    def.font = font;
    def.size = size;
    def.color = colour;
    def.shadow = true;
    def.shadowOffset = shadowOffset;
    return eng::Label::create(def);
}

/// The cube-gain effect's path: appear while rising, stay, fade, go.
eng::Action* riseThenLeave(eng::IntervalAction* appear) {
    // The rise lasts 1 s, as do the appear actions passed in, so a node lives 1 + 1.4 + 0.3 = 2.7
    // s and then removes itself. The caller chooses appear, which sets the opacity reached.
    return eng::Sequence::create(
        {eng::Spawn::create(
             {appear, eng::EaseOut::create(eng::MoveBy::create(1.f, {0.f, 180.f}), 3.f)}),
         eng::DelayTime::create(1.4f), eng::FadeOut::create(0.3f), eng::RemoveSelf::create()});
}

}  // namespace

Hud::~Hud() {
    // The listener captures this, so it must not outlive the object. An id of 0 means build()
    // never registered one.
    if (languageListener_) TextManager::getInstance()->RemoveLanguageListener(languageListener_);
}

// Being in nodes_ is what lets setMenuButtonsVisible() reach a node. Something added straight to
// the layer stays as it is when a menu covers the rest.
void Hud::add(eng::Node* node, int z, int tag) {
    layer_->addChild(node, z, tag);
    nodes_.push_back(node);
}

void Hud::build(eng::Node* layer, float width, float height) {
    layer_ = layer;
    width_ = width;
    height_ = height;
    const float w = width;
    const float h = height;

    eng::Sprite* coinIcon = createPixelSprite("coin.png");
    coinIcon->setScale(12.f);
    coinIcon->setAnchorPoint({0.f, 0.5f});
    coinIcon->setPosition(35.f, h - 29.f);
    add(coinIcon, kHudZ, kCoinIconTag);
    coinIcon_ = coinIcon;

    coinLabel_ = shadowedLabel("0", texts().GetPixelFont(), 32.f, kCoinColour, {0.4f, -0.4f});
    coinLabel_->setAnchorPoint({0.f, 0.5f});
    coinLabel_->setPosition(coinIcon->getPosition() + eng::Vec2(45.f, -1.f));
    add(coinLabel_, kHudZ, kCoinLabelTag);

    dayLabel_ =
        shadowedLabel("", texts().GetPixelFont(), 36.f, eng::Color3B::white(), {0.4f, -0.4f});
    dayLabel_->setPosition(w * 0.5f, h - 30.f);
    add(dayLabel_, kHudZ, kDayLabelTag);

    cubeLabel_ = shadowedLabel("0", texts().GetPixelFont(), 32.f, kCubeColour, {0.4f, -0.4f});
    cubeLabel_->setAnchorPoint({1.f, 0.5f});
    cubeLabel_->setPosition(w - 35.f, h - 30.f);
    add(cubeLabel_, kHudZ, kCubeLabelTag);

    eng::Sprite* cubeIcon = createPixelSprite("cube.png");
    cubeIcon->setScale(8.f);
    cubeIcon->setAnchorPoint({1.f, 0.5f});
    add(cubeIcon, kHudZ, kCubeIconTag);
    cubeIcon_ = cubeIcon;
    placeCubeIcon();

    eng::Sprite* band = createPixelSprite("onepixel.png");
    band->setColor(eng::Color3B::black());
    // Dark enough that the counters read over the brightest sky.
    band->setOpacity(200);
    band->setAnchorPoint({0.5f, 1.f});
    const eng::Size pixel = band->getContentSize();
    if (pixel.width > 0.f && pixel.height > 0.f)
        band->setScale(w / pixel.width, kTopBandHeight / pixel.height);
    band->setPosition(w * 0.5f, h);
    add(band, kBandZ, eng::Node::kNoTag);

    const float step = (w - 190.f) / 5.f;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const MenuButtonLook& look = kMenuButtons[i];
        RectButton* button =
            RectButton::create(buttontype::btn_plain, look.colour.r, look.colour.g, look.colour.b);
        button->setIndex(i);
        button->SetSprite(look.icon, look.iconScale, look.iconOffset);
        button->SetSize(560.f);
        const bool last = i == kMenuButtonCount - 1;
        button->setPosition(last ? w - 95.f : 95.f + step * static_cast<float>(i), h - 160.f);
        add(button, button->getLocalZOrder(), eng::Node::kNoTag);
        menuButtons_[i] = button;
    }
    // The coins a second the idle income brings, just under the balance it feeds.
    incomeLabel_ =
        shadowedLabel("", texts().GetPixelFont(), kIncomeSize, kCoinColour, {0.3f, -0.3f});
    incomeLabel_->setAnchorPoint({0.f, 0.5f});
    incomeLabel_->setPosition(coinLabel_->getPosition() + eng::Vec2(0.f, -34.f));
    add(incomeLabel_, kHudZ, kIncomeLabelTag);
    onLanguageChange();
    languageListener_ = texts().AddLanguageListener([this](int) { onLanguageChange(); },
                                                    TextManager::ListenerRank::scene);

    tapRateLabel_ = shadowedLabel("", texts().GetCurrentFont(), kTapRateSize, eng::Color3B::white(),
                                  {0.3f, -0.3f});
    tapRateLabel_->setOpacity(0);
    tapRateLabel_->setAnchorPoint({1.f, 0.5f});
    tapRateLabel_->setPosition(w - 40.f, h - 270.f);
    layer_->addChild(tapRateLabel_, kTapRateZ, kTapRateTag);
}

// Call after build(), as it passes on the stored layer and width.
void Hud::buildHitDisplay(float heightTuning) {
    hitDisplay_.build(layer_, width_, heightTuning);
}

void Hud::setCoins(const BigInteger& coins) {
    if (coinLabel_) coinLabel_->setString(vuxutil::BigNum::getString(coins));
}

void Hud::setIncome(const BigInteger& coinsPerSecond) {
    if (!incomeLabel_) return;
    // Made in place rather than by concatenation, which GCC 12's optimiser wrongly warns about.
    std::string text;
    if (!coinsPerSecond.isZero()) {
        text = vuxutil::BigNum::getString(coinsPerSecond);
        text.insert(text.begin(), '+');
        text.append("/s");
    }
    // Once a second, mostly the same: the label is laid out again only when it changed.
    if (text != incomeLabel_->getString()) incomeLabel_->setString(text);
}

void Hud::setCubes(const BigInteger& cubes) {
    if (!cubeLabel_) return;
    cubeLabel_->setString(cubes.toString());
    // The number's length may have changed, and the icon's place depends on it.
    placeCubeIcon();
}

void Hud::setDayText(const std::string& text) {
    if (!dayLabel_) return;
    dayLabel_->setFont(texts().GetFontFor(text));
    dayLabel_->setString(text);
}

// The label is anchored at its right end, so the offset is counted leftwards from there. Four
// digits give 4 * -23 - 15 = -107. The width is an estimate per character, not a measurement.
void Hud::placeCubeIcon() {
    if (!cubeIcon_ || !cubeLabel_) return;
    const float n = static_cast<float>(cubeLabel_->getStringLength());
    cubeIcon_->setPosition(cubeLabel_->getPosition() +
                           eng::Vec2(n * -kCubeCharWidth - kCubeIconGap, 0.f));
}

void Hud::refreshHit(const BigInteger& hp, const BigInteger& maxHp, _damagetype kind) {
    hitDisplay_.refresh(hp, maxHp, kind);
}

void Hud::showHitDisplay(bool shown) {
    hitDisplay_.setVisible(shown);
}

void Hud::onLanguageChange() {
    for (RectButton* button : menuButtons_) {
        if (!button) continue;
        const std::string caption =
            texts().GetString("menu", "name", kMenuButtons[button->getIndex()].caption);
        const MenuButtonLook& look = kMenuButtons[button->getIndex()];
        button->SetOptionText(caption, 21.f, look.captionColour, {0.f, -46.f}, "");
    }
    if (!layer_) return;
    if (auto* notice = dynamic_cast<eng::Label*>(layer_->getChildByTag(kNoticeTag)))
        texts().ChangeFont(notice, texts().GetCurrentFont());
}

void Hud::showNotice(const std::string& text) {
    if (!layer_) return;
    SoundManager::getInstance()->PlayNotice();
    // Removing the old notice by tag keeps at most one on screen, so a new one replaces it at
    // once.
    layer_->removeChildByTag(kNoticeTag);
    const eng::Vec2 target(width_ * 0.5f, height_ * 0.73f);
    eng::Label* notice =
        shadowedLabel(text, texts().GetCurrentFont(), 30.f, eng::Color3B::white(), {0.8f, -0.8f});
    notice->setMaxLineWidth(width_ * 0.88f);
    // Starts 18 below its target and glides up. With 0.5 s in, 2.2 s of rest and 0.55 s out, it is
    // gone after 3.25 s.
    notice->setPosition(target - eng::Vec2(0.f, 18.f));
    notice->setOpacity(0);
    layer_->addChild(notice, kEffectZ, kNoticeTag);
    notice->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseInOut::create(eng::MoveTo::create(0.5f, target), 1.4f),
                             eng::FadeIn::create(0.45f)}),
         eng::DelayTime::create(2.2f),
         eng::Spawn::create({eng::FadeOut::create(0.55f),
                             eng::EaseOut::create(eng::ScaleBy::create(0.55f, 1.22f), 5.f)}),
         eng::RemoveSelf::create()}));
}

void Hud::setMenuButtonsVisible(bool visible) {
    for (eng::Node* node : nodes_) node->setVisible(visible);
}

RectButton* Hud::getMenuButton(int menu) const {
    return menu >= 0 && menu < kMenuButtonCount ? menuButtons_[menu] : nullptr;
}

eng::Vec2 Hud::getCoinTarget() const {
    if (!coinIcon_) return {0.f, height_};
    // The icon is anchored at its left edge, so half its width leads to the middle. The bounding
    // box is used because it includes the scale of 12.
    return coinIcon_->getPosition() + eng::Vec2(coinIcon_->getBoundingBox().size.width * 0.5f, 0.f);
}

void Hud::refreshTapRate(int rate) {
    if (!tapRateLabel_) return;
    const std::string text =
        fillText(texts().GetString("generic", "generic", "%d tap/s"), {std::to_string(rate)});
    const std::string font = texts().GetFontFor(text);
    tapRateLabel_->setFont(font);
    tapRateLabel_->setFontSize(TextManager::LegibleSize(kTapRateSize, font));
    tapRateLabel_->setString(text);
    if (rate > 0 && tapRateLabel_->getOpacity() == 0) {
        tapRateLabel_->stopAllActions();
        tapRateLabel_->runAction(eng::FadeIn::create(0.3f));
    } else if (rate <= 0) {
        tapRateLabel_->stopAllActions();
        tapRateLabel_->runAction(eng::FadeOut::create(0.3f));
    }
    if (rate > 30)
        tapRateLabel_->setColor({230, 0, 0});
    else if (rate > 20)
        tapRateLabel_->setColor({255, 85, 0});
    else
        tapRateLabel_->setColor(eng::Color3B::white());
}

// Replaces all icons, so pointers taken earlier from getBuffIcons() are no longer good. The layout
// must return one place per buff, since both lists are read with the same slot.
void Hud::rebuildBuffIcons(const std::vector<buffdata>& buffs, float heightTuning) {
    if (!layer_) return;
    for (RectButton* icon : buffIcons_) layer_->removeChild(icon);
    buffIcons_.clear();
    const std::vector<BuffIconPlace> places = layoutBuffIcons(buffs, width_, heightTuning);
    for (std::size_t slot = 0; slot < buffs.size(); ++slot) {
        RectButton* icon = createBuffIcon(buffs[slot], static_cast<int>(slot), places[slot]);
        layer_->addChild(icon);
        buffIcons_.push_back(icon);
    }
}

// The first icon hit wins. The slot refers to the list given at the last rebuild, so rebuild after
// the buffs change.
int Hud::buffSlotAt(eng::Vec2 location) const {
    for (const RectButton* icon : buffIcons_)
        if (icon->CheckTap(location)) return icon->getIndex();
    return -1;
}

// The cube and its number are separate nodes with equal rises, which keeps them 70 apart. They
// carry no tag, so a second gain can overlap the first.
void Hud::showCubeGain(const BigInteger& amount) {
    if (!layer_) return;
    const eng::Vec2 at(width_ * 0.5f, height_ * 0.5f + 90.f);

    eng::Sprite* cube = createPixelSprite("cube.png");
    cube->setScale(20.f);
    cube->setPosition(at);
    cube->setOpacity(0);
    cube->setCascadeOpacityEnabled(true);
    layer_->addChild(cube, kEffectZ);
    cube->runAction(riseThenLeave(eng::FadeIn::create(1.f)));

    eng::LabelDef def;
    def.text = amount.toString();
    def.font = texts().GetPixelFont();
    def.size = 30.f;
    def.color = kCubeColour;
    eng::Label* count = eng::Label::create(def);
    count->setPosition(at + eng::Vec2(0.f, -70.f));
    count->setOpacity(0);
    layer_->addChild(count, kEffectZ);
    count->runAction(riseThenLeave(eng::FadeTo::create(1.f, 230)));
}
