// SPDX-License-Identifier: MIT
// The scene's HUD operations, which the managers and the characters call; the Hud draws.
#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "ui/BuffInfoPopup.h"
#include "ui/Hud.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"
#include "ui/WebPages.h"
#include "world/DayManager.h"

namespace {
// Read afresh on each call, so the hit display and the buff icons get the value held at that
// moment.
float heightTuning() {
    return DayManager::getInstance()->GetHeightTuningValue();
}
}  // namespace

void GameScene::initUI() {
    hud_->build(this, visibleWidth_, visibleHeight_);
    DayManager::getInstance()->UpdateDayText();
}

void GameScene::initHitUI() {
    hud_->buildHitDisplay(heightTuning());
}

void GameScene::refreshCoinUILabel() {
    hud_->setCoins(DataManager::getInstance()->GetCoin());
}

void GameScene::refreshCubeUILabel() {
    hud_->setCubes(DataManager::getInstance()->GetCube());
}

void GameScene::refreshHitUI(_damagetype kind) {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (food)
        hud_->refreshHit(food->GetHp(), food->GetMaxHp(), kind);
    else
        hud_->refreshHit(0, 0, kind);
}

void GameScene::OnLanguageChange(int) {
    hud_->onLanguageChange();
}

void GameScene::ShowNoticeMessage(const std::string& text) {
    hud_->showNotice(text);
}

void GameScene::SetDayText(const std::string& text) {
    hud_->setDayText(text);
}

void GameScene::ShowMenuButtons() {
    hud_->setMenuButtonsVisible(true);
}

void GameScene::HideMenuButtons() {
    hud_->setMenuButtonsVisible(false);
}

// Menu index 1 is the rental button; if the HUD has none, nothing happens.
void GameScene::ShowNewTextOnRentalMenu() {
    if (RectButton* rental = getMenuButton(1)) rental->ShowNewText();
}

RectButton* GameScene::getMenuButton(int menu) const {
    return hud_->getMenuButton(menu);
}

eng::Vec2 GameScene::GetCoinUIPosition() const {
    return hud_->getCoinTarget();
}

// A missing button gives a default Vec2, which a caller cannot tell from a real position.
eng::Vec2 GameScene::GetMenuButtonPosition(int menu) const {
    const RectButton* button = getMenuButton(menu);
    return button ? button->getPosition() : eng::Vec2();
}

void GameScene::onBuffChangeEvent() {
    if (daddy_)
        hud_->rebuildBuffIcons(daddy_->GetBuffs(), heightTuning());
    else
        hud_->rebuildBuffIcons({}, heightTuning());
}

void GameScene::checkTapOnBuffIcon(eng::Vec2 location) {
    if (MenuManager::getInstance()->CoversTheField() || !daddy_) return;
    const int slot = hud_->buffSlotAt(location);
    if (slot < 0 || slot >= static_cast<int>(daddy_->GetBuffs().size())) return;
    showBuffInfoPopup(*this, daddy_->GetBuffs()[static_cast<std::size_t>(slot)]);
}

bool GameScene::IsMenuOn() const {
    return MenuManager::getInstance()->IsMenuOn();
}

bool GameScene::MenuCoversTheField() const {
    return MenuManager::getInstance()->CoversTheField();
}

void GameScene::CloseMenu() {
    MenuManager::getInstance()->CloseMenu();
}

void GameScene::RefreshRentalMenu() {
    MenuManager::getInstance()->RefreshPurchaseItems(menu_rental, -1);
}

void GameScene::EnableIndicatorDog() {
    MenuManager::getInstance()->EnableIndicatorDog();
}

void GameScene::EnableIndicatorCloud() {
    MenuManager::getInstance()->EnableIndicatorCloud();
}

void GameScene::ShowReviewRequest() {
    // A build with no review page to open does not stop play to ask for one.
    if (webpage::review().empty()) return;
    PopupDialog* popup = PopupDialog::create(popuptype::popup_review);
    if (!popup) return;
    popup->setPosition(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f + 50.f);
    MenuManager::getInstance()->AddPopupDialog(popup);
    addChild(popup);
}
