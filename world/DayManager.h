#pragma once
// The day and its ten stages (the tenth a boss), the scenery that goes with the day (a daytime
// sky until day 100, space after), the events and flavour texts of fixed days, the leaderboard
// and day achievements, and the height tuning of the play field.

#include <vector>

#include "core/SceneManager.h"
#include "engine/base/Types.h"
#include "world/Drip.h"

namespace eng {
class Sprite;
}

/// What stage 1 of a fixed day brings (the balloons and the snow come with the sky's weather).
enum class DayEvent : int { none, balloons, dog, review, snow };

class DayManager : public SceneManager {
  public:
    static constexpr int kLastDay = 299;
    static constexpr int kStagesPerDay = 10;
    static constexpr int kLastDaytimeDay = 100;
    static constexpr int kMaxDooDoongPerDay = 5;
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

    static constexpr eng::Color3B kDaySky{171, 216, 227};
    static constexpr eng::Color3B kSpaceSky{0, 15, 20};
    static constexpr eng::Color3B kSpaceGroundTint{140, 190, 200};

    static DayManager* getInstance() { return sceneManagerInstance<DayManager>(); }

    /// Reads the visible size, then loads the saved day and builds it.
    void Init(GameScene* scene) override;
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
    int GetDayNumber() const { return dayNumber_; }
    int GetDayLevel() const { return dayLevel_; }

    // --- Damage presents: at most five a day, from day 10 on ---------------------------------
    bool IsDooDoongPossible() const;
    void OnDooDoongPresentOpen();
    int GetDooDoongCount() const { return dooDoongCount_; }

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

    /// One snow flake falling from `from` to `to`; `behind` may pass behind the hills, `ui` is a
    /// flake of the menus' cloud marker.
    void ShowSnowEffect(eng::Vec2 from, eng::Vec2 to, bool behind, bool ui);
    /// Stores the play time left until the next snowfall (once a second).
    void SaveSnowTime() const;

    void OnRebirth();
    void OnDataReload() override;

  private:
    void submitDay(int day, int stage) const;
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
    float snowTimer_ = 300.f;
    float heightTuning_ = 0.f;
    int languageListener_ = -1;
    /// The day's clouds (held by the scene); the snow falls from them.
    std::vector<eng::Sprite*> clouds_;
};
