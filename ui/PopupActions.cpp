// SPDX-License-Identifier: MIT
// What the OK of each kind of popup does, and the offline popup's amount and payout.
#include <utility>

#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "platform/GameService.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/OfflineEarning.h"
#include "state/SaveBackups.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/WebPages.h"

void PopupDialog::onOk() {
    switch (kind_) {
        case popuptype::popup_buff:
            break;
        case popuptype::popup_offline:
            payOfflineEarning();
            break;
        case popuptype::popup_cloud_save:
            DataManager::getInstance()->SaveAllData();
            DataManager::getInstance()->CloudSave();
            MenuManager::getInstance()->OnCloudDataSave();
            break;
        case popuptype::popup_cloud_load:
            DataManager::getInstance()->CloudLoad();
            MenuManager::getInstance()->CloseMenu();
            break;
        case popuptype::popup_no_cloud_data:
        case popuptype::popup_save_done:
        case popuptype::popup_statistics:
            closeSelf();
            break;
        case popuptype::popup_rebirth:
            MenuManager::getInstance()->OnRebirthOk();
            break;
        case popuptype::popup_rebirth_sure:
            MenuManager::getInstance()->CloseMenu();
            gameevent::dispatch(gameevent::kRebirth);
            break;
        case popuptype::popup_really_exit:
            // Everything else is saved as it changes; the flush makes sure the last change is on
            // disk before the window closes.
            DataManager::getInstance()->SaveChangedStatsData();
            eng::SettingsStore::shared().flush();
            eng::logInfo("popup", "the player chose to quit");
            eng::Director::instance().end();
            break;
        case popuptype::popup_cloud_conflict:
            // The save on this device goes to the backups as the copy is loaded.
            DataManager::getInstance()->CloudLoad();
            MenuManager::getInstance()->CloseMenu();
            closeSelf();
            break;
        case popuptype::popup_review: {
            const std::string address = webpage::review();
            if (address.empty())
                closeSelf();
            else
                eng::host::openURL(address);
            break;
        }
    }
}

void PopupDialog::onCancel() {
    if (kind_ != popuptype::popup_cloud_conflict || cloudDocument_.empty()) return;
    // The cloud copy loses: it is kept before this device's save replaces it.
    if (BackupCloudCopy(cloudDocument_).empty()) return;
    GameService::get().replaceCloudCopy();
    DataManager::getInstance()->SaveAllData();
    DataManager::getInstance()->CloudSave();
}

void PopupDialog::AddOfflineInfo(const BigInteger& amount, int seconds) {
    AddOfflineInfo(amount, seconds, seconds);
}

void PopupDialog::AddOfflineInfo(const BigInteger& amount, int seconds, double awaySeconds) {
    addAlertText(GetOfflineEarningText(amount) + "\n\n" + GetOfflineAwayText(awaySeconds, seconds),
                 0.8f, {0.f, -50.f});
    offlineAmount_ = amount;
    offlineSeconds_ = seconds;
}

void PopupDialog::payOfflineEarning() {
    const SceneStage* scene = MenuManager::getInstance()->getScene();
    // Only the popup the scene shows pays; one taken off the scene pays nothing.
    if (!scene || getParent() != scene) return;
    // A second tap while it fades out pays nothing more.
    const BigInteger amount = std::exchange(offlineAmount_, BigInteger(0));
    if (amount.isZero()) return;
    OfflinePayout payout{amount, offlineSeconds_, getPosition()};
    gameevent::dispatch(gameevent::kOfflinePayout, payout);
    closeSelf();
}
