// SPDX-License-Identifier: MIT
#pragma once
// Presents that fly in from time to time, bob at the right of the screen and open when held:
// coins worth the gold boxes' income, cubes, a timed buff, or half the food's hit points. A box
// nobody opens leaves after 17 s. Also the icon of each buff type.

#include <string>

#include "core/SceneManager.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

enum class ePresentType : int {
    present_coin_normal = 0,
    present_coin_unique = 1,
    present_coin_epic = 2,
    present_cube_normal = 3,
    present_cube_unique = 4,
    present_autoattack_buff = 5,
    present_damage_buff = 6,
    present_coin_buff = 7,
    present_doodoong = 8,
};

/// The chances, in percent, of the four kinds that depend on the day and the hero's buffs.
struct PresentChances {
    float doodoong = 0.f;
    float autoattack = 0.f;
    float coinBuff = 0.f;
    float damageBuff = 0.f;
    friend bool operator==(const PresentChances&, const PresentChances&) = default;
};

/// What the chances are decided from.
struct PresentSituation {
    int day = 1;
    /// The food has more than a third of its hit points and fewer than five damage presents were
    /// opened, from day 10 on.
    bool dooDoongPossible = false;
    bool hasAutoattack = false;
    bool hasCoinBuff = false;
    bool hasDamageBuff = false;
};

class PresentManager : public CurrentManager<PresentManager> {
  public:
    /// Seconds a hold takes to open the box.
    static constexpr float kOpenSeconds = 0.65f;
    /// Seconds an unopened box stays.
    static constexpr float kLeaveSeconds = 17.f;
    /// A touch this close to the box (design units) holds it.
    static constexpr float kTouchRadius = 130.f;
    /// No box comes before this day is over.
    static constexpr int kLastDayWithout = 2;
    static constexpr int kZOrder = 110;
    /// The hold bar's size, in design units.
    static constexpr float kBarWidth = 390.f;
    static constexpr float kBarHeight = 40.f;
    static constexpr int kBoxTag = 36;
    static constexpr int kTextTag = 37;
    static constexpr int kBarTag = 38;
    static constexpr int kVideoIconTag = 22;

    /// Resets the state, builds the hold text and the hold bar, and draws the first wait.
    void Init(SceneStage* scene) override;
    /// The wait for the next box, the fly-in, the hold and the leaving.
    void Update(float dt) override;

    /// A touch near a box that has risen far enough starts a hold.
    void OnTapBegin(const eng::Touch& touch);
    /// Sliding off the box cancels the hold.
    void OnTapMove(const eng::Touch& touch);
    /// Letting go on the box cancels the hold (a hold only opens by lasting).
    void OnTapEnd(const eng::Touch& touch);
    /// The hold text in the new language and its font.
    void OnLanguageChange(int language);

    /// The icon image of a buff type; "buff_1.png" for one that is not a buff type.
    static std::string GetBuffIconFileName(int type);
    /// The box image of a kind; "present_coin_normal.png" for one outside the nine.
    static std::string getBoxFileName(ePresentType type);
    /// The auto-attack box is the one that carries a video icon.
    static bool isAdType(ePresentType type);
    static PresentChances chancesFor(const PresentSituation& situation);

    /// Draws the kind of the next box from the current day and the hero's buffs.
    ePresentType pickPresentType() const;
    /// Brings in a box of a drawn kind now.
    void addPresentBox();
    /// Brings in a box of that kind now.
    void addPresentBox(ePresentType type);

    bool isShowing() const { return showing_; }
    bool isTappable() const { return tappable_; }
    bool isHolding() const { return holding_; }
    float getWaitTime() const { return waitTime_; }
    float getNextPresentTime() const { return nextPresentTime_; }
    float getOnScreenTime() const { return onScreenTime_; }
    /// The small bobbing box, or nullptr.
    eng::Sprite* getBox() const { return box_.get(); }
    /// The large copy shown while holding, or nullptr.
    eng::Sprite* getOpenBox() const { return openBox_.get(); }
    eng::Label* getHoldText() const { return holdText_.get(); }
    eng::Label* getPercentText() const { return percentText_.get(); }
    eng::Sprite* getBarFront() const { return barFront_.get(); }

  private:
    void resetNextPresentTime();
    void waitForNextBox(float dt);
    void removePresentBox();
    void beginBounceAction();
    void onBoxTapBegin();
    void onBoxTapEnd();
    void onBoxOpen();
    void updateHold(float dt);
    /// The hold text, the bar and the percent follow the boxes.
    void followBox();
    void reward(eng::Vec2 position);
    void fadeinLoading();
    void fadeoutLoading();
    void fadeinHoldText();
    void fadeoutHoldText();
    /// A box to act on: there, showing and risen far enough.
    bool boxIsReady() const;
    bool nearBox(eng::Vec2 location) const;

    ePresentType type_ = ePresentType::present_coin_normal;
    bool tappable_ = false;
    bool holding_ = false;
    bool showing_ = false;
    float onScreenTime_ = 0.f;
    float holdTime_ = 0.f;
    float waitTime_ = 0.f;
    float nextPresentTime_ = 0.f;
    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
    eng::Ref<eng::Sprite> box_;
    eng::Ref<eng::Sprite> openBox_;
    eng::Ref<eng::Label> holdText_;
    eng::Ref<eng::Sprite> barFront_;
    eng::Ref<eng::Sprite> barBack_;
    eng::Ref<eng::Label> percentText_;
    int languageListener_ = 0;
};
