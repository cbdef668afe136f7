// SPDX-License-Identifier: MIT
#pragma once
// The one scene the game runs in after the logo: it owns the hero, the friends and the dog,
// initialises the managers in their fixed order, drives them from its tick, runs the two
// one-second timers, routes touches, the back key and the accelerometer, and listens to the
// game's named events and to the game service.

#include <array>
#include <string>
#include <vector>

#include "app/HitTimers.h"
#include "app/SwipeDetector.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "platform/GameService.h"
#include "state/DamageEventData.h"
#include "state/UpgradeTypes.h"
#include "ui/Hud.h"

class Daddy;
class Dog;
class Friend;
class MenuFocus;
class RectButton;

class GameScene : public eng::ColorLayer, public GameServiceListener {
  public:
    static constexpr eng::Color4B kSkyColour{171, 216, 227, 255};
    /// Seconds without a touch before the idle flavour text.
    static constexpr float kInactivitySeconds = 180.f;

    /// A new scene holding one game scene layer, or nullptr.
    static eng::Scene* createScene();
    /// A new, initialised layer, or nullptr when initialisation failed.
    static GameScene* create();

    GameScene();
    ~GameScene() override;

    // --- Operations the managers and the characters call -----------------------------------------
    /// A food came onto the field.
    void OnFoodAdd();
    void OnFoodDie();
    /// A black cover that fades away over the change of day.
    void ShowFadeIn();
    void OnDataReload();
    void refreshFriendLevel();
    void ShowDogOnTheGround();
    void checkOfflineEarning();

    Daddy* getDaddy() const { return daddy_; }
    Friend* getFriend(int index) const;
    Dog* getDog() const { return dog_; }
    float getVisibleWidth() const { return visibleWidth_; }
    float getVisibleHeight() const { return visibleHeight_; }
    float getInactivitySeconds() const { return inactivitySeconds_; }
    std::size_t getHitTimerCount() const { return hitTimers_.size(); }
    std::size_t getDashTimerCount() const { return dashTimers_.size(); }

    // --- HUD (the Hud object draws it; the managers and the characters ask for it here) ----------
    void initUI();
    void initHitUI();
    void refreshCoinUILabel();
    void refreshCubeUILabel();
    /// The current food's hit points; `hud_refresh` for a plain refresh.
    void refreshHitUI(_damagetype kind);
    /// The menu captions (and a notice on screen) in the new language.
    void OnLanguageChange(int language);
    void ShowNoticeMessage(const std::string& text);
    /// Shows or hides every permanent HUD node (a menu covers them).
    void ShowMenuButtons();
    void HideMenuButtons();
    void ShowNewTextOnRentalMenu();
    /// Where flying coins aim: the middle of the coin icon; (0, H) before the HUD exists.
    eng::Vec2 GetCoinUIPosition() const;
    /// The position of menu button 0..5; the origin for any other value.
    eng::Vec2 GetMenuButtonPosition(int menu) const;
    /// Menu button 0..5, or nullptr.
    RectButton* getMenuButton(int menu) const;
    /// Rebuilds the buff icons from the hero's list (the buff add and remove events).
    void onBuffChangeEvent();
    void checkTapOnBuffIcon(eng::Vec2 location);
    Hud& getHud() { return hud_; }
    const Hud& getHud() const { return hud_; }
    /// The highlight the arrow keys and a game controller move.
    MenuFocus* getMenuFocus() const { return focus_; }

    // --- Input (the scene's listeners call these; so can a test) ---------------------------------
    void onTouchesBegan(const std::vector<eng::Touch*>& touches);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches);
    /// The back key, Space (taps the food), M (sound off and on), the arrows and Enter (move and
    /// choose the highlight; Enter with none taps the food, or over a menu or a popup shows the
    /// highlight) and the menu key (the options).
    void onKeyReleased(eng::KeyCode key);
    /// A touch begun and ended on the middle of the current food, sent through the engine like
    /// any other (the Space key); nothing without a food.
    void tapTheFood();
    /// The options menu, closing whatever is open; closes it when it is the one open.
    void openOptions();
    void onAcceleration(const eng::Acceleration& sample);

    // --- Game service -----------------------------------------------------------------------
    void onGameData(const std::string& action, const std::string& slot, const std::string& data,
                    const std::string& error) override;

    /// The cloud question with both saves, once no other question is open (an open one, like
    /// the offline payout, is never closed for it).
    void showPendingCloudConflict();

    /// The per-frame tick.
    void update(float dt) override;

  private:
    bool init();
    void initManagers();
    void addDaddy();
    void addFriend();
    void addDog();
    void initListener();
    void startPlatformServices();

    void refreshTapTimerUI(float elapsed);
    void updateTickPerSec(float elapsed);

    void onCoinGain(BigInteger& amount);
    void onCoinUse(const BigInteger& amount);
    void onCubeGain(const BigInteger& amount);
    void onCubeUse(const BigInteger& amount);
    void onDamage(const DamageEventData& hit);

    Daddy* daddy_ = nullptr;
    std::array<Friend*, kFriendCount> friends_{};
    Dog* dog_ = nullptr;
    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
    float inactivitySeconds_ = 0.f;
    HitTimers hitTimers_;
    HitTimers dashTimers_;
    SwipeDetector swipes_;

    Hud hud_;
    MenuFocus* focus_ = nullptr;
    /// A cloud copy that conflicts with this save, waiting to be shown.
    std::string pendingCloudConflict_;
};
