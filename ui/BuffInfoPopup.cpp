// SPDX-License-Identifier: MIT
#include "ui/BuffInfoPopup.h"

#include "core/SceneStage.h"
#include "state/SoundManager.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "world/DayManager.h"

void showBuffInfoPopup(SceneStage& scene, const buffdata& buff) {
    const float side = IsItemTypeBuff(buff.type) ? 205.f : -205.f;
    PopupDialog* popup = PopupDialog::create(popuptype::popup_buff);
    popup->setAnchorPoint({0.f, 0.5f});
    popup->setPosition(scene.getVisibleWidth() * 0.5f + side,
                       565.f - DayManager::getInstance()->GetHeightTuningValue());
    MenuManager::getInstance()->AddPopupDialog(popup);
    scene.addChild(popup);
    popup->AddBuffInfo(buff);
    SoundManager::getInstance()->PlayInfo();
}
