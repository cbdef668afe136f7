// SPDX-License-Identifier: MIT
#pragma once
// The game's one dialog box: a dark panel in a riveted pixel-art rim that flickers open like an old
// screen, holds a picture, a text and up to two buttons, and does one thing per kind when its OK
// is tapped. Its creator places it, registers it with the menus (which close any other popup
// first) and adds it to the scene; the menus hand it the touches.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "state/BuffTypes.h"
#include "state/PopupType.h"

class RectButton;

class PopupDialog : public eng::Node {
  public:
    static constexpr int kPanelTag = 28;
    static constexpr int kOkTag = 29;
    static constexpr int kCancelTag = 30;
    static constexpr int kPopupZ = 210;
    /// Content fades in this long (seconds) after the opening animation starts.
    static constexpr float kContentDelay = 0.6f;
    /// The offline popup is this much taller than it first was, to say how long the player was
    /// away; it grows upward (its creator raises it by half), so its OK stays where it was.
    static constexpr float kOfflineGrowth = 160.f;
    /// The buff information waits this long, then fades out over kBuffFadeSeconds.
    static constexpr float kBuffShowSeconds = 3.6f;
    static constexpr float kBuffFadeSeconds = 0.7f;
    static constexpr float kCloseFadeSeconds = 0.14f;

    /// A popup of that kind, built and opening; any kind outside 1..11 is an empty 0 x 0 popup.
    static PopupDialog* create(popuptype kind);

    popuptype getKind() const { return kind_; }
    /// Every kind but the buff information holds the touches of everything below it.
    bool isModal() const { return modal_; }
    const std::vector<RectButton*>& getButtons() const { return buttons_; }

    /// Fades out, then tells the menus ("PopupCloseEvent"), which remove it.
    void closeSelf();
    /// The node starts transparent and fades in over 0.1 s after `delay` seconds.
    static void showWithDelay(eng::Node* node, float delay);
    /// The panel hides what lies behind it as a dark panel of `opacity` over a light frame
    /// 20 less would.
    void setBgOpacity(std::uint8_t opacity);
    /// A text of the creator's (the save-done and rebirth-sure texts).
    void AddCustomText(std::string_view text);

    /// The offline popup's text; the amount and the time away are kept for the payout.
    void AddOfflineInfo(const BigInteger& amount, int seconds);
    /// The same, saying how long the player was really away (more than `seconds` once capped).
    void AddOfflineInfo(const BigInteger& amount, int seconds, double awaySeconds);
    const BigInteger& getOfflineAmount() const { return offlineAmount_; }
    int getOfflineSeconds() const { return offlineSeconds_; }
    /// The cloud conflict's two saves: the cloud copy (a save object as the service sent it)
    /// and this device's; Keep Mine then replaces that copy, kept in the backups first.
    void AddCloudConflict(const std::string& cloudCopy);
    /// The buff information popup's icon, title and effect lines.
    void AddBuffInfo(const buffdata& buff);

    /// Touches from the menus. Began and moved: true when a button took the touch; ended: true
    /// when a button was tapped (and its action done).
    bool OnTouchBegan(const eng::Touch& touch);
    bool OnTouchMove(const eng::Touch& touch);
    bool OnTouchEnd(const eng::Touch& touch);

  private:
    void initDialog(popuptype kind);
    void runOpening();
    void addContent();
    void addOkButton();
    void addOkCancelButtons(std::string_view ok = "Ok", std::string_view cancel = "Cancel");
    RectButton* addButton(int tag, eng::Color3B colour, eng::Vec2 position, float width,
                          std::string_view titleKey, std::uint8_t opacity);
    /// A picture centred at `position`; with `lowestEdge` it is made smaller when its lower edge
    /// would reach below that height.
    void addPicture(std::string_view image, eng::Vec2 position, float scale,
                    std::optional<float> lowestEdge = std::nullopt);
    void addAlertText(std::string_view text, float lineWidthShare, eng::Vec2 position);
    std::string cloudText(std::string_view key) const;
    std::string rebirthMessage() const;
    /// The statistics page: a title, each figure beside its name, and since when they count.
    void addStatistics();
    /// What the kind's OK does.
    void onOk();
    /// What the Cancel of a kind does besides closing it (Keep Mine of the cloud conflict).
    void onCancel();
    /// The offline coins shower out of the popup, worth exactly the amount shown.
    void payOfflineEarning();

    popuptype kind_ = popuptype::popup_buff;
    bool modal_ = true;
    float width_ = 0.f;
    float height_ = 0.f;
    /// The one-pixel image's scale for one design unit.
    float unitX_ = 1.f;
    float unitY_ = 1.f;
    std::vector<RectButton*> buttons_;
    BigInteger offlineAmount_;
    int offlineSeconds_ = 0;
    /// The cloud copy the conflict shows, as the game's save document.
    std::string cloudDocument_;
};
