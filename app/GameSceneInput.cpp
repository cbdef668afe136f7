// SPDX-License-Identifier: MIT
// The game scene's input: touches, swipes, the keys (back, Space taps the food, M turns the
// sound off and on, the arrows and Enter move and choose the highlight, the menu key opens the
// options) and the accelerometer.
#include <algorithm>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "battle/Friend.h"
#include "engine/events/EventDispatcher.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "state/DataManager.h"
#include "ui/MenuFocus.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"

namespace {
// Begin and move look at no more than the first two touches; end looks at all.
constexpr std::size_t kRoutedTouches = 2;
// The accelerometer's y (in g) above which the device counts as upside down.
constexpr double kUpsideDownY = 0.925;
// The touch Space makes; far from the mouse's 0 and the fingers' small numbers.
constexpr int kKeyTouchId = 1000;
// The menu buttons only see touches in the top band of the screen.
constexpr float kMenuBandHeight = 350.f;  // design units

bool inMenuBand(eng::Vec2 location, float visibleHeight) {
    return location.y > visibleHeight - kMenuBandHeight;
}
}  // namespace

void GameScene::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    inactivitySeconds_ = 0.f;
    const std::size_t n = std::min(touches.size(), kRoutedTouches);
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Touch& touch = *touches[i];
        const eng::Vec2 location = touch.getLocation();
        swipes_.touchBegan();
        if (MenuManager::getInstance()->OnTouchBegan(touch)) continue;
        const int tapCoins =
            DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::tap_coins);
        if (tapCoins > 0) {
            BigInteger amount = GoldBoxManager::getInstance()->GetCoinGainPerSecond() * tapCoins;
            if (amount.isZero()) amount = 1;
            CoinManager::getInstance()->Show(coin_source::coin_tap,
                                             location + eng::Vec2(0.f, 100.f), amount);
        }
        if (!MenuManager::getInstance()->CoversTheField()) {
            if (inMenuBand(location, visibleHeight_))
                for (int m = 0; m < MenuManager::kMenuCount; ++m)
                    getMenuButton(m)->CheckTapBegin(touch, {});
            PresentManager::getInstance()->OnTapBegin(touch);
            checkTapOnBuffIcon(location);
        }
        if (daddy_) daddy_->OnTouchBegan(location);
        for (Friend* helper : friends_)
            if (helper) helper->OnTap(location);
    }
}

void GameScene::onTouchesMoved(const std::vector<eng::Touch*>& touches) {
    inactivitySeconds_ = 0.f;
    const std::size_t n = std::min(touches.size(), kRoutedTouches);
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Touch& touch = *touches[i];
        if (!MenuManager::getInstance()->CoversTheField()) {
            if (inMenuBand(touch.getLocation(), visibleHeight_))
                for (int m = 0; m < MenuManager::kMenuCount; ++m)
                    getMenuButton(m)->CheckTapMove(touch, {});
            PresentManager::getInstance()->OnTapMove(touch);
        }
        // Dragging a menu's list is no swipe of the hero's.
        if (MenuManager::getInstance()->OnTouchMove(touch)) continue;
        const auto direction = swipes_.touchMoved(touch.getLocation(), touch.getPreviousLocation());
        if (direction && daddy_) daddy_->OnSwipe(*direction);
    }
}

void GameScene::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    inactivitySeconds_ = 0.f;
    for (const eng::Touch* touch : touches) {
        if (!MenuManager::getInstance()->CoversTheField()) {
            for (int m = 0; m < MenuManager::kMenuCount; ++m) {
                RectButton* button = getMenuButton(m);
                if (!inMenuBand(touch->getLocation(), visibleHeight_)) {
                    // A press dragged out of the band ends there, without a tap, rather than
                    // leaving the button looking pressed.
                    if (button->isPressed()) button->PressEnd(true);
                } else if (button->CheckTapEnd(*touch, {})) {
                    MenuManager::getInstance()->ShowMenu(static_cast<_menu>(m));
                }
            }
            PresentManager::getInstance()->OnTapEnd(*touch);
        }
        MenuManager::getInstance()->OnTouchEnd(*touch);
    }
}

void GameScene::onKeyReleased(eng::KeyCode key) {
    MenuManager* menus = MenuManager::getInstance();
    switch (key) {
        case eng::KeyCode::Space:
            tapTheFood();
            return;
        case eng::KeyCode::M:
            menus->TurnAllSoundOver();
            return;
        case eng::KeyCode::Up:
        case eng::KeyCode::Down:
        case eng::KeyCode::Left:
        case eng::KeyCode::Right:
            if (focus_) focus_->move(key);
            return;
        case eng::KeyCode::Enter:
            // With nothing highlighted: the food, or over a menu its first row.
            if (!focus_ || focus_->choose()) return;
            if (menus->CoversTheField() || menus->IsModalPopupOn())
                focus_->move(key);
            else
                tapTheFood();
            return;
        case eng::KeyCode::Menu:
            openOptions();
            return;
        case eng::KeyCode::Back:
            break;
        default:
            return;
    }
    // With nothing open, the back key first takes a shown highlight away.
    if (!menus->IsMenuOn() && !menus->IsModalPopupOn() && focus_ && focus_->hide()) return;
    if (menus->IsMenuOn()) {
        menus->OnBackButtonTap();
    } else if (menus->IsModalPopupOn()) {
        menus->closeAllPopupDialog();
    } else {
        PopupDialog* exit = PopupDialog::create(popuptype::popup_really_exit);
        exit->setPosition(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f + 50.f);
        menus->AddPopupDialog(exit);
        addChild(exit);
    }
}

void GameScene::openOptions() {
    MenuManager* menus = MenuManager::getInstance();
    const bool optionsOpen = menus->IsMenuOn() && menus->GetCurrentMenu() == menu_option;
    menus->closeAllPopupDialog();
    if (menus->IsMenuOn()) menus->CloseMenu();
    if (!optionsOpen) menus->ShowMenu(menu_option);
}

void GameScene::tapTheFood() {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (!food || !food->getParent()) return;
    const eng::Rect box = food->getBoundingBox();
    const eng::TouchPoint tap{
        kKeyTouchId, food->getParent()->convertToWorldSpace(eng::Vec2(box.midX(), box.midY()))};
    // The whole road of a touch, listeners and all, as a finger on the food would go.
    eng::EventDispatcher& events = eng::EventDispatcher::instance();
    events.dispatchTouches(eng::TouchPhase::Began, {&tap, 1});
    events.dispatchTouches(eng::TouchPhase::Ended, {&tap, 1});
}

void GameScene::onAcceleration(const eng::Acceleration& sample) {
    if (!daddy_) return;
    if (sample.y > kUpsideDownY) {
        daddy_->AddBuff({static_cast<std::int32_t>(bufftype::upsidedown), -1, 1.f});
    } else {
        daddy_->RemoveBuff(bufftype::upsidedown);
    }
}
