// SPDX-License-Identifier: MIT
#pragma once
// The full-screen menus the six buttons of the menu bar open (hero upgrades, rental shop, gold
// boxes, cube shop, friends, options) and the language submenu: a dark cover with the balances, a
// close button and a strip of day markers over one scroll list of rows. It takes every touch
// before the play field, acts on row taps, keeps prices and affordability current and holds the
// popups that are open. Beside a side panel (a landscape window) the menus open in the panel
// instead of over the field: the field and its menu bar stay in view and keep their touches.

#include <array>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "state/BuyAmount.h"
#include "state/PopupType.h"
#include "ui/MenuTypes.h"
#include "ui/RectButtonTypes.h"

class BuyAmountSwitch;
class PopupDialog;
class RectButton;
class Dog;
namespace eng {
class Label;
class ScrollView;
}  // namespace eng

class MenuManager : public CurrentManager<MenuManager> {
  public:
    /// Menus 0..5 have a button on the menu bar.
    static constexpr int kMenuCount = 6;
    static constexpr int kListCount = 7;
    /// Element list 7: the gold box timer bars.
    static constexpr int kGoldBoxBarList = 7;
    static constexpr int kMenuZ = 200;
    /// A refresh asked for by a balance change runs at most this often.
    static constexpr float kRefreshSeconds = 2.f;
    /// Holding a gold box row this long buys as many levels as the coins pay for.
    static constexpr float kBuyMaxHoldSeconds = 0.6f;
    /// A row's line saying where the chosen buy amount takes it.
    static constexpr int kPlanTextTag = 66;
    /// The first-time hint of a menu, under the day strip.
    static constexpr int kHintTag = 68;
    static constexpr int kHintZ = 5;

    /// Builds the common elements and the seven lists on the scene (z 200), all hidden.
    void Init(SceneStage* scene) override;
    /// The refresh timer, the gold box bars, the held gold box row and the cloud's snow.
    void Update(float dt) override;

    // --- Opening and closing
    /// Opens menu 0..5 unless a menu is already on; other values are ignored.
    void ShowMenu(_menu menu);
    void CloseMenu();
    /// The language submenu goes back to the options; any other menu closes.
    void OnBackButtonTap();
    bool IsMenuOn() const { return menuOn_; }
    /// A menu is open over the field (always, but beside a side panel).
    bool CoversTheField() const { return menuOn_ && !beside_; }
    /// Whether the menus open in a side panel beside the field.
    bool IsBesideTheField() const { return beside_; }
    _menu GetCurrentMenu() const { return currentMenu_; }

    // --- Touches: true when the menus took the touch (every touch while a menu or a modal popup
    // is open; beside the field, those of the menu's side)
    bool OnTouchBegan(const eng::Touch& touch);
    bool OnTouchMove(const eng::Touch& touch);
    bool OnTouchEnd(const eng::Touch& touch);

    /// Music and effects off together (the M key), or on when both are off; saved like the
    /// option rows' choices, which show it.
    void TurnAllSoundOver();

    /// A confirmed tap on a row that may act.
    void onButtonTapped(buttontype type, int index);
    /// Prices and affordability of `menu`'s rows (index -1: all); `menu_none` refreshes the open
    /// menu, at most once every 2 s.
    void RefreshPurchaseItems(_menu menu, int index);
    /// Lays the gold box list out for the boxes on offer (gold box menu only).
    void refreshGoldBoxItems();
    /// Whether a hero row or the next gold box has just become affordable (reported once).
    bool AnyNewItems(_menu menu);
    /// The buy amount saved for the hero, friend or gold box menu; x1 for any other.
    BuyAmount GetBuyAmount(_menu menu) const;
    BuyAmountSwitch* getBuyAmountSwitch() const { return buyAmountSwitch_; }

    // --- Popups
    /// Closes every other popup first, so one is open at a time; nullptr is ignored. Besides the
    /// popup dialogs, a screen that holds every touch while it is up (the game service's board)
    /// is listed too: it counts as modal and is closed with the others.
    void AddPopupDialog(eng::Node* dialog);
    void closeAllPopupDialog();
    bool IsModalPopupOn() const;
    const std::vector<eng::Ref<eng::Node>>& getPopups() const { return popups_; }
    /// A popup of `kind` in the middle of the menus, listed and on the scene.
    PopupDialog* openMenuPopup(popuptype kind);
    /// The rebirth question was answered yes: ask once more.
    void OnRebirthOk();
    /// The cloud save went out: say so.
    void OnCloudDataSave();

    // --- Day strip
    void EnableIndicatorDog();
    void EnableIndicatorCloud();

    /// The row of the open menu with that index, or nullptr.
    RectButton* getButtonByIndex(int index) const;
    /// The open menu's list, or nullptr.
    eng::ScrollView* getCurrentScrollView() const;
    eng::ScrollView* getScrollView(_menu menu) const;
    /// The rows of menu 0..6, or the gold box bars (7), in the order built; none (logged) for
    /// another number.
    const std::vector<RectButton*>& getElements(int list) const;
    RectButton* getCloseButton() const { return closeButton_; }
    eng::Label* getCoinCounter() const { return coinCounter_; }
    eng::Label* getCubeCounter() const { return cubeCounter_; }
    /// The item of the rental row tapped last, or -1; the rental shop rents it.
    int GetSelectedRentalItem() const { return selectedRentalItem_; }
    float GetRefreshTimer() const { return refreshTimer_; }

    /// The caption of option `option`: its title, the notation's with a sample amount.
    static std::string OptionCaption(int option);
    /// The next notation: saved, and every amount on screen shown in it.
    void ChangeNotation();

    // --- Row texts (the rows' RefreshDisplayInfo shows them)
    static std::string GetDaddyLevelupNameText(int row);
    static std::string GetDaddyLevelupDescText(int row);
    static std::string GetFriendLevelupNameText(int friendIndex);
    static std::string GetFriendLevelupDescText(int friendIndex);

  private:
    // Building (the lists in ui/MenuLists.cpp and ui/MenuOptionLists.cpp).
    void initCommonItems();
    void initDayStrip();
    void initDaddyMenu();
    void initRentalMenu();
    void initGoldBoxMenu();
    void initCubeShopMenu();
    void initOptionMenu();
    void initLanguageSubMenu();
    void initFriendMenu();
    eng::ScrollView* makeList(_menu menu, float innerHeight, eng::Color3B bar, eng::Color3B from,
                              eng::Color3B to);
    /// A row added to `menu`'s list and element list, with its index.
    void addRow(_menu menu, RectButton* row, int index, int z = 0);
    /// What sets one upgrade row (hero or friend) apart from the others of its list.
    struct UpgradeRowLook {
        buttontype type;
        std::string icon;
        float iconScale;
        eng::Vec2 iconOffset;
        int nameTag;
        std::string name;
        int descTag;
        std::string description;
    };
    /// Upgrade row `index` of `menu`, with its name, description and the line under it.
    void addUpgradeRow(_menu menu, eng::ScrollView* list, int index, const UpgradeRowLook& look);
    /// The rows of the open menu, copied (a tap may rebuild the list); none without a menu.
    std::vector<RectButton*> openMenuRows() const;
    /// A black line that grows across the screen.
    eng::Node* addBlackLine(eng::Node* parent, eng::Vec2 position);
    /// The close button's mark and caption: a cross and "Close", or in a submenu an arrow back
    /// and "Back".
    void labelCloseButton(bool isSubMenu);
    eng::Label* addRowLabel(RectButton* row, int tag, float size, eng::Color3B colour,
                            eng::Vec2 position, std::uint8_t opacity, bool shadow);

    // Opening.
    void showCommonItems(bool isSubMenu);
    void hideAllMenuElements();
    void openMenu(_menu menu);
    void showMenuOption();
    void showSubMenuLanguage();
    /// The buttons of the list fade in one by one, in a shuffled order.
    void fadeInButtons(_menu menu);
    void refreshOptionButtons();
    void setSpecialOptionLook(RectButton* button);
    void refreshCounters();
    void placeHeroMarker();
    void updateSnow();
    void onOptionTapped(int option);
    void onGoldBoxBuy(int index, BuyAmount amount);
    void initBuyAmountSwitch();
    /// One line of what the menu is for, on its first opening only (saved).
    void showFirstTimeHint(_menu menu);
    void hideFirstTimeHint();
    /// Shown, with the menu's choice, in the menus that have one.
    void showBuyAmountSwitch();
    /// The switch's share of a touch: true when it took it (a tap saves the choice and refreshes
    /// the rows).
    bool buyAmountTouch(eng::TouchPhase phase, const eng::Touch& touch);
    /// The row's line for the plan, at `y` in the row; none for x1.
    void showPurchasePlan(RectButton* row, BuyAmount amount, const PurchasePlan& plan, float y);
    bool mayAct(const RectButton& row) const;
    eng::Vec2 scrollOffset() const;
    /// Whether a point of the scene lies in the side panel (never without one).
    bool inPanel(eng::Vec2 at) const;
    /// A modal popup holds this touch: any, on a phone; beside the field, one on its side.
    bool popupHolds(const eng::Touch& touch) const;
    /// The open menu takes this touch.
    bool takesTouch(const eng::Touch& touch) const;
    /// The listed popup dialogs, held while their handlers run.
    std::vector<eng::Ref<PopupDialog>> popupDialogs() const;
    void updateHeldGoldBox(float dt);

    _menu currentMenu_ = menu_none;
    bool menuOn_ = false;
    float width_ = 0.f;
    float height_ = 0.f;
    bool beside_ = false;
    /// Where the menus' nodes start in the scene: the side panel's corner, or the origin.
    eng::Vec2 panel_;
    int selectedRentalItem_ = -1;
    int specialOption_ = 0;
    float refreshTimer_ = kRefreshSeconds;
    std::array<eng::ScrollView*, kListCount> lists_{};
    std::array<std::vector<RectButton*>, kListCount + 1> elements_;
    std::vector<eng::Node*> commonElements_;
    std::vector<eng::Ref<eng::Node>> popups_;
    RectButton* closeButton_ = nullptr;
    eng::Label* coinCounter_ = nullptr;
    eng::Label* cubeCounter_ = nullptr;
    eng::Label* speedUpText_ = nullptr;
    eng::Node* heroMarker_ = nullptr;
    Dog* dogMarker_ = nullptr;
    eng::Node* cloudMarker_ = nullptr;
    eng::Node* versionLabel_ = nullptr;
    BuyAmountSwitch* buyAmountSwitch_ = nullptr;
    /// Held while it shows; it removes itself when done.
    eng::Ref<eng::Node> hintLabel_;
    /// The gold box row held down, how long, and whether its buy-max already ran.
    RectButton* heldGoldBox_ = nullptr;
    float heldSeconds_ = 0.f;
    bool heldBoughtMax_ = false;
};
