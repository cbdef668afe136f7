// SPDX-License-Identifier: MIT
#pragma once
// The day and its ten stages (the tenth a boss), the scenery that goes with the day (a daytime
// sky until day 100, space after), the events and flavour texts of fixed days (balloons, the dog,
// a review request, snow), the leaderboard and day achievements, and the height tuning of the
// play field.

#include <vector>

#include "core/SceneManager.h"
#include "engine/base/Types.h"
#include "engine/scene/Sprite.h"
#include "state/GameParts.h"
#include "world/Drip.h"

/// What stage 1 of a fixed day brings.
enum class DayEvent : int { none, balloons, dog, review, snow };

class DayManager : public CurrentManager<DayManager>, public DayProgress {
  public:
    static constexpr int kLastDaytimeDay = 100;
    static constexpr int kStarAttempts = 375;
    static constexpr int kStarLayers = 15;

    // Scene children found again by tag.
    static constexpr int kStarFieldTag = 0;
    static constexpr int kMoonTag = 1;
    static constexpr int kFarBackgroundTag = 2;
    static constexpr int kHillsTag = 3;
    static constexpr int kUpperGroundTag = 4;
    static constexpr int kLowerGroundTag = 5;
    static constexpr int kCloudTag = 6;
    /// The snow flakes the menus' cloud icon sheds.
    static constexpr int kMenuSnowTag = 48;
    // Tint actions of the snow: the grey look coming, and going.
    static constexpr int kSnowTintTag = 50;
    static constexpr int kSnowEndTintTag = 51;

    static constexpr int kDogDay = 26;
    static constexpr int kFirstSnowDay = 51;
    static constexpr float kSnowSeconds = 30.f;
    static constexpr int kBalloonZ = 35;
    /// A balloon pays this many seconds of the gold boxes' income.
    static constexpr int kBalloonIncomeSeconds = 120;

    static constexpr eng::Color3B kDaySky{171, 216, 227};
    static constexpr eng::Color3B kSpaceSky{0, 15, 20};
    static constexpr eng::Color3B kSpaceGroundTint{140, 190, 200};
    static constexpr eng::Color3B kSnowSky{121, 152, 160};
    static constexpr eng::Color3B kSnowLand{180, 180, 180};
    static constexpr eng::Color3B kSnowCloud{200, 200, 200};

    /// Reads the visible size, then loads the saved day and builds it.
    void Init(SceneStage* scene) override;
    void End() override {
        DayProgress::leave();
        CurrentManager::End();
    }
    /// Loads the saved day, stage, snow time and present count, and builds the day.
    void Reset();
    void changeToDay(int day, int stage);
    /// The next stage, or the next day after the boss; the last day keeps counting stages.
    void AddDayLevel();
    /// True once the boss stage is reached: the hero then runs off to the next day.
    bool ReadyForNextDay() const { return dayLevel_ > kStagesPerDay - 1; }
    /// Refreshes the HUD's day label, when the HUD has one.
    void UpdateDayText() const;

    /// clamp(1700 - visible height, 0, 200): every y position of the field is lowered by it.
    float GetHeightTuningValue() const { return heightTuning_; }
    static float HeightTuningFor(float visibleHeight);
    int GetDayNumber() const override { return dayNumber_; }
    int GetDayLevel() const override { return dayLevel_; }

    // --- Damage presents: at most five a day, from day 10 on ---------------------------------
    bool IsDooDoongPossible() const;
    void OnDooDoongPresentOpen();
    int GetDooDoongCount() const override { return dooDoongCount_; }

    // --- Fixed days ------------------------------------------------------------------------
    void checkEvent(int day, int stage);
    void checkDrip(int day, int stage) const;
    /// The event of stage 1 of `day`; `balloons` is set for a balloon day.
    static DayEvent EventFor(int day, int stage, int* balloons = nullptr);
    /// The flavour texts of a stage, in the order they are shown.
    static std::vector<Drip> DripsFor(int day, int stage);

    // --- Scenery ---------------------------------------------------------------------------
    void resetBackground();
    void addGround();
    void resetCloud();
    void removeClouds();
    void resetSpace();
    /// Takes the moon and the stars away and gives the sky and the ground their daytime colours.
    void leaveSpace();
    /// Builds the star field; returns the number of stars made.
    int addStars();
    /// The moon crosses the sky from the right on day 101 to x = 100 on day 200, then leaves.
    static float MoonX(float visibleWidth, int day);

    // --- Balloons (days 17, 31 and 70) ----------------------------------------------------
    /// One more balloon, drifting in slowly from the right.
    void showBalloon();
    /// Pops the whole group, each balloon paying its coin, once the slowest has come in.
    void updateBalloons();
    const std::vector<eng::Ref<eng::Sprite>>& GetBalloons() const { return balloons_; }

    // --- Snow (days 51 to 100: 30 s in every 5 minutes of play) -----------------------------
    /// A snowfall: the hero's snow buff, the grey look, and the next one in 5 minutes.
    void LetItSnow();
    /// The snow buff ran out: the colours come back.
    void OnSnowEnd();
    /// True while the hero's snow buff has time left.
    bool IsSnowingNow() const;
    /// The snow look is on.
    bool IsSnowLookOn() const { return isSnowing_; }
    /// Play time left until the next snowfall, seconds.
    float GetSnowTimer() const { return snowTimer_; }
    /// Tints the land, the sky and the clouds grey over `seconds`.
    void showSnowBGEffect(float seconds);
    /// One flake from `from` to `to`; `behind` lets it pass behind the hills and clouds, `ui`
    /// makes it a small flake of the menus' cloud icon.
    void ShowSnowEffect(eng::Vec2 from, eng::Vec2 to, bool behind, bool ui);
    /// Stores the play time left until the next snowfall (once a second).
    void SaveSnowTime() const;

    /// The balloons, then the snow: a restored snow buff brings its look back, the clouds shed
    /// flakes while it snows, and on days 51 to 100 play time counts down to the next snowfall.
    void Update(float dt) override;

    void OnRebirth();
    void OnDataReload() override;

  private:
    void submitDay(int day, int stage) const;
    /// The popup that asks for a review of the game, in the middle of the screen.
    void showReviewRequest();
    /// Pays one balloon's coin where it popped.
    void payBalloon(const eng::Node& balloon) const;
    /// Balloons still drifting when the day is reloaded or reborn go without paying.
    void removeBalloons();
    /// This frame's flakes: each cloud sheds one with an 8 % chance.
    void shedFlakes();
    /// Tints the far background, the hills, the sky and the clouds with action `tag`, stopping
    /// the other snow tint; nothing unless both wide pictures are up (not in space).
    void tintForSnow(int tag, float seconds, eng::Color3B land, eng::Color3B sky,
                     eng::Color3B cloud);
    /// Tints every tile of both ground rows.
    void tintGround(eng::Color3B colour) const;
    void addGroundRow(int tag, const char* tile, float y);
    /// A moved background layer shows a different slice of its wide picture, always covering
    /// the screen; a new one starts at `firstX`.
    void placeBackgroundLayer(int tag, const char* image, float firstX, int zOrder);

    int dayNumber_ = 1;
    int dayLevel_ = 1;
    int dooDoongCount_ = 0;
    float visibleWidth_ = 0.f;
    float visibleHeight_ = 0.f;
    float snowTimer_ = kSnowInterval;
    bool isSnowing_ = false;
    float heightTuning_ = 0.f;
    int languageListener_ = -1;
    /// The day's clouds (held by the scene); the snow falls from them.
    std::vector<eng::Sprite*> clouds_;
    /// The balloons of the group in the sky, until they pop.
    std::vector<eng::Ref<eng::Sprite>> balloons_;
};
