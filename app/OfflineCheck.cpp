// SPDX-License-Identifier: MIT
// The check for time away, at start and on every return to the foreground.
#include <string>

#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/OfflineEarning.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

// Works out the coins earned while away and shows them in a popup if there are any; a gain of zero
// shows and logs nothing.
void GameScene::checkOfflineEarning() {
    DataManager& data = *DataManager::getInstance();
    const int seconds = data.GetOfflineEarningTime();
    const BigInteger perSecond = GoldBoxManager::getInstance()->GetCoinGainPerSecond();
    const BigInteger amount = GetOfflineEarningAmount(perSecond, seconds);
    eng::logInfo("offline", seconds, " s away at ", perSecond, " a second: ", amount, " coins");
    if (amount > 0) {
        PopupDialog* popup = PopupDialog::create(popuptype::popup_offline);
        popup->setPosition(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f);
        MenuManager::getInstance()->AddPopupDialog(popup);
        addChild(popup);
        popup->AddOfflineInfo(amount, seconds);
        // Whole hours, rounded down: 7199 seconds are logged as 1.
        const int hours = seconds / 3600;
        Analytics::get().logEvent("offline earning", "offline earned",
                                  "offline earn by " + std::to_string(hours) + " hours", hours);
    }
    // Depends on the time away alone, so the rental list is shuffled even when no coins were
    // earned.
    if (seconds > kOfflineMinSeconds) RentalManager::getInstance()->shuffleCategoryList();
    // Done last and on every check, after the time away has been read above.
    data.SaveLastPlayTimeData();
}
