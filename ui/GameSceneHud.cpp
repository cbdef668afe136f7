// The game scene's heads-up display: the counters and the day, the dark band behind them, the six
// menu buttons, the hit display, the tap rate, the buff icons, notices and the cube-gain effect.
#include <cstdio>

#include "app/GameScene.h"
#include "app/SceneProbe.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/BigNum.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "ui/BuffIcons.h"
#include "ui/MenuManager.h"
#include "ui/PixelSprite.h"
#include "ui/RectButton.h"
#include "ui/SoundManager.h"
#include "world/DayManager.h"

namespace {

// The band lies one step below the counters so that it darkens the field and not them; the tap
// rate lies below the band, and notices and gain effects lie above the whole HUD.
constexpr int kHudZ = 150;
constexpr int kBandZ = 149;
constexpr int kTapRateZ = 95;
constexpr int kEffectZ = 250;
constexpr eng::Color3B kCoinColour{255, 255, 85};
constexpr eng::Color3B kCubeColour{224, 71, 224};
// The cube icon sits left of the cube count, moving with its length.
constexpr float kCubeCharWidth = 23.f;
// A fixed width per character stands in for measuring the text, see placeCubeIcon.
constexpr float kCubeIconGap = 15.f;

struct MenuButtonLook {
    eng::Color3B colour;
    const char* icon;
    float iconScale;
    eng::Vec2 iconOffset;
    const char* caption;
};

constexpr eng::Color3B kMenuGreen{154, 225, 107};
// The position in this table is the menu's index, which the button carries and getMenuButton
// takes, so reordering rows changes which menu a button stands for. The captions are also the keys
// by which OnLanguageChange looks up the translated text.
const MenuButtonLook kMenuButtons[MenuManager::kMenuCount] = {
    {kMenuGreen, "sword_attack_combo2_2.png", 8.f, {10.f, 34.f}, "Level Up"},
    {kMenuGreen, "menu_rental.png", 15.f, {0.f, 12.f}, "Rental Shop"},
    {kMenuGreen, "quest_145.png", 15.f, {0.f, 12.f}, "Gold Box"},
    {kMenuGreen, "cube.png", 15.f, {0.f, 12.f}, "Cube Shop"},
    {kMenuGreen, "friend_1.png", 12.f, {0.f, 28.f}, "Friend"},
    {{79, 191, 249}, "icon_option.png", 13.f, {0.f, 9.f}, "Option"},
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
    // Spawn lasts as long as its longest part. With an appear action of one second the whole path
    // takes 1 + 1.4 + 0.3 = 2.7 seconds, after which the node removes itself, so callers need not
    // keep or clean it up.
    return eng::Sequence::create(
        {eng::Spawn::create(
             {appear, eng::EaseOut::create(eng::MoveBy::create(1.f, {0.f, 180.f}), 3.f)}),
         eng::DelayTime::create(1.4f), eng::FadeOut::create(0.3f), eng::RemoveSelf::create()});
}

float heightTuning() {
    return DayManager::getInstance()->GetHeightTuningValue();
}

}  // namespace

// Nodes added this way are also listed in hudNodes_, which ShowMenuButtons and HideMenuButtons
// walk. The list holds plain pointers, so a listed node must stay in the scene as long as the list
// is used.
void GameScene::addHudNode(eng::Node* node, int z, int tag) {
    addChild(node, z, tag);
    hudNodes_.push_back(node);
}

// Builds the HUD once the visible size is known, measuring from the top edge down and from both
// side edges inwards. The order counts in places: the cube label comes before its icon is placed,
// and the menu buttons before their captions are set.
void GameScene::initUI() {
    const float w = visibleWidth_;
    const float h = visibleHeight_;

    eng::Sprite* coinIcon = createPixelSprite("coin.png");
    coinIcon->setScale(12.f);
    coinIcon->setAnchorPoint({0.f, 0.5f});
    coinIcon->setPosition(35.f, h - 29.f);
    addHudNode(coinIcon, kHudZ, kCoinIconTag);

    coinLabel_ = shadowedLabel("0", texts().GetPixelFont(), 32.f, kCoinColour, {0.4f, -0.4f});
    coinLabel_->setAnchorPoint({0.f, 0.5f});
    // Set relative to the icon, so the two move together when the icon's place is changed.
    coinLabel_->setPosition(coinIcon->getPosition() + eng::Vec2(45.f, -1.f));
    addHudNode(coinLabel_, kHudZ, kCoinLabelTag);

    dayLabel_ =
        shadowedLabel("", texts().GetPixelFont(), 36.f, eng::Color3B::white(), {0.4f, -0.4f});
    dayLabel_->setPosition(w * 0.5f, h - 30.f);
    addHudNode(dayLabel_, kHudZ, kDayLabelTag);

    cubeLabel_ = shadowedLabel("0", texts().GetPixelFont(), 32.f, kCubeColour, {0.4f, -0.4f});
    // Anchored at its right edge, so a growing count extends to the left and pushes the icon ahead
    // of it.
    cubeLabel_->setAnchorPoint({1.f, 0.5f});
    cubeLabel_->setPosition(w - 35.f, h - 30.f);
    addHudNode(cubeLabel_, kHudZ, kCubeLabelTag);

    eng::Sprite* cubeIcon = createPixelSprite("cube.png");
    cubeIcon->setScale(8.f);
    cubeIcon->setAnchorPoint({1.f, 0.5f});
    addHudNode(cubeIcon, kHudZ, kCubeIconTag);
    // Works only after addHudNode, because the icon is looked up by its tag.
    placeCubeIcon();

    eng::Sprite* band = createPixelSprite("onepixel.png");
    band->setColor(eng::Color3B::black());
    band->setOpacity(100);
    band->setAnchorPoint({0.5f, 1.f});
    const eng::Size pixel = band->getContentSize();
    // Stretches the picture to the full width and 240 units of height, whatever its own size; the
    // test avoids a division by zero when it has none.
    if (pixel.width > 0.f && pixel.height > 0.f)
        band->setScale(w / pixel.width, 240.f / pixel.height);
    band->setPosition(w * 0.5f, h);
    addHudNode(band, kBandZ, eng::Node::kNoTag);

    // Six buttons leave five gaps between margins of 95. At width 1000 the step is 162, giving x
    // 95, 257, 419, 581, 743 and 905.
    const float step = (w - 190.f) / 5.f;
    for (int i = 0; i < MenuManager::kMenuCount; ++i) {
        const MenuButtonLook& look = kMenuButtons[i];
        RectButton* button =
            RectButton::create(buttontype::btn_plain, look.colour.r, look.colour.g, look.colour.b);
        button->setIndex(i);
        button->SetSprite(look.icon, look.iconScale, look.iconOffset);
        button->SetSize(560.f);
        const bool last = i == MenuManager::kMenuCount - 1;
        // The last button is measured from the right edge, so rounding in the step cannot shift
        // it.
        button->setPosition(last ? w - 95.f : 95.f + step * static_cast<float>(i), h - 160.f);
        addHudNode(button, button->getLocalZOrder(), eng::Node::kNoTag);
        menuButtons_[i] = button;
    }
    // The buttons were made without captions; this first call sets them, and the listener repeats
    // it on later changes.
    OnLanguageChange(texts().GetCurrentLanguage());
    // The lambda captures this, so the registration must not outlive the scene; languageListener_
    // keeps what is needed to refer to it.
    languageListener_ =
        texts().AddLanguageListener([this](int language) { OnLanguageChange(language); });

    tapRateLabel_ =
        shadowedLabel("", texts().GetCurrentFont(), 25.f, eng::Color3B::white(), {0.3f, -0.3f});
    // Starts fully transparent, which refreshTapRateLabel takes as the sign that a fade-in is due.
    tapRateLabel_->setOpacity(0);
    tapRateLabel_->setAnchorPoint({1.f, 0.5f});
    tapRateLabel_->setPosition(w - 40.f, h - 270.f);
    // Added with addChild rather than addHudNode, so hiding the menu buttons leaves the tap rate
    // alone.
    addChild(tapRateLabel_, kTapRateZ, kTapRateTag);

    DayManager::getInstance()->UpdateDayText();
}

void GameScene::initHitUI() {
    hitDisplay_.build(this, visibleWidth_, heightTuning());
}

void GameScene::refreshCoinUILabel() {
    // The label is missing until initUI has run, and a refresh before that is simply dropped.
    if (coinLabel_)
        coinLabel_->setString(vuxutil::BigNum::getString(DataManager::getInstance()->GetCoin()));
}

void GameScene::refreshCubeUILabel() {
    if (!cubeLabel_ || !getChildByTag(kCubeIconTag)) return;
    cubeLabel_->setString(DataManager::getInstance()->GetCube().toString());
    // The new count may have more or fewer digits, so the icon has to move after the text is set.
    placeCubeIcon();
}

void GameScene::placeCubeIcon() {
    eng::Node* icon = getChildByTag(kCubeIconTag);
    if (!icon || !cubeLabel_) return;
    const float n = static_cast<float>(cubeLabel_->getStringLength());
    // The label's position is its right edge, so the offset spans the whole text plus the gap:
    // "1234" puts the icon's right edge 4 * 23 + 15 = 107 units to the left.
    icon->setPosition(cubeLabel_->getPosition() +
                      eng::Vec2(n * -kCubeCharWidth - kCubeIconGap, 0.f));
}

// With no food on the field the display is still refreshed, with zero for both values, so it does
// not keep the last food's figures.
void GameScene::refreshHitUI(_damagetype kind) {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (food)
        hitDisplay_.refresh(food->GetHp(), food->GetMaxHp(), kind);
    else
        hitDisplay_.refresh(0, 0, kind);
}

void GameScene::showHitDisplay(bool shown) {
    hitDisplay_.setVisible(shown);
}

// The language passed in is not used, since the text manager is asked for the current one. Slots
// without a button are skipped.
void GameScene::OnLanguageChange(int) {
    for (RectButton* button : menuButtons_) {
        if (!button) continue;
        const std::string caption =
            texts().GetString("menu", "name", kMenuButtons[button->getIndex()].caption);
        button->SetOptionText(caption, 21.f, eng::Color3B::white(), {0.f, -46.f}, "");
    }
    // A notice may be on screen during the change; the cast gives null when there is none, and
    // then nothing is done.
    if (auto* notice = dynamic_cast<eng::Label*>(getChildByTag(kNoticeTag)))
        texts().ChangeFont(notice, texts().GetCurrentFont());
}

void GameScene::ShowNoticeMessage(const std::string& text) {
    SoundManager::getInstance()->PlayNotice();
    // At most one notice exists at a time: a new one replaces the old at once, even in the middle
    // of its animation.
    removeChildByTag(kNoticeTag);
    const eng::Vec2 target(visibleWidth_ * 0.5f, visibleHeight_ * 0.73f);
    eng::Label* notice =
        shadowedLabel(text, texts().GetCurrentFont(), 30.f, eng::Color3B::white(), {0.8f, -0.8f});
    notice->setMaxLineWidth(visibleWidth_ * 0.88f);
    notice->setPosition(target - eng::Vec2(0.f, 18.f));
    notice->setOpacity(0);
    addChild(notice, kEffectZ, kNoticeTag);
    // Rises 18 units into place while appearing, stays, then grows and fades: 0.5 + 2.2 + 0.55 =
    // 3.25 seconds before it removes itself.
    notice->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseInOut::create(eng::MoveTo::create(0.5f, target), 1.4f),
                             eng::FadeIn::create(0.45f)}),
         eng::DelayTime::create(2.2f),
         eng::Spawn::create({eng::FadeOut::create(0.55f),
                             eng::EaseOut::create(eng::ScaleBy::create(0.55f, 1.22f), 5.f)}),
         eng::RemoveSelf::create()}));
}

void GameScene::ShowMenuButtons() {
    for (eng::Node* node : hudNodes_) node->setVisible(true);
}

void GameScene::HideMenuButtons() {
    for (eng::Node* node : hudNodes_) node->setVisible(false);
}

void GameScene::ShowNewTextOnRentalMenu() {
    // Menu 1 is the rental shop's row in kMenuButtons.
    if (RectButton* rental = getMenuButton(1)) rental->ShowNewText();
}

RectButton* GameScene::getMenuButton(int menu) const {
    // An index out of range gives null, as does a button not yet built if its slot is null, so
    // callers test the result.
    return menu >= 0 && menu < MenuManager::kMenuCount ? menuButtons_[menu] : nullptr;
}

eng::Vec2 GameScene::GetCoinUIPosition() const {
    const eng::Node* icon = getChildByTag(kCoinIconTag);
    if (!icon) return {0.f, visibleHeight_};
    // The icon is anchored at its left edge, so half its scaled width leads to its centre. Without
    // an icon the top left corner of the screen stands in.
    return icon->getPosition() + eng::Vec2(icon->getBoundingBox().size.width * 0.5f, 0.f);
}

eng::Vec2 GameScene::GetMenuButtonPosition(int menu) const {
    const RectButton* button = getMenuButton(menu);
    return button ? button->getPosition() : eng::Vec2();
}

void GameScene::refreshTapRateLabel(int rate) {
    if (!tapRateLabel_) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d tap/s", rate);
    tapRateLabel_->setString(text);
    // The fade-in starts only from full transparency, so frequent refreshes do not restart it once
    // the label has begun to show.
    if (rate > 0 && tapRateLabel_->getOpacity() == 0) {
        tapRateLabel_->stopAllActions();
        tapRateLabel_->runAction(eng::FadeIn::create(0.3f));
    } else if (rate <= 0) {
        tapRateLabel_->stopAllActions();
        tapRateLabel_->runAction(eng::FadeOut::create(0.3f));
    }
    // The limits are exclusive: 20 is still white, 21 to 30 orange, and red starts at 31.
    if (rate > 30)
        tapRateLabel_->setColor({230, 0, 0});
    else if (rate > 20)
        tapRateLabel_->setColor({255, 85, 0});
    else
        tapRateLabel_->setColor(eng::Color3B::white());
}

// Rebuilds the whole row instead of patching it, because one buff coming or going can shift the
// slots and places of the others.
void GameScene::onBuffChangeEvent() {
    while (eng::Node* old = getChildByTag(kBuffIconTag)) removeChild(old);
    // These pointers refer to the icons just removed, so they must go before anything can walk the
    // list again.
    buffIcons_.clear();
    reportSceneStep("buff icons");
    // Without a hero the old icons are gone and the row stays empty.
    if (!daddy_) return;
    const std::vector<buffdata>& buffs = daddy_->GetBuffs();
    const std::vector<BuffIconPlace> places = layoutBuffIcons(buffs, visibleWidth_, heightTuning());
    for (std::size_t slot = 0; slot < buffs.size(); ++slot) {
        // The slot serves three times: it picks the buff, picks its place and becomes the icon's
        // index for checkTapOnBuffIcon.
        RectButton* icon = createBuffIcon(buffs[slot], static_cast<int>(slot), places[slot]);
        addChild(icon);
        buffIcons_.push_back(icon);
    }
}

void GameScene::checkTapOnBuffIcon(eng::Vec2 location) {
    // An open menu takes precedence, so taps do not reach the icons behind it.
    if (MenuManager::getInstance()->IsMenuOn() || !daddy_) return;
    for (const RectButton* icon : buffIcons_) {
        if (!icon->CheckTap(location)) continue;
        const int slot = icon->getIndex();
        // The hero's list may be shorter than when the icon was made, so the slot is checked
        // against its present size.
        if (slot < 0 || slot >= static_cast<int>(daddy_->GetBuffs().size())) continue;
        // The buff's information popup opens here once the popups exist.
        SoundManager::getInstance()->PlayInfo();
        reportSceneStep("buff icon tap", std::to_string(slot));
    }
}

// Shows the cube and, 70 units below it, the amount gained. Both follow the same path with an
// equally long appear action, so they rise and vanish together; each call adds its own pair, and
// quick gains may overlap.
void GameScene::showCubeGainEffect(const BigInteger& amount) {
    const eng::Vec2 at(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f + 90.f);

    eng::Sprite* cube = createPixelSprite("cube.png");
    cube->setScale(20.f);
    cube->setPosition(at);
    cube->setOpacity(0);
    cube->setCascadeOpacityEnabled(true);
    addChild(cube, kEffectZ);
    cube->runAction(riseThenLeave(eng::FadeIn::create(1.f)));

    eng::LabelDef def;
    def.text = amount.toString();
    def.font = texts().GetPixelFont();
    def.size = 30.f;
    def.color = kCubeColour;
    eng::Label* count = eng::Label::create(def);
    count->setPosition(at + eng::Vec2(0.f, -70.f));
    count->setOpacity(0);
    addChild(count, kEffectZ);
    count->runAction(riseThenLeave(eng::FadeTo::create(1.f, 230)));
}
