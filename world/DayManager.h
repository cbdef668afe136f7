#pragma once
// The day and its ten stages (the tenth a boss), and the height tuning of the play field.

#include "app/SceneManager.h"

class DayManager : public SceneManager {
  public:
    static constexpr int kLastDay = 299;
    static constexpr int kStagesPerDay = 10;

    static DayManager* getInstance() { return sceneManagerInstance<DayManager>(); }

    /// Reads the visible height and the saved day, stage and snow time.
    void Init(GameScene* scene) override;

    /// clamp(1700 - visible height, 0, 200): every y position of the field is lowered by it.
    float GetHeightTuningValue() const { return heightTuning_; }
    int GetDayNumber() const { return dayNumber_; }
    int GetDayLevel() const { return dayLevel_; }
    /// True once the boss stage is reached: the hero then runs off to the next day.
    bool ReadyForNextDay() const { return dayLevel_ > kStagesPerDay - 1; }
    /// The next stage, or the next day after the boss; the last day keeps counting stages.
    void AddDayLevel();
    /// Stores the play time left until the next snowfall (once a second).
    void SaveSnowTime() const;

  private:
    int dayNumber_ = 1;
    int dayLevel_ = 1;
    float snowTimer_ = 300.f;
    float heightTuning_ = 0.f;
};
