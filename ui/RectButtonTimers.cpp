// SPDX-License-Identifier: MIT
// The buff icons' remaining time.
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "ui/RectButton.h"
#include "ui/TimerText.h"

eng::Label* RectButton::buffText() const {
    if (type_ != buttontype::btn_item_buff && type_ != buttontype::btn_buff) return nullptr;
    return labelByTag(kBuffTimeTag);
}

void RectButton::updateBuffIcon(float) {
    RefreshBuffText();
}

void RectButton::RefreshBuffText() {
    eng::Label* text = buffText();
    if (!text) return;
    const DataManager& data = *DataManager::getInstance();
    text->setString(
        BuffTimerText(data.GetBuffRemainTime(index_), IsUnlimitedBuff(data.GetBuffType(index_))));
}
