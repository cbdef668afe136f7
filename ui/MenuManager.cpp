// SPDX-License-Identifier: MIT
// The menus' frame: building, opening and closing, the touches and the popups.
#include "ui/MenuManager.h"

#include "battle/Dog.h"
#include "core/LookUp.h"
#include "core/PixelSprite.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Analytics.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SoundManager.h"
#include "ui/BuyAmountSwitch.h"
#include "ui/PixelFrames.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"
#include "world/DayManager.h"

namespace {

constexpr int kListenerPriority = 1;
constexpr int kCommonZ = 4;
constexpr eng::Color3B kCoverTint{10, 10, 0};
constexpr eng::Color3B kCoinCounterColour{255, 255, 0};
constexpr eng::Color3B kCubeCounterColour{224, 71, 224};
constexpr eng::Color3B kCloseColour{180, 10, 20};

// A null result also tells ShowMenu to refuse the menu. The language menu ends up there, since it
// is reached through openMenu and not from the game screen.
const char* screenNameOf(_menu menu) {
    switch (menu) {
        case menu_daddy:
            return "daddy menu";
        case menu_rental:
            return "rental shop";
        case menu_goldbox:
            return "goldbox menu";
        case menu_cubeshop:
            return "cube shop";
        case menu_friend:
            return "friend";
        case menu_option:
            return "option";
        default:
            return nullptr;
    }
}

TextManager& texts() {
    return *TextManager::getInstance();
}

}  // namespace

void MenuManager::Init(SceneStage* scene) {
    // A new scene gets a new set of menus; the old ones went with the old scene.
    removeFromParent();
    removeAllChildren();
    popups_.clear();
    for (auto& list : elements_) list.clear();
    commonElements_.clear();
    lists_.fill(nullptr);
    closeButton_ = nullptr;
    coinCounter_ = cubeCounter_ = speedUpText_ = nullptr;
    heroMarker_ = cloudMarker_ = versionLabel_ = nullptr;
    dogMarker_ = nullptr;
    heldGoldBox_ = nullptr;
    buyAmountSwitch_ = nullptr;
    hintLabel_ = nullptr;

    SceneManager::Init(scene);
    currentMenu_ = menu_none;
    width_ = scene ? scene->getVisibleWidth() : 0.f;
    height_ = scene ? scene->getVisibleHeight() : 0.f;
    // Beside a side panel the menus open there, and the field plays on.
    const eng::Screen& screen = eng::Screen::instance();
    beside_ = screen.hasSidePanel();
    panel_ = beside_ ? screen.sidePanelRect().origin - screen.visibleOrigin() : eng::Vec2();
    setPosition(panel_);
    selectedRentalItem_ = -1;
    refreshTimer_ = kRefreshSeconds;
    menuOn_ = false;

    gameevent::listen<popuptype>(
        gameevent::kPopupClose, [this](popuptype&) { closeAllPopupDialog(); }, kListenerPriority,
        this);
    if (scene) scene->addChild(this, kMenuZ);

    initCommonItems();
    initBuyAmountSwitch();
    initDaddyMenu();
    initRentalMenu();
    initGoldBoxMenu();
    initCubeShopMenu();
    initOptionMenu();
    initLanguageSubMenu();
    initFriendMenu();
}

void MenuManager::initCommonItems() {
    const float w = width_;
    const float h = height_;
    auto keep = [this](eng::Node* node, int z, int tag = -1) {
        node->setVisible(false);
        addChild(node, z, tag);
        commonElements_.push_back(node);
    };

    eng::Sprite* cover = eng::Sprite::create("bgcover.png");
    const eng::Size size = cover->getContentSize();
    if (size.width > 0.f && size.height > 0.f) cover->setScale(w / size.width, h / size.height);
    cover->setColor(kCoverTint);
    cover->setAnchorPoint({0.f, 0.f});
    cover->setPosition(0.f, 0.f);
    // Opaque enough that the field's coins and labels do not show through the menu.
    cover->setOpacity(250);
    keep(cover, 0, tag_cover);

    eng::Sprite* coinIcon = createPixelSprite("coin.png");
    coinIcon->setScale(12.f);
    coinIcon->setAnchorPoint({0.f, 0.5f});
    coinIcon->setPosition(35.f, h - 29.f);
    keep(coinIcon, kCommonZ);

    eng::LabelDef coinDef;
    coinDef.text = DataManager::getInstance()->GetCurrentCoinInFormatString();
    coinDef.font = texts().GetPixelFont();
    coinDef.size = 32.f;
    coinDef.color = kCoinCounterColour;
    coinCounter_ = eng::Label::create(coinDef);
    coinCounter_->setAnchorPoint({0.f, 0.5f});
    coinCounter_->setPosition(coinIcon->getPositionX() + 45.f, coinIcon->getPositionY() - 1.f);
    keep(coinCounter_, kCommonZ, tag_coin_counter);

    eng::Sprite* cubeIcon = createPixelSprite("cube.png");
    cubeIcon->setScale(8.f);
    cubeIcon->setAnchorPoint({1.f, 0.5f});
    cubeIcon->setPosition(coinIcon->getPositionX() + 240.f, coinIcon->getPositionY());
    keep(cubeIcon, kCommonZ);

    eng::LabelDef cubeDef;
    cubeDef.text = DataManager::getInstance()->GetCurrentCubeInString();
    cubeDef.font = texts().GetPixelFont();
    cubeDef.size = 30.f;
    cubeDef.color = kCubeCounterColour;
    cubeCounter_ = eng::Label::create(cubeDef);
    cubeCounter_->setAnchorPoint({0.f, 0.5f});
    cubeCounter_->setPosition(cubeIcon->getPositionX() + 14.f, cubeIcon->getPositionY());
    keep(cubeCounter_, kCommonZ, tag_cube_counter);

    // A solid red, dark enough under its white mark and caption to read (7 : 1).
    closeButton_ =
        RectButton::create(buttontype::btn_close, kCloseColour.r, kCloseColour.g, kCloseColour.b);
    closeButton_->SetSize(1000.f, 1000.f);
    closeButton_->setPosition(w - 120.f, h - 120.f);
    labelCloseButton(false);
    keep(closeButton_, kCommonZ, tag_close);

    // The list's rim, under the list so its rows and scroll bar pass over it.
    eng::Node* rim = frames::createMenuFrame({w, h - 240.f});
    rim->setPosition(w / 2.f, (h - 240.f) / 2.f);
    keep(rim, 1);

    eng::Node* line = addBlackLine(this, {0.f, h - 240.f});
    line->setVisible(false);
    commonElements_.push_back(line);

    initDayStrip();
}

void MenuManager::labelCloseButton(bool isSubMenu) {
    // A cross closes; the language list's button goes back to the options, and points there.
    closeButton_->SetSprite(isSubMenu ? "arrow.png" : "icon_close.png", 20.f, {0.f, 35.f});
    if (eng::Node* mark = closeButton_->getChildByTag(RectButton::kPictureTag))
        mark->setFlippedX(isSubMenu);
    closeButton_->SetOptionText(
        texts().GetString("generic", "generic", isSubMenu ? "back" : "close"), 30.f,
        eng::Color3B::white(), {0.f, -45.f}, "");
}

// The line starts transparent and unstretched, then fades to opacity 40 and widens to the full
// width_ in a tenth of a second, both at once. The scale is width_ divided by the picture's width,
// so a picture one unit wide on a 720 screen is scaled by 720. The caller decides whether the node
// is tracked anywhere.
eng::Node* MenuManager::addBlackLine(eng::Node* parent, eng::Vec2 position) {
    eng::Sprite* line = eng::Sprite::create("onepixel.png");
    line->setColor(eng::Color3B::black());
    line->setAnchorPoint({0.f, 0.5f});
    line->setPosition(position);
    line->setOpacity(0);
    line->setScale(1.f, 7.f);
    parent->addChild(line, 2, tag_line);
    const float pixel = line->getContentSize().width;
    const float wide = pixel > 0.f ? width_ / pixel : width_;
    line->runAction(eng::EaseInOut::create(eng::FadeTo::create(0.1f, 40), 2.f));
    line->runAction(eng::EaseInOut::create(eng::ScaleTo::create(0.1f, wide, 7.f), 3.f));
    return line;
}

// --- Opening and closing ---------------------------------------------------------------------

void MenuManager::ShowMenu(_menu menu) {
    const char* screen = screenNameOf(menu);
    if (!screen) return;
    if (menuOn_) {
        // Beside the field the menu buttons stay in view: one switches to its menu, or closes it.
        if (!beside_) return;
        const bool same = currentMenu_ == menu;
        CloseMenu();
        if (same) return;
    }
    openMenu(menu);
    showFirstTimeHint(menu);
    Analytics::get().logScreen(screen);
    SoundManager::getInstance()->OnMenuOpen();
    SoundManager::getInstance()->PlayButtonTap();
}

void MenuManager::openMenu(_menu menu) {
    currentMenu_ = menu;
    showCommonItems(menu == menu_language);
    showBuyAmountSwitch();
    switch (menu) {
        case menu_goldbox:
            refreshGoldBoxItems();
            break;
        case menu_option:
            showMenuOption();
            break;
        case menu_language:
            showSubMenuLanguage();
            break;
        default:
            RefreshPurchaseItems(menu, -1);
            break;
    }
}

void MenuManager::showCommonItems(bool isSubMenu) {
    menuOn_ = true;
    if (scene_ && !beside_) scene_->HideMenuButtons();
    refreshCounters();
    labelCloseButton(isSubMenu);
    placeHeroMarker();
    for (eng::Node* node : commonElements_) node->setVisible(true);
    if (DayManager::getInstance()->GetDayNumber() > DayManager::kLastDaytimeDay) {
        if (dogMarker_) dogMarker_->setVisible(false);
        if (cloudMarker_) cloudMarker_->setVisible(false);
    }
    if (eng::ScrollView* list = getCurrentScrollView()) {
        list->setVisible(true);
        list->jumpToTop();
    }
}

void MenuManager::refreshCounters() {
    if (coinCounter_)
        coinCounter_->setString(DataManager::getInstance()->GetCurrentCoinInFormatString());
    if (cubeCounter_) cubeCounter_->setString(DataManager::getInstance()->GetCurrentCubeInString());
}

// The order matters: the list is looked up through currentMenu_, and hideAllMenuElements reads it
// too, so it may be reset to menu_none only after both.
void MenuManager::CloseMenu() {
    if (eng::ScrollView* list = getCurrentScrollView()) list->setVisible(false);
    // The snow nodes are children of the scene, not of this menu, so hiding the common elements
    // would leave them on screen.
    if (scene_)
        for (const auto& child : scene_->getChildren())
            if (child->getTag() == tag_snow) child->setVisible(false);
    hideAllMenuElements();
    currentMenu_ = menu_none;
    heldGoldBox_ = nullptr;
    if (scene_) scene_->ShowMenuButtons();
    SoundManager::getInstance()->PlayButtonTap();
    SoundManager::getInstance()->OnMenuClose();
}

void MenuManager::hideAllMenuElements() {
    menuOn_ = false;
    if (currentMenu_ == menu_goldbox) {
        DataManager::getInstance()->SaveGoldBoxData();
        if (speedUpText_) speedUpText_->setVisible(false);
    }
    for (eng::Node* node : commonElements_) node->setVisible(false);
    if (buyAmountSwitch_) buyAmountSwitch_->setVisible(false);
    hideFirstTimeHint();
    closeAllPopupDialog();
    Analytics::get().logScreen("game play");
}

// From the language menu, back leads to the options: everything is closed first, then openMenu
// raises the options directly. That skips ShowMenu, so the tap sound is not played twice.
void MenuManager::OnBackButtonTap() {
    if (currentMenu_ == menu_language) {
        CloseMenu();
        openMenu(menu_option);
        return;
    }
    CloseMenu();
}

// Values outside 0 to kListCount - 1 give null, as does a menu for which no list was made, so
// callers must test the result.
eng::ScrollView* MenuManager::getScrollView(_menu menu) const {
    const int at = static_cast<int>(menu);
    return at >= 0 && at < kListCount ? lists_[static_cast<std::size_t>(at)] : nullptr;
}

eng::ScrollView* MenuManager::getCurrentScrollView() const {
    return getScrollView(currentMenu_);
}

const std::vector<RectButton*>& MenuManager::getElements(int list) const {
    static const std::vector<RectButton*> none;
    if (!isEntryOf("the menu lists", list, static_cast<int>(elements_.size()))) return none;
    return elements_[static_cast<std::size_t>(list)];
}

// Looks only among the rows of the open menu and returns the first match, or null when there is
// none or no such list exists.
RectButton* MenuManager::getButtonByIndex(int index) const {
    const int at = static_cast<int>(currentMenu_);
    if (at < 0 || at >= kListCount) return nullptr;
    for (RectButton* row : elements_[static_cast<std::size_t>(at)])
        if (row->getIndex() == index) return row;
    return nullptr;
}

// --- Touches ---------------------------------------------------------------------------------

eng::Vec2 MenuManager::scrollOffset() const {
    const eng::ScrollView* list = getCurrentScrollView();
    if (!list) return -panel_;
    // A row sits in the inner container: the touch moves the other way by its position (and by
    // the panel's, beside the field).
    return -list->getInnerContainerPosition() - panel_;
}

// Rows of the option and language menus cost nothing, so affordability does not hold them back. A
// disabled row is refused in every menu.
bool MenuManager::mayAct(const RectButton& row) const {
    if (row.isDisabled()) return false;
    return row.isAffordable() || currentMenu_ == menu_option || currentMenu_ == menu_language;
}

// Returns a copy, so a tap that changes elements_ while the caller is looping cannot break the
// loop.
std::vector<RectButton*> MenuManager::openMenuRows() const {
    const int at = static_cast<int>(currentMenu_);
    if (at < 0 || at >= kListCount) return {};
    return elements_[static_cast<std::size_t>(at)];
}

bool MenuManager::inPanel(eng::Vec2 at) const {
    return beside_ && at.x >= panel_.x;
}

bool MenuManager::popupHolds(const eng::Touch& touch) const {
    for (const auto& popup : popups_) {
        const auto* dialog = dynamic_cast<const PopupDialog*>(popup.get());
        if (dialog && !dialog->isModal()) continue;
        // Beside the field a popup holds only the touches of the side it is on.
        if (!beside_ || !dialog || inPanel(dialog->getPosition()) == inPanel(touch.getLocation()))
            return true;
    }
    return false;
}

bool MenuManager::takesTouch(const eng::Touch& touch) const {
    // On a phone the menu covers the whole screen: a touch between its rows is still the menu's,
    // so the hero does not fight under it. Beside the field it takes only the panel's.
    return menuOn_ && (!beside_ || inPanel(touch.getStartLocation()));
}

bool MenuManager::OnTouchBegan(const eng::Touch& touch) {
    for (const auto& popup : popupDialogs()) popup->OnTouchBegan(touch);
    if (popupHolds(touch)) return true;
    if (!takesTouch(touch)) return false;
    if (closeButton_->CheckTapBegin(touch, -panel_)) return true;
    if (buyAmountTouch(eng::TouchPhase::Began, touch)) return true;
    const eng::Vec2 offset = scrollOffset();
    for (RectButton* row : openMenuRows()) {
        if (!row->isVisible() || !row->CheckTapBegin(touch, offset)) continue;
        if (currentMenu_ == menu_goldbox && row->getType() == buttontype::btn_goldbox) {
            heldGoldBox_ = row;
            heldSeconds_ = 0.f;
            heldBoughtMax_ = false;
        }
        return true;
    }
    return true;
}

bool MenuManager::OnTouchMove(const eng::Touch& touch) {
    for (const auto& popup : popupDialogs()) popup->OnTouchMove(touch);
    if (popupHolds(touch)) return true;
    if (!takesTouch(touch)) return false;
    if (closeButton_->CheckTapMove(touch, -panel_)) return true;
    if (buyAmountTouch(eng::TouchPhase::Moved, touch)) return true;
    const eng::Vec2 offset = scrollOffset();
    for (RectButton* row : openMenuRows()) {
        if (!row->CheckTapMove(touch, offset)) continue;
        if (row == heldGoldBox_) heldGoldBox_ = nullptr;
        break;
    }
    return true;
}

bool MenuManager::OnTouchEnd(const eng::Touch& touch) {
    for (const auto& popup : popupDialogs()) {
        if (!popup->OnTouchEnd(touch)) continue;
        SoundManager::getInstance()->PlayButtonTap();
        return true;
    }
    if (popupHolds(touch)) return true;
    if (!takesTouch(touch)) return false;
    if (closeButton_->CheckTapEnd(touch, -panel_)) {
        OnBackButtonTap();
        return true;
    }
    if (buyAmountTouch(eng::TouchPhase::Ended, touch)) return true;
    const eng::Vec2 offset = scrollOffset();
    const std::vector<RectButton*> rows = openMenuRows();
    const bool boughtMax = heldBoughtMax_;
    heldGoldBox_ = nullptr;
    heldBoughtMax_ = false;
    for (RectButton* row : rows) {
        if (!row->isVisible() || !row->CheckTapEnd(touch, offset)) continue;
        // The hold already bought; lifting the finger buys nothing more.
        if (boughtMax && row->getType() == buttontype::btn_goldbox) break;
        if (!mayAct(*row)) continue;
        onButtonTapped(row->getType(), row->getIndex());
        break;
    }
    return true;
}

// --- Popups ----------------------------------------------------------------------------------

std::vector<eng::Ref<PopupDialog>> MenuManager::popupDialogs() const {
    std::vector<eng::Ref<PopupDialog>> dialogs;
    for (const auto& popup : popups_)
        if (auto* dialog = dynamic_cast<PopupDialog*>(popup.get())) dialogs.emplace_back(dialog);
    return dialogs;
}

// Keeps one popup at a time: the former one is closed before the new one is stored. A null dialog
// returns earlier and leaves the present popup open. Only the reference is kept here; the caller
// adds the dialog to the scene.
void MenuManager::AddPopupDialog(eng::Node* dialog) {
    if (!dialog) return;
    closeAllPopupDialog();
    popups_.emplace_back(dialog);
}

void MenuManager::closeAllPopupDialog() {
    std::vector<eng::Ref<eng::Node>> closing;
    // popups_ is emptied before any node is taken down, so a call that comes back here during
    // removal finds nothing left to close. The local list keeps the nodes alive until the loop is
    // done.
    closing.swap(popups_);
    for (const auto& popup : closing) {
        popup->removeAllChildren();
        popup->removeFromParent();
    }
}

bool MenuManager::IsModalPopupOn() const {
    for (const auto& popup : popups_) {
        const auto* dialog = dynamic_cast<const PopupDialog*>(popup.get());
        // A node that is not a PopupDialog cannot say whether it is modal, so it counts as modal
        // and blocks the menu below.
        if (!dialog || dialog->isModal()) return true;
    }
    return false;
}

PopupDialog* MenuManager::openMenuPopup(popuptype kind) {
    PopupDialog* popup = PopupDialog::create(kind);
    // In the middle of the menu, wherever it is: the field's or the side panel's.
    popup->setPosition(panel_ + eng::Vec2(width_ / 2.f, height_ / 2.f));
    AddPopupDialog(popup);
    if (scene_) scene_->addChild(popup);
    return popup;
}

void MenuManager::OnRebirthOk() {
    closeAllPopupDialog();
    openMenuPopup(popuptype::popup_rebirth_sure)
        ->AddCustomText(texts().GetString("generic", "generic", "rebirth sure?"));
}

void MenuManager::OnCloudDataSave() {
    closeAllPopupDialog();
    openMenuPopup(popuptype::popup_save_done)
        ->AddCustomText(texts().GetString("generic", "generic", "save done"));
}
