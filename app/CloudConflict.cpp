// SPDX-License-Identifier: MIT
// The cloud question with both saves: shown when the game service finds that another device
// saved since, and only once the player is not answering another question.
#include "app/GameScene.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

void GameScene::showPendingCloudConflict() {
    if (pendingCloudConflict_.empty()) return;
    MenuManager* menus = MenuManager::getInstance();
    if (menus->IsModalPopupOn()) return;
    PopupDialog* popup = PopupDialog::create(popuptype::popup_cloud_conflict);
    popup->setPosition(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f);
    menus->AddPopupDialog(popup);
    addChild(popup);
    popup->AddCloudConflict(pendingCloudConflict_);
    pendingCloudConflict_.clear();
}
