// SPDX-License-Identifier: MIT
// What a tap on each menu's rows does, and keeping the rows' prices and looks current.
#include <optional>

#include "core/FillText.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/host/Host.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScrollView.h"
#include "platform/GameService.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "ui/BackgroundOptions.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"
#include "ui/WebPages.h"

namespace {

constexpr int kRebirthRow = 5;
// The rebirth row is paid with the day: it acts from this day on.
constexpr int kRebirthDay = 101;
constexpr float kGoldBoxStep = 230.f;  // design units from one gold box row to the next
// Where a row's buy-amount line sits, in design units in the row: above the name of an upgrade
// row, above a box's level.
constexpr float kUpgradePlanY = 48.f;
constexpr float kGoldBoxPlanY = 60.f;

bool signedIn() {
    const GameService& service = GameService::get();
    return service.isConnected() && service.isSignedIn();
}

// One of the two mute choices set: shown on its row and saved.
void keepMuted(bool muted, RectButton* row, const char* key) {
    // The row may be null, as when the option list holds no such row; the choice is stored all the
    // same. Flushing is left to the caller, so two choices can share one write.
    if (row) row->MakeMuteBtn(muted);
    eng::SettingsStore::shared().setBool(key, muted);
}

// One of the two mute choices turned over and saved at once. Returns the new choice.
bool turnedOver(bool muted, RectButton* row, const char* key) {
    // Takes the present state and stores its opposite: false is saved and returned as true. The
    // sound itself does not change until the caller hands the result to the SoundManager.
    keepMuted(!muted, row, key);
    eng::SettingsStore::shared().flush();
    return !muted;
}

}  // namespace

void MenuManager::Update(float dt) {
    // Only adds up time here. RefreshPurchaseItems() compares it with kRefreshSeconds and sets it
    // back to zero.
    refreshTimer_ += dt;
    // The bars are seen only in the gold box menu, which brings them up to date as it opens;
    // their countdown texts are the dearest thing in the frame to keep redrawing unseen.
    if (currentMenu_ == menu_goldbox)
        for (RectButton* bar : elements_[kGoldBoxBarList]) bar->Update(dt);
    updateHeldGoldBox(dt);
    updateSnow();
}

void MenuManager::onButtonTapped(buttontype type, int index) {
    SoundManager::getInstance()->PlayButtonTap();
    switch (currentMenu_) {
        case menu_daddy:
            if (index == kRebirthRow) {
                openMenuPopup(popuptype::popup_rebirth);
                return;
            }
            DataManager::getInstance()->BuyDaddyLevels(static_cast<daddy_button_type>(index),
                                                       GetBuyAmount(menu_daddy));
            RefreshPurchaseItems(menu_daddy, -1);
            return;
        case menu_rental:
            selectedRentalItem_ =
                RentalManager::getInstance()->GetRentalItemIndexFromPosition(index + 1);
            RentalManager::getInstance()->Reward(selectedRentalItem_);
            CloseMenu();
            return;
        case menu_goldbox:
            onGoldBoxBuy(index, GetBuyAmount(menu_goldbox));
            return;
        case menu_cubeshop:
            if (type == buttontype::btn_cube)
                CubeShopManager::getInstance()->RewardCubeItem(static_cast<cubeshopitem>(index));
            return;
        case menu_friend:
            DataManager::getInstance()->BuyFriendLevels(static_cast<friendtype>(index),
                                                        GetBuyAmount(menu_friend));
            RefreshPurchaseItems(menu_friend, -1);
            return;
        case menu_option:
            onOptionTapped(index);
            return;
        case menu_language:
            eng::SettingsStore::shared().setInt(savekey::kLanguage, index);
            eng::SettingsStore::shared().flush();
            TextManager::getInstance()->SetLanguage(index);
            CloseMenu();
            openMenu(menu_language);
            return;
        case menu_none:
            return;
    }
}

void MenuManager::TurnAllSoundOver() {
    SoundManager& sound = *SoundManager::getInstance();
    // Both off, unless both are off already: then both on.
    const bool muted = !(sound.IsMusicMuted() && sound.IsEffectsMuted());
    RectButton* rows[3] = {};
    for (RectButton* row : elements_[menu_option])
        if (row->getIndex() == 1 || row->getIndex() == 2) rows[row->getIndex()] = row;
    keepMuted(muted, rows[1], savekey::kBgmMute);
    keepMuted(muted, rows[2], savekey::kSfxMute);
    eng::SettingsStore::shared().flush();
    sound.SetMusicMuted(muted);
    sound.SetEffectsMuted(muted);
}

void MenuManager::onOptionTapped(int option) {
    SoundManager& sound = *SoundManager::getInstance();
    eng::SettingsStore& store = eng::SettingsStore::shared();
    RectButton* button = getButtonByIndex(option);
    switch (option) {
        case 0: {
            const std::string address =
                specialOption_ == 0 ? webpage::moreGames() : webpage::rating();
            if (!address.empty()) eng::host::openURL(address);
            break;
        }
        case 1:
            sound.SetMusicMuted(turnedOver(sound.IsMusicMuted(), button, savekey::kBgmMute));
            break;
        case 2:
            sound.SetEffectsMuted(turnedOver(sound.IsEffectsMuted(), button, savekey::kSfxMute));
            break;
        case 3:
            openMenuPopup(popuptype::popup_cloud_save);
            break;
        case 4:
            openMenuPopup(store.getDouble(savekey::kCloudSaveTime, 0.0) > 0.0
                              ? popuptype::popup_cloud_load
                              : popuptype::popup_no_cloud_data);
            break;
        case 5:
            CloseMenu();
            openMenu(menu_language);
            break;
        case 6:
            GameService::get().showAchievements();
            break;
        case 7:
            GameService::get().showLeaderboard("Max Day");
            break;
        case kMenuOptionNotation:
            ChangeNotation();
            break;
        case kMenuOptionStatistics:
            openMenuPopup(popuptype::popup_statistics);
            break;
        case kMuteInBackgroundOption:
        case kPauseInBackgroundOption: {
            const bool on = !(option == kMuteInBackgroundOption ? IsMutedInBackground()
                                                                : IsPausedInBackground());
            SetBackgroundOption(option, on);
            if (button) button->MakeMuteBtn(!on);
            break;
        }
        default:
            break;
    }
}

void MenuManager::onGoldBoxBuy(int index, BuyAmount amount) {
    GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    const int count = boxes.GetCurrentItemCount();
    boxes.BuyLevels(index, amount);
    if (boxes.GetCurrentItemCount() != count)
        refreshGoldBoxItems();
    else
        RefreshPurchaseItems(menu_goldbox, -1);
}

void MenuManager::updateHeldGoldBox(float dt) {
    if (!heldGoldBox_ || heldBoughtMax_) return;
    const eng::ScrollView* list = getCurrentScrollView();
    // Scrolling the list is not holding a row.
    if (!heldGoldBox_->isPressed() || (list && list->isDragging())) {
        heldGoldBox_ = nullptr;
        return;
    }
    heldSeconds_ += dt;
    if (heldSeconds_ < kBuyMaxHoldSeconds) return;
    heldBoughtMax_ = true;
    if (!mayAct(*heldGoldBox_)) return;
    SoundManager::getInstance()->PlayButtonTap();
    heldGoldBox_->tapEffect();
    onGoldBoxBuy(heldGoldBox_->getIndex(), BuyAmount::max);
}

void MenuManager::RefreshPurchaseItems(_menu menu, int index) {
    if (menuOn_) refreshCounters();
    if (menu == menu_none) {
        if (refreshTimer_ < kRefreshSeconds || !menuOn_) return;
        menu = currentMenu_;
    }
    refreshTimer_ = 0.f;
    const int at = static_cast<int>(menu);
    if (at < 0 || at >= kListCount) return;
    const DataManager& data = *DataManager::getInstance();
    for (RectButton* row : elements_[static_cast<std::size_t>(at)]) {
        const int i = row->getIndex();
        if (index != -1 && i != index) continue;
        bool priced = true;
        std::optional<PurchasePlan> plan;
        BuyAmount planned = BuyAmount::one;
        float planY = kUpgradePlanY;
        switch (row->getType()) {
            case buttontype::btn_daddy: {
                const auto which = static_cast<daddy_button_type>(i);
                if (i == kRebirthRow) {
                    row->SetPurchaseValue(paytype::pay_day, kRebirthDay);
                } else if (data.GetDaddyPayType(which) == paytype::pay_none) {
                    row->RefreshDisplayInfo();
                    priced = false;
                } else {
                    const BuyAmount amount = GetBuyAmount(menu_daddy);
                    plan = data.PlanDaddyLevels(which, amount);
                    row->SetPurchaseValue(data.GetDaddyPayType(which), plan->cost);
                    planned = amount;
                }
                break;
            }
            case buttontype::btn_goldbox:
                if (i < 0) {
                    priced = false;
                    break;
                }
                planned = GetBuyAmount(menu_goldbox);
                plan = GoldBoxManager::getInstance()->PlanLevels(i, planned);
                row->SetPurchaseValue(paytype::pay_coin, plan->cost);
                planY = kGoldBoxPlanY;
                break;
            case buttontype::btn_rental:
                row->SetPurchaseValue(paytype::pay_video, 0);
                break;
            case buttontype::btn_option:
                if (menu == menu_option && (i == 3 || i == 4 || i == 6 || i == 7))
                    row->DisableBtn(!signedIn());
                priced = false;
                break;
            case buttontype::btn_friend:
                planned = GetBuyAmount(menu_friend);
                plan = data.PlanFriendLevels(static_cast<friendtype>(i), planned);
                row->SetPurchaseValue(paytype::pay_cube, plan->cost);
                break;
            case buttontype::btn_cube:
                row->SetPurchaseValue(
                    paytype::pay_cube,
                    CubeShopManager::getInstance()->GetCubeItemPrice(static_cast<cubeshopitem>(i)));
                break;
            default:
                priced = false;
                break;
        }
        if (!priced) continue;
        row->CheckCanAfford();
        row->RefreshDisplayInfo();
        if (plan) showPurchasePlan(row, planned, *plan, planY);
    }
}

void MenuManager::refreshGoldBoxItems() {
    if (currentMenu_ != menu_goldbox) return;
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    const int count = boxes.GetCurrentItemCount();
    eng::ScrollView* list = lists_[menu_goldbox];
    // Four boxes need 4 * 230 + 20 = 940. The height is read back below, so the rows hang from the
    // top of the size the list really took.
    list->setInnerContainerSize({width_, static_cast<float>(count) * kGoldBoxStep + 20.f});
    const float inner = list->getInnerContainerSize().height;
    for (RectButton* row : elements_[menu_goldbox]) {
        const int i = row->getIndex();
        const bool offered = i >= 0 && i < count;
        // Rows not on offer are hidden and stay in the list, ready to show when the count grows.
        row->setVisible(offered);
        if (!offered) continue;
        // Height is counted from the bottom, so later rows get smaller values: with 940 the first
        // stands at 805 and the second at 575.
        row->setPosition(170.f, inner - 135.f - static_cast<float>(i) * kGoldBoxStep);
        if (eng::Node* line = row->getChildByTag(tag_line)) line->setPositionY(-110.f);
        if (eng::Node* bar = row->getChildByTag(tag_goldbox_bar)) bar->setPosition(125.f, -71.f);
    }
    list->jumpToTop();
    // A step of 0 brings the bars up to date without advancing time. Update() skips them while
    // another menu is open.
    for (RectButton* bar : elements_[kGoldBoxBarList]) bar->Update(0.f);

    const int speed =
        DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::goldbox_speed);
    // The buff is a percentage on top of normal speed: 50 gives 150 / 100.0 = 1.5, shown as x 1.5.
    // Without a buff the text is hidden.
    const double factor = (speed + 100) / 100.0;
    if (speed < 1 || factor <= 1.0) {
        speedUpText_->setVisible(false);
    } else {
        speedUpText_->setString(fillText("speed up x %.01f", {factor}));
        speedUpText_->setVisible(true);
    }
    RefreshPurchaseItems(menu_goldbox, -1);
}

// Asking changes the answer, because the row that is found gets marked as seen. It stops at the
// first one, so further new rows are left for later calls.
bool MenuManager::AnyNewItems(_menu menu) {
    if (menu != menu_daddy && menu != menu_goldbox) return false;
    const int nextBox = GoldBoxManager::getInstance()->GetLatestBoxIndex() + 1;
    for (RectButton* row : elements_[static_cast<std::size_t>(menu)]) {
        // In the gold box menu only the box after the latest one counts, and only at level 0: if
        // the latest is 3, row 4 alone is looked at.
        if (menu == menu_goldbox &&
            (row->getIndex() != nextBox ||
             GoldBoxManager::getInstance()->GetGoldBoxLevel(row->getIndex()) != 0))
            continue;
        if (!row->IsNewItem()) continue;
        // Once reported, the row counts as seen.
        row->CheckCanAfford();
        return true;
    }
    return false;
}
