// SPDX-License-Identifier: MIT
#pragma once
// The one scene the game runs in after the logo: it owns the hero, the friends and the dog,
// initialises the managers in their fixed order (and forgets them, and they it, when it goes),
// drives them from its tick, runs the two one-second timers, routes touches, the back key and
// the accelerometer, and listens to the game's named events and to the game service. It offers
// the layers below it what they call of it as a SceneStage.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/HitTimers.h"
#include "app/SwipeDetector.h"
#include "core/SceneStage.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "platform/GameService.h"
#include "state/DamageEventData.h"
#include "state/UpgradeTypes.h"

class Daddy;
class Dog;
class Friend;
class GameManagers;
class Hud;
class MenuFocus;
class RectButton;

class GameScene : public SceneStage, public GameServiceListener {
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

    // --- The field, as the managers call it -----------------------------------------------------
    void OnFoodAdd() override;
    void OnFoodDie() override;
    void ShowFadeIn() override;
    void OnDayChange(float heroX) override;
    void ShowDogOnTheGround() override;
    eng::Vec2 GetHeroPosition() const override;
    void ShowFieldCoin(eng::Vec2 position, const BigInteger& amount) override;
    void OnDataReload() override;
    void refreshFriendLevel();
    void checkOfflineEarning();

    Daddy* getDaddy() const { return daddy_; }
    Friend* getFriend(int index) const;
    Dog* getDog() const { return dog_; }
    float getInactivitySeconds() const { return inactivitySeconds_; }
    std::size_t getHitTimerCount() const { return hitTimers_.size(); }
    std::size_t getDashTimerCount() const { return dashTimers_.size(); }

    // --- HUD (the Hud object draws it; these are the operations the managers call) ------------
    void initUI();
    void initHitUI();
    void refreshCoinUILabel();
    void refreshCubeUILabel();
    /// The current food's hit points; `hud_refresh` for a plain refresh.
    void refreshHitUI(_damagetype kind);
    /// The menu captions (and a notice on screen) in the new language.
    void OnLanguageChange(int language);
    void ShowNoticeMessage(const std::string& text) override;
    void SetDayText(const std::string& text) override;
    void ShowMenuButtons() override;
    void HideMenuButtons() override;
    /// Where flying coins aim: the middle of the coin icon; (0, H) before the HUD exists.
    eng::Vec2 GetCoinUIPosition() const override;
    eng::Vec2 GetMenuButtonPosition(int menu) const override;
    /// Menu button 0..5, or nullptr.
    RectButton* getMenuButton(int menu) const;
    /// Rebuilds the buff icons from the hero's list (the buff add and remove events).
    void onBuffChangeEvent();
    void checkTapOnBuffIcon(eng::Vec2 location);
    Hud& getHud() { return *hud_; }
    const Hud& getHud() const { return *hud_; }
    /// The highlight the arrow keys and a game controller move.
    MenuFocus* getMenuFocus() const { return focus_; }

    // --- The menus, as the managers call them ----------------------------------------------------
    bool IsMenuOn() const override;
    bool MenuCoversTheField() const override;
    void CloseMenu() override;
    void RefreshRentalMenu() override;
    void ShowNewTextOnRentalMenu() override;
    void EnableIndicatorDog() override;
    void EnableIndicatorCloud() override;
    void ShowReviewRequest() override;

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
    void onCoinUse();
    void onCubeGain(const BigInteger& amount);
    void onCubeUse();
    void onDamage(const DamageEventData& hit);

    Daddy* daddy_ = nullptr;
    std::array<Friend*, kFriendCount> friends_{};
    Dog* dog_ = nullptr;
    float inactivitySeconds_ = 0.f;
    HitTimers hitTimers_;
    HitTimers dashTimers_;
    SwipeDetector swipes_;

    // Made first and gone last: the game this scene plays when none was made before it.
    std::unique_ptr<GameManagers> ownGame_;
    std::unique_ptr<Hud> hud_;
    MenuFocus* focus_ = nullptr;
    /// A cloud copy that conflicts with this save, waiting to be shown.
    std::string pendingCloudConflict_;
};
