// SPDX-License-Identifier: MIT
// The buff icons' remaining time.
#include "core/TextManager.h"
#include "core/TimeText.h"
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "ui/RectButton.h"

// Gives nullptr for every other kind of button, so RefreshBuffText can be called on any of them.
eng::Label* RectButton::buffText() const {
    if (type_ != buttontype::btn_item_buff && type_ != buttontype::btn_buff) return nullptr;
    return labelByTag(kBuffTimeTag);
}

// The frame time is not needed, because the remaining time is read afresh from DataManager instead
// of being counted down here.
void RectButton::updateBuffIcon(float) {
    RefreshBuffText();
}

void RectButton::RefreshBuffText() {
    eng::Label* text = buffText();
    if (!text) return;
    const DataManager& data = *DataManager::getInstance();
    const std::string time =
        BuffTimerText(data.GetBuffRemainTime(index_), IsUnlimitedBuff(data.GetBuffType(index_)));
    // The pixel font for the digits; "∞" only the language's font has.
    const TextManager& texts = *TextManager::getInstance();
    const std::string font = texts.GetFontFor(time);
    text->setFont(font);
    text->setFontSize(TextManager::LegibleSize(text->getFontSize(), font));
    text->setString(time);
}
