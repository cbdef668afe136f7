// SPDX-License-Identifier: MIT
// The buy amount of the hero, friend and gold box menus: the switch at the top, the choice saved
// per menu, and each row's line saying where the chosen amount takes it.
#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "ui/BuyAmountSwitch.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"
#include "state/SoundManager.h"

namespace {

constexpr float kSwitchStep = 100.f;
constexpr float kSwitchBelowTop = 100.f;
constexpr float kSwitchCentreX = 520.f;
constexpr float kTextInset = 230.f;
constexpr eng::Color3B kCanPayColour{255, 255, 85};
constexpr eng::Color3B kCannotPayColour{150, 150, 150};

// The saved choice of each menu that has one.
const char* buyAmountKey(_menu menu) {
    switch (menu) {
        case menu_daddy:
            return savekey::kBuyAmounts[0];
        case menu_friend:
            return savekey::kBuyAmounts[1];
        case menu_goldbox:
            return savekey::kBuyAmounts[2];
        default:
            return nullptr;
    }
}

}  // namespace

void MenuManager::initBuyAmountSwitch() {
    buyAmountSwitch_ =
        BuyAmountSwitch::create({kSwitchCentreX, height_ - kSwitchBelowTop}, kSwitchStep);
    if (!buyAmountSwitch_) return;
    buyAmountSwitch_->setVisible(false);
    addChild(buyAmountSwitch_, 4);
}

BuyAmount MenuManager::GetBuyAmount(_menu menu) const {
    const char* key = buyAmountKey(menu);
    return key ? buyAmountFromInt(eng::SettingsStore::shared().getInt(key)) : BuyAmount::one;
}

void MenuManager::showBuyAmountSwitch() {
    if (!buyAmountSwitch_) return;
    const bool shown = buyAmountKey(currentMenu_) != nullptr;
    buyAmountSwitch_->setVisible(shown);
    if (!shown) return;
    buyAmountSwitch_->RefreshTexts();
    buyAmountSwitch_->Choose(GetBuyAmount(currentMenu_));
}

bool MenuManager::buyAmountTouch(eng::TouchPhase phase, const eng::Touch& touch) {
    if (!buyAmountSwitch_ || !buyAmountSwitch_->isVisible()) return false;
    switch (phase) {
        case eng::TouchPhase::Began:
            return buyAmountSwitch_->CheckTapBegin(touch, -panel_);
        case eng::TouchPhase::Moved:
            return buyAmountSwitch_->CheckTapMove(touch, -panel_);
        default:
            break;
    }
    if (!buyAmountSwitch_->CheckTapEnd(touch, -panel_)) return false;
    SoundManager::getInstance()->PlayButtonTap();
    if (const char* key = buyAmountKey(currentMenu_)) {
        eng::SettingsStore::shared().setInt(key, static_cast<int>(buyAmountSwitch_->GetChosen()));
        eng::SettingsStore::shared().flush();
    }
    RefreshPurchaseItems(currentMenu_, -1);
    return true;
}

void MenuManager::showPurchasePlan(RectButton* row, BuyAmount amount, const PurchasePlan& plan,
                                   float y) {
    auto* label = dynamic_cast<eng::Label*>(row->getChildByTag(kPlanTextTag));
    // One level at a time needs no line: the row reads as it always did.
    const bool shown = amount != BuyAmount::one && plan.to > plan.from;
    if (!shown) {
        if (label) label->setVisible(false);
        return;
    }
    if (!label) {
        // Above the row's name, where that is: the line reads with it.
        const int nameTag = row->getType() == buttontype::btn_daddy ? RectButton::kDaddyNameTag
                            : row->getType() == buttontype::btn_friend
                                ? RectButton::kFriendNameTag
                                : RectButton::kGoldBoxLevelTag;
        const eng::Node* title = row->getChildByTag(nameTag);
        label = addRowLabel(row, kPlanTextTag, 20.f, kCanPayColour,
                            {title ? title->getPositionX() : width_ - kTextInset, y}, 255, true);
    }
    const std::string name = amount == BuyAmount::max
                                 ? TextManager::getInstance()->GetString("menu", "buy", "Max")
                                 : buyAmountLabel(amount);
    label->setString(fillText(TextManager::getInstance()->GetString("menu", "buy", "reach"),
                              {name, plan.from, plan.to}));
    TextManager::getInstance()->ChangeFont(label, TextManager::getInstance()->GetCurrentFont());
    label->setColor(plan.affordable ? kCanPayColour : kCannotPayColour);
    label->setVisible(true);
}
