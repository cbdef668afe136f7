// SPDX-License-Identifier: MIT
// The shop lists under the menus' common elements: hero upgrades, rentals, gold boxes, the cube
// shop and friends.
#include <array>

#include "battle/Friend.h"
#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "state/BuffTypes.h"
#include "state/UpgradeTypes.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"

namespace {

constexpr eng::Color3B kRowColour{38, 43, 68};
// Light enough to read on every list's darkest gradient.
constexpr eng::Color3B kDescColour{210, 210, 210};
constexpr eng::Color4B kShadowColour{128, 128, 128, 255};
// Where the rows go, in design units.
constexpr float kRowX = 170.f;
constexpr float kRowStep = 240.f;
constexpr float kGoldBoxStep = 230.f;
// Labels of a row start this far (design units) right of the row's middle, just past its icon,
// and wrap before the scroll bar.
constexpr float kTextBesideIcon = 110.f;
constexpr float kTextRightRoom = 40.f;

struct IconRow {
    const char* key;
    const char* icon;
};

// The position in this table is the row index. initDaddyMenu takes the icon at i and asks for the
// name and description with the same i, so moving an entry here alone would put its icon beside
// another row's text.
constexpr std::array<IconRow, kDaddyRowCount> kDaddyRows{{
    {"Basic Damage", "skill_092.png"},
    {"Cri Chance", "skill_167.png"},
    {"Cri Damage", "skill_062.png"},
    {"Dash Damage", "skill_alt_090.png"},
    {"Air Damage", "skill_alt_068.png"},
    {"Rebirth", "skill_168.png"},
}};

RectButton* rowButton(buttontype type) {
    return RectButton::create(type, kRowColour.r, kRowColour.g, kRowColour.b);
}

}  // namespace

// Builds a hidden list that hangs from the bottom of the 240-unit top band and fills the rest of
// the screen. It must run before addRow for the same menu, since addRow finds the list through
// lists_. The menu value is used as an index without a range check.
eng::ScrollView* MenuManager::makeList(_menu menu, float innerHeight, eng::Color3B bar,
                                       eng::Color3B from, eng::Color3B to) {
    eng::ScrollView* list = eng::ScrollView::create();
    list->setContentSize({width_, height_ - 240.f});
    list->setAnchorPoint({0.5f, 1.f});
    list->setPosition(width_ / 2.f, height_ - 240.f);
    list->setInnerContainerSize({width_, innerHeight});
    // The touch that drags the list must also reach the menu's own handlers, because the rows are
    // hit-tested there and not by the list.
    list->setSwallowTouches(false);
    list->setBounceEnabled(true);
    list->setScrollBarWidth(4.f);
    list->setScrollBarAutoHideTime(0.5f);
    list->setScrollBarOpacity(100);
    list->setScrollBarColor(bar);
    list->setBackgroundType(eng::Layout::Background::Gradient);
    list->setBackgroundColor(from, to);
    list->setBackgroundOpacity(16);
    // showCommonItems reveals the list of the menu being opened, and CloseMenu hides it again.
    list->setVisible(false);
    addChild(list, 1);
    lists_[static_cast<std::size_t>(menu)] = list;
    return list;
}

// Puts the row in two places: the inner container, which draws and scrolls it, and elements_,
// which the touch handlers and getButtonByIndex walk. A row missing from the second would show but
// not react. The index is what onButtonTapped later receives. A z of 0 means that the row keeps
// its own order.
void MenuManager::addRow(_menu menu, RectButton* row, int index, int z) {
    row->setIndex(index);
    lists_[static_cast<std::size_t>(menu)]->getInnerContainer()->addChild(
        row, z ? z : row->getLocalZOrder());
    elements_[static_cast<std::size_t>(menu)].push_back(row);
}

eng::Label* MenuManager::addRowLabel(RectButton* row, int tag, float size, eng::Color3B colour,
                                     eng::Vec2 position, std::uint8_t opacity, bool shadow) {
    eng::LabelDef def;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = TextManager::LegibleSize(size, def.font);
    def.color = colour;
    def.align = eng::TextAlign::Left;
    def.maxLineWidth = width_ - kRowX - position.x - kTextRightRoom;
    def.shadow = shadow;
    def.shadowColor = kShadowColour;
    def.shadowOffset = {0.5f, -0.5f};
    eng::Label* label = eng::Label::create(def);
    label->setAnchorPoint({0.f, 0.5f});
    label->setPosition(position);
    label->setOpacity(opacity);
    row->addChild(label, row->getLocalZOrder() + 1, tag);
    return label;
}

void MenuManager::addUpgradeRow(_menu menu, eng::ScrollView* list, int index,
                                const UpgradeRowLook& look) {
    const float inner = list->getInnerContainerSize().height;
    RectButton* row = rowButton(look.type);
    const float y = inner - 150.f - static_cast<float>(index) * kRowStep;
    row->setPosition(kRowX, y);
    row->SetSize(730.f);
    row->SetSprite(look.icon, look.iconScale, look.iconOffset);
    addRow(menu, row, index);
    addRowLabel(row, look.nameTag, 32.f, eng::Color3B::white(), {kTextBesideIcon, -5.f}, 250, true)
        ->setString(look.name);
    addRowLabel(row, look.descTag, 22.f, kDescColour, {kTextBesideIcon, -55.f}, 230, false)
        ->setString(look.description);
    addBlackLine(list->getInnerContainer(), {0.f, y - 120.f});
}

void MenuManager::initDaddyMenu() {
    eng::ScrollView* list = makeList(menu_daddy, 1520.f, {154, 225, 107}, {0, 120, 0}, {0, 80, 0});
    for (int i = 0; i < kDaddyRowCount; ++i) {
        // The last row's icon sits 3 units higher than the others.
        const float iconY = i == kDaddyRowCount - 1 ? 18.f : 15.f;
        addUpgradeRow(menu_daddy, list, i,
                      {buttontype::btn_daddy,
                       kDaddyRows[static_cast<std::size_t>(i)].icon,
                       20.f,
                       {0.f, iconY},
                       RectButton::kDaddyNameTag,
                       GetDaddyLevelupNameText(i),
                       RectButton::kDaddyDescTag,
                       GetDaddyLevelupDescText(i)});
    }
    // Called after the loop, so the rows are already in elements_ when their state is refreshed.
    RefreshPurchaseItems(menu_daddy, -1);
}

// The loop index is cast straight to friendtype, so the order of that enum is the order of the
// rows. The height of 1280 leaves a fifth row at y = 170, the same foot room as in the hero list.
void MenuManager::initFriendMenu() {
    eng::ScrollView* list = makeList(menu_friend, 1280.f, {154, 225, 107}, {0, 120, 0}, {0, 80, 0});
    for (int i = 0; i < kFriendCount; ++i)
        addUpgradeRow(menu_friend, list, i,
                      {buttontype::btn_friend,
                       Friend::GetFileName(static_cast<friendtype>(i)),
                       16.f,
                       {0.f, 30.f},
                       RectButton::kFriendNameTag,
                       GetFriendLevelupNameText(i),
                       RectButton::kFriendDescTag,
                       GetFriendLevelupDescText(i)});
    RefreshPurchaseItems(menu_friend, -1);
}

void MenuManager::initRentalMenu() {
    eng::ScrollView* list = makeList(menu_rental, 1520.f, {230, 0, 0}, {230, 0, 0}, {50, 0, 0});
    const float inner = list->getInnerContainerSize().height;
    constexpr int kRentalRows = 6;
    for (int i = 0; i < kRentalRows; ++i) {
        RectButton* row = rowButton(buttontype::btn_rental);
        const float y = inner - 150.f - static_cast<float>(i) * kRowStep;
        row->setPosition(kRowX, y);
        row->SetSize(750.f);
        row->setOpacity(200);
        addRow(menu_rental, row, i, 1);
        const eng::Vec2 name{kTextBesideIcon, 10.f};
        const eng::Vec2 first = name + eng::Vec2(0.f, -52.f);
        addRowLabel(row, RectButton::kRentalNameTag, 33.f, eng::Color3B::white(), name, 255, true);
        addRowLabel(row, RectButton::kRentalEffect1Tag, 22.f, kDescColour, first, 230, false);
        addRowLabel(row, RectButton::kRentalEffect2Tag, 22.f, kDescColour,
                    first + eng::Vec2(0.f, -40.f), 230, false);
        addRowLabel(row, RectButton::kRentalTimeTag, 18.f, {255, 150, 140},
                    first + eng::Vec2(0.f, -40.f), 255, false);
        addBlackLine(list->getInnerContainer(), {0.f, y - 120.f});
    }
}

void MenuManager::initGoldBoxMenu() {
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    const int count = boxes.GetMaxCount();
    eng::ScrollView* list = makeList(menu_goldbox, static_cast<float>(count) * kGoldBoxStep + 20.f,
                                     {255, 255, 85}, {255, 255, 85}, {255, 85, 0});
    const float inner = list->getInnerContainerSize().height;
    for (int i = 0; i < count; ++i) {
        RectButton* row = rowButton(buttontype::btn_goldbox);
        row->setPosition(kRowX, inner - 135.f - static_cast<float>(i) * kGoldBoxStep);
        row->SetSprite(fillText("quest_%d.png", {i + 1}), 18.f, {0.f, 8.f});
        row->SetSize(710.f);
        addRow(menu_goldbox, row, i, 3);
        addBlackLine(row, {-kRowX, -110.f});
        addRowLabel(row, RectButton::kGoldBoxLevelTag, 30.f, eng::Color3B::white(),
                    {kTextBesideIcon, 20.f}, 255, true);
        addRowLabel(row, RectButton::kGoldBoxRewardTag, 22.f, kDescColour, {kTextBesideIcon, -25.f},
                    255, false);
        RectButton* bar = RectButton::createGoldBoxProgress(i, 2750.f, 90.f);
        bar->setPosition(125.f, -71.f);
        row->addChild(bar, row->getLocalZOrder() + 1, tag_goldbox_bar);
        elements_[kGoldBoxBarList].push_back(bar);
    }

    eng::LabelDef def;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = TextManager::LegibleSize(20.f, def.font);
    def.color = {255, 255, 85};
    def.align = eng::TextAlign::Right;
    speedUpText_ = eng::Label::create(def);
    speedUpText_->setAnchorPoint({1.f, 0.5f});
    speedUpText_->setPosition(width_ - 270.f, height_ - 30.f);
    speedUpText_->setVisible(false);
    addChild(speedUpText_, 4);
    speedUpText_->setActionsSleepWhileHidden(true);
    speedUpText_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::EaseInOut::create(eng::FadeTo::create(0.25f, 100), 2.f),
                               eng::EaseInOut::create(eng::FadeIn::create(0.25f), 2.f)})));
    RefreshPurchaseItems(menu_goldbox, -1);
}

void MenuManager::initCubeShopMenu() {
    constexpr int kCubeRows = 4;
    eng::ScrollView* list = makeList(menu_cubeshop, kCubeRows * kRowStep + 80.f, {224, 71, 224},
                                     {224, 71, 224}, {50, 0, 50});
    const float inner = list->getInnerContainerSize().height;
    const std::array<std::string, kCubeRows> pictures{
        "skill_167.png",
        PresentManager::GetBuffIconFileName(static_cast<int>(bufftype::cube_autoattack)),
        PresentManager::GetBuffIconFileName(static_cast<int>(bufftype::cube_goldbox)),
        "icon_doodoong.png"};
    for (int i = 0; i < kCubeRows; ++i) {
        RectButton* row = rowButton(buttontype::btn_cube);
        const float y = inner - 150.f - static_cast<float>(i) * kRowStep;
        row->setPosition(kRowX, y);
        row->SetSize(730.f);
        row->SetSprite(pictures[static_cast<std::size_t>(i)], 18.f, {0.f, 15.f});
        addRow(menu_cubeshop, row, i);
        addRowLabel(row, RectButton::kCubeNameTag, 35.f, eng::Color3B::white(),
                    {kTextBesideIcon, -15.f}, 250, true);
        addRowLabel(row, RectButton::kCubeDescTag, 23.f, kDescColour, {kTextBesideIcon, -65.f}, 230,
                    false);
        addBlackLine(list->getInnerContainer(), {0.f, y - 120.f});
    }
}
