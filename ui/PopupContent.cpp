// SPDX-License-Identifier: MIT
// What each kind of popup holds: its buttons, picture and text, in the order they are made.

#include <algorithm>

#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "state/SaveKeys.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"

namespace {

// Fills a newly built popup according to its kind: addContent sets the panel's opacity and calls
// helpers that make buttons, a picture and a text. It runs as the last step of initDialog and
// relies on the kind and size stored there. Positions are measured from the popup's centre. The
// three helpers that create nodes all finish with showWithDelay, so content stays hidden while the
// box opens. Buttons also enter buttons_, the list the touch handlers walk.
constexpr eng::Color3B kOkColour{230, 0, 0};
constexpr eng::Color3B kOkEdgeColour{255, 50, 50};
constexpr eng::Color3B kCancelColour{38, 43, 68};

TextManager& texts() {
    return *TextManager::getInstance();
}

std::string alert(std::string_view key) {
    return texts().GetString("menu", "alert", key);
}

/// A saved time in local time through the "Cloud Time" format; empty for none, or for a time no
/// clock shows (the cloud's answer is outside input).
std::string savedTimeText(double seconds) {
    // Written as a negated comparison so that NaN is refused too; a plain "seconds <= 0.0" would
    // let it through to the calendar conversion.
    if (!(seconds > 0.0) || seconds > savekey::kLatestTime) return {};
    const eng::CalendarTime t = eng::Clock::localTimeAt(seconds);
    return fillText(alert("Cloud Time"), {t.year, t.month, t.day, t.hour, t.minute, t.second});
}

}  // namespace

void PopupDialog::addContent() {
    const float h = height_;
    const eng::Vec2 upper{10.f, h / 3.f - 42.f};
    switch (kind_) {
        case popuptype::popup_buff:
            // Dark enough that its texts read over the brightest sky.
            setBgOpacity(200);
            runAction(eng::Sequence::create({eng::DelayTime::create(kBuffShowSeconds),
                                             eng::FadeOut::create(kBuffFadeSeconds),
                                             eng::CallFunc::create([this] { closeSelf(); })}));
            break;
        case popuptype::popup_offline:
            setBgOpacity(180);
            addOkButton();
            addPicture("quest_145.png", {0.f, h / 5.f}, 50.f);
            break;
        case popuptype::popup_cloud_save:
            setBgOpacity(220);
            addOkCancelButtons();
            addPicture("icon_upload.png", upper, 40.f);
            addAlertText(cloudText("Cloud Save"), 0.83f, {0.f, -10.f});
            break;
        case popuptype::popup_cloud_load:
            setBgOpacity(220);
            addOkCancelButtons();
            addPicture("icon_download.png", upper, 40.f);
            addAlertText(cloudText("Cloud Load"), 0.83f, {0.f, -10.f});
            break;
        case popuptype::popup_no_cloud_data:
            setBgOpacity(220);
            addPicture("icon_download.png", upper, 40.f);
            addOkButton();
            addAlertText(alert("No Cloud Data"), 0.86f, {0.f, -10.f});
            break;
        case popuptype::popup_save_done:
            addPicture("icon_check.png", upper, 20.f);
            setBgOpacity(220);
            addOkButton();
            break;
        case popuptype::popup_rebirth:
            addOkCancelButtons();
            addAlertText(rebirthMessage(), 0.8f, {0.f, -50.f});
            addPicture("skill_168.png", upper, 50.f);
            break;
        case popuptype::popup_rebirth_sure:
            addPicture("skill_168.png", upper, 50.f);
            addOkCancelButtons();
            break;
        case popuptype::popup_really_exit:
            setBgOpacity(200);
            addOkCancelButtons();
            // Our berry is taller than the picture this layout was made for: its foot stays
            // clear of the text below.
            addPicture("food_1.png", {10.f, h / 3.f - 60.f}, 40.f, 40.f);
            addAlertText(alert("Really Exit?"), 0.86f, {0.f, -10.f});
            break;
        case popuptype::popup_review:
            setBgOpacity(200);
            addOkCancelButtons();
            addPicture("icon_rate.png", {10.f, h / 3.f - 25.f}, 40.f);
            addAlertText(alert("Please Review"), 0.86f, {0.f, -10.f});
            break;
    }
}

// Shared by OK and Cancel. The tag is what OnTouchEnd later uses to choose the action, so a button
// with another tag would take a tap and do nothing.
RectButton* PopupDialog::addButton(int tag, eng::Color3B colour, eng::Vec2 position, float width,
                                   std::string_view titleKey, std::uint8_t opacity) {
    RectButton* button = RectButton::create(buttontype::btn_plain, colour.r, colour.g, colour.b);
    button->setPosition(position);
    // These are raw scale factors of the one-pixel image, not the design units of width_ and
    // height_, so the two cannot be compared directly.
    button->SetSize(width, 500.f);
    button->SetTitle(texts().GetString("generic", "generic", titleKey), eng::Color3B::white());
    button->SetBgOpacity(opacity);
    addChild(button, button->getLocalZOrder(), tag);
    buttons_.push_back(button);
    // Fading works on the button node and cascades to its children, so the edge and background
    // keep the opacities given by SetBgOpacity above.
    showWithDelay(button, kContentDelay);
    return button;
}

void PopupDialog::addOkButton() {
    RectButton* ok =
        addButton(kOkTag, kOkColour, {0.f, -height_ * 0.5f + 100.f}, 2200.f, "Ok", 180);
    // Replaces the edge that create derived from the background, (255, 70, 70) for this red. The
    // tint takes 0.4 s and is over before the button begins to appear at 0.6 s.
    ok->SetEdgeColor(kOkEdgeColour.r, kOkEdgeColour.g, kOkEdgeColour.b);
}

void PopupDialog::addOkCancelButtons() {
    const float y = -height_ * 0.5f + 100.f;
    // Each button sits at a quarter of the width from the centre, moved 5 inwards: in a box 600
    // wide the centres are at 145 and -145.
    RectButton* ok = addButton(kOkTag, kOkColour, {width_ * 0.25f - 5.f, y}, 1000.f, "Ok", 120);
    ok->SetEdgeColor(kOkEdgeColour.r, kOkEdgeColour.g, kOkEdgeColour.b);
    addButton(kCancelTag, kCancelColour, {-width_ * 0.25f + 5.f, y}, 1000.f, "Cancel", 120);
}

void PopupDialog::addPicture(std::string_view image, eng::Vec2 position, float scale,
                             std::optional<float> lowestEdge) {
    eng::Sprite* picture = createPixelSprite(image);
    picture->setPosition(position);
    const float height = picture->getContentSize().height;
    // Half the scaled height may not exceed the distance from the centre down to lowestEdge. With
    // the centre at 153.3 and the edge at 40, a picture 16 high is limited to 2 * 113.3 / 16,
    // about 14.2, even if 40 was asked for. The position must lie above lowestEdge, or the scale
    // would not be positive. A picture without height keeps its scale, which avoids dividing by
    // zero.
    if (lowestEdge && height > 0.f)
        scale = std::min(scale, 2.f * (position.y - *lowestEdge) / height);
    picture->setScale(scale);
    addChild(picture);
    showWithDelay(picture, kContentDelay);
}

void PopupDialog::addAlertText(std::string_view text, float lineWidthShare, eng::Vec2 position) {
    eng::LabelDef def;
    def.text = text;
    def.font = texts().GetCurrentFont();
    def.size = TextManager::LegibleSize(26.f, def.font);
    def.maxLineWidth = lineWidthShare * width_;
    eng::Label* label = eng::Label::create(def);
    label->setPosition(position);
    addChild(label);
    showWithDelay(label, kContentDelay);
}

// Starts with the question itself and appends a block, heading and time, for each time that can be
// shown. A missing or refused time drops its heading as well, so no heading stands alone.
std::string PopupDialog::cloudText(std::string_view key) const {
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    std::string text = alert(key);
    const std::string cloud = savedTimeText(store.getDouble(savekey::kCloudSaveTime, 0.0));
    if (!cloud.empty()) text += "\n\n" + alert("Last Save Time") + "\n" + cloud;
    // Beside the cloud copy's time, the time of the save a load would replace: a player does not
    // overwrite newer progress by accident.
    if (kind_ == popuptype::popup_cloud_load) {
        const std::string local = savedTimeText(store.getDouble(savekey::kLastPlayTime, 0.0));
        if (!local.empty()) text += "\n\n" + alert("Device Play Time") + "\n" + local;
    }
    return text;
}

std::string PopupDialog::rebirthMessage() const {
    auto line = [](std::string_view key) { return texts().GetString("generic", "generic", key); };
    // Only the third line goes through fillText, with 300 as its value; the numbering and blank
    // lines are added here and are not part of the translated texts.
    return "1. " + line("rebirth message 1") + "\n\n2. " + line("rebirth message 2") + "\n\n3. " +
           fillText(line("rebirth message 3"), {300});
}
