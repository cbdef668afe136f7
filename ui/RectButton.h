// SPDX-License-Identifier: MIT
#pragma once
// The one button widget of the game: a face drawn from the one-pixel image with a lighter edge
// under a pixel-art rim, a pressed look (a darker face in a sunken rim, its caption and picture
// lowered) and a flash on tap, an optional title or picture, and for shop rows a price bar that
// darkens the row while it cannot be paid. The same widget is the gold box timer bar and the
// HUD's buff icons. Sizes are scale factors of "onepixel.png"; positions of children are in the
// button's own space, (0, 0) at its centre.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/BigInteger.h"
#include "engine/base/Types.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "rewards/GoldBoxManager.h"
#include "ui/RectButtonTypes.h"

namespace eng {
class Label;
class NineSlice;
class Sprite;
}  // namespace eng

class RectButton : public eng::Node {
  public:
    /// Children found again by tag. The button adds edge to buff text and the picture itself; the
    /// menus add the row texts and the button only updates them.
    enum ChildTag : int {
        kEdgeTag = 16,
        kBackgroundTag = 17,
        kPriceBarTag = 18,
        kPriceTextTag = 20,
        kPayIconTag = 21,
        kNewTextTag = 23,
        kTitleTag = 24,
        kGoldBoxTimerTag = 26,
        kBuffTimeTag = 41,
        kPictureTag = 45,
        kGoldBoxLevelTag = 53,
        kGoldBoxRewardTag = 54,
        kGoldBoxBarTag = 55,
        kDaddyNameTag = 56,
        kDaddyDescTag = 57,
        kFriendNameTag = 58,
        kFriendDescTag = 59,
        kRentalEffect1Tag = 60,
        kRentalEffect2Tag = 61,
        kRentalNameTag = 62,
        kRentalTimeTag = 63,
        kCubeNameTag = 64,
        kCubeDescTag = 65,
    };
    /// Action tags of the price bar's two looks, so a running look is not restarted.
    static constexpr int kAffordableActionTag = 34;
    static constexpr int kUnaffordableActionTag = 35;
    static constexpr int kButtonZ = 150;
    /// The edge is this much larger than the background in each direction (design units).
    static constexpr float kEdgeMargin = 15.f;

    /// A new button, or nullptr.
    static RectButton* create(buttontype type, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    /// A new gold box timer bar `width` long at 100 %.
    static RectButton* createGoldBoxProgress(int index, float width, float height);

    RectButton();

    // --- Look
    // -------------------------------------------------------------------------------------
    void SetSize(float size);
    void SetSize(float width, float height);
    /// Tints the edge to the colour over 0.4 s.
    void SetEdgeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    /// Background (r, g, b), edge each channel + 70 (at most 255), both at once.
    void SetBgColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    /// Edge 20 more transparent than the background.
    void SetBgOpacity(std::uint8_t opacity);
    /// A caption in the current font at size 25 (tag 24).
    void SetTitle(std::string_view text, eng::Color3B colour);
    /// A caption of any size at `position` (tag 24); an empty `font` takes the current font.
    void SetOptionText(std::string_view text, float size, eng::Color3B colour, eng::Vec2 position,
                       std::string_view font);
    /// A pixel-art picture (tag 45).
    void SetSprite(std::string_view file, float scale, eng::Vec2 position);
    /// Needs a title and a picture: a muted button is dim and a little smaller.
    void MakeMuteBtn(bool muted);
    void DisableBtn(bool disabled);

    // --- Price
    // ------------------------------------------------------------------------------------
    /// Shows the price and what it is paid in; the row counts as affordable until checked.
    void SetPurchaseValue(paytype pay, const BigInteger& price);
    /// Brightens or darkens the row for the balance it is paid from.
    void CheckCanAfford();
    /// The texts of the row by type (names, descriptions, the video and rebirth captions).
    void RefreshDisplayInfo();
    /// True when the row has just become affordable and its look has not caught up yet.
    bool IsNewItem() const;
    /// A "NEW" mark rising at the top right corner, then fading away.
    void ShowNewText();
    bool isMaxLevelReached() const;

    // --- Touch
    // ------------------------------------------------------------------------------------
    /// Whether `point` (in the parent's space) is on the button.
    bool CheckTap(eng::Vec2 point) const;
    /// `offset` is added to the touch's locations (a list's scroll; zero for fixed buttons).
    bool CheckTapBegin(const eng::Touch& touch, eng::Vec2 offset);
    /// True when the touch slid off: the press ends without a tap.
    bool CheckTapMove(const eng::Touch& touch, eng::Vec2 offset);
    /// True for a confirmed tap, on which the caller acts.
    bool CheckTapEnd(const eng::Touch& touch, eng::Vec2 offset);
    void PressBegin();
    void PressEnd(bool cancelled);
    /// An orange flash growing from the button, in its parent.
    void tapEffect();

    // --- Timers
    // -----------------------------------------------------------------------------------
    /// The gold box bar each frame (the gold box menu calls it), from the box's timer.
    void Update(float dt);
    /// The gold box bar each frame: the box's remaining time, and a fill that grows as the box
    /// fills; `level` below 1 empties the bar, `remainingShare` is remaining time / cycle time
    /// (1 just after a payout, falling toward 0).
    void ShowGoldBoxProgress(float remainingSeconds, int level, float remainingShare);
    void updateBuffIcon(float dt);
    /// The buff icon's remaining time from the hero's buff in slot `index`.
    void RefreshBuffText();

    // --- State
    // ------------------------------------------------------------------------------------
    buttontype getType() const { return type_; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool isPressed() const { return pressed_; }
    bool isAffordable() const { return affordable_; }
    bool isDisabled() const { return disabled_; }
    /// Not disabled, and free or affordable: presses show.
    bool isPressable() const;
    eng::Color3B getEdgeColor() const { return edgeColour_; }
    eng::Color3B getBgColor() const { return bgColour_; }
    eng::Sprite* getEdge() const { return edge_; }
    eng::Sprite* getBackground() const { return background_; }
    /// The pixel-art rim over the face (none on a gold box bar).
    eng::NineSlice* getFrame() const { return frame_; }

  private:
    static bool isGoldBox(int index) { return index >= 0 && index < GoldBoxManager::kBoxCount; }

    void initBasic();
    void initButton(buttontype type, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void initGoldBoxProgressBar(int index, float width, float height);
    /// Replaces the caption (tag 24) with `label`.
    void placeCaption(eng::Label* label);
    /// The held look: the rim sunken, the caption and picture lowered; or back up.
    void sinkFace(bool sunk);
    void createPriceBar();
    void createPayIcon();
    void createPriceText();
    BigInteger balance() const;
    /// How the price bar, text and icon look for one answer of CheckCanAfford.
    struct PriceLook {
        bool affordable;
        int actionTag;
        float seconds;
        eng::Color3B iconColour;
        std::uint8_t textOpacity;
        std::uint8_t barOpacity;
        float barHeightShare;
    };
    void showPriceLook(const PriceLook& look);
    /// The row text with `tag`, in the current font.
    void setRowText(int tag, std::string_view text);
    void refreshRentalTexts();
    /// The tag 41 text of a buff icon.
    eng::Label* buffText() const;
    /// The label with `tag`, or nullptr.
    eng::Label* labelByTag(int tag) const;

    eng::Sprite* edge_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::NineSlice* frame_ = nullptr;
    bool pressed_ = false;
    /// Whether the caption and picture are lowered in the held look.
    bool sunk_ = false;
    buttontype type_ = buttontype::btn_plain;
    paytype payType_ = paytype::pay_none;
    int index_ = -1;
    float width_ = 620.f;
    float height_ = 620.f;
    BigInteger price_;
    bool affordable_ = false;
    bool disabled_ = false;
    float fullWidth_ = 0.f;
    /// The level (or item) and language a gold-box (or rental) row's texts were last written for.
    std::pair<int, int> goldBoxTextsShown_{-1, -1};
    std::pair<int, int> rentalTextsShown_{-1, -1};
    std::uint8_t bgOpacity_ = 255;
    eng::Color3B edgeColour_;
    eng::Color3B bgColour_;
};
