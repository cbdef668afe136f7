// SPDX-License-Identifier: MIT
#include "world/DayManager.h"

#include <algorithm>
#include <string>

#include "core/BigInteger.h"
#include "core/FillText.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "platform/GameService.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "world/DripManager.h"

namespace {

// The height tuning and where the hero walks in from, in design units.
constexpr float kTallestScreen = 1700.f;
constexpr float kMaxTuning = 200.f;
constexpr float kHeroEntryX = -10.f;
constexpr int kFirstDooDoongDay = 10;

}  // namespace

// Shorter screens get more tuning, up to a limit: a height of 1600 gives 100, 1334 gives 200
// instead of 366, and anything above 1700 gives 0.
float DayManager::HeightTuningFor(float visibleHeight) {
    return std::clamp(kTallestScreen - visibleHeight, 0.f, kMaxTuning);
}

void DayManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    const eng::Size visible = eng::Screen::instance().visibleSize();
    visibleWidth_ = visible.width;
    visibleHeight_ = visible.height;
    heightTuning_ = HeightTuningFor(visibleHeight_);
    clouds_.clear();
    if (languageListener_ < 0)
        languageListener_ = TextManager::getInstance()->AddLanguageListener(
            [this](int) { UpdateDayText(); }, TextManager::ListenerRank::days);
    Reset();
}

void DayManager::Reset() {
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    snowTimer_ = store.getFloat(savekey::kSnowTime, savekey::kDefaultSnowTime);
    dooDoongCount_ = store.getInt(savekey::kDooDoongCount, 0);
    // A reload in the middle of a snowfall gives the colours back; a snow buff that came back
    // with the reload brings the snow look again on the next frame.
    if (isSnowing_) OnSnowEnd();
    isSnowing_ = false;
    removeBalloons();
    // A damaged save past the last day would ask for pictures that do not exist.
    const int day = std::clamp(store.getInt(savekey::kDayNumber, 1), 1, kLastDay);
    const int stage = std::max(store.getInt(savekey::kDayLevel, 1), 1);
    changeToDay(day, stage);
    // A missing or unreadable save reads as 0, which the food ignores.
    const std::string savedHp = store.getText(savekey::kLastFoodHP);
    if (!savedHp.empty())
        if (FieldFood* foods = FieldFood::current())
            foods->LoadFoodHp(BigInteger::parseOr(savedHp, BigInteger(0), savekey::kLastFoodHP));
}

void DayManager::changeToDay(int day, int stage) {
    dayLevel_ = stage;
    dayNumber_ = day;
    UpdateDayText();
    if (day <= kLastDaytimeDay) {
        // A cloud load can bring a space game back to a daytime day.
        leaveSpace();
        resetBackground();
        resetCloud();
    } else {
        resetSpace();
    }
    if (scene_) scene_->ShowFadeIn();
    if (FieldFood* foods = FieldFood::current()) foods->AddFood();
    if (scene_) scene_->OnDayChange(kHeroEntryX);
    submitDay(day, stage);
}

void DayManager::submitDay(int day, int stage) const {
    GameService::get().submitScore("Max Day", day);
    DataManager& data = *DataManager::getInstance();
    // The tests are strict and independent: day 50 does not yet unlock day_50 but day 51 does, and
    // a save loaded at day 120 unlocks all three.
    if (day > 100) data.UnlockQuest(questtype::day_100);
    if (day > 50) data.UnlockQuest(questtype::day_50);
    if (day > 25) data.UnlockQuest(questtype::day_25);
    // Entering a day in the middle, as a load can do, is not logged as a day change.
    if (stage != 1) return;
    // The category groups the days by tens: day 37 falls in category 3.
    const std::string action = "day category = " + std::to_string(day / 10);
    const std::string label = "day number = " + std::to_string(day);
    Analytics& analytics = Analytics::get();
    analytics.logEvent("day change", action, label, day);
    if (day > kLastDaytimeDay) analytics.logEvent("phase 2 day change", action, label, day);
    analytics.dispatchHits();
}

void DayManager::AddDayLevel() {
    ++dayLevel_;
    if (dayLevel_ > kStagesPerDay && dayNumber_ < kLastDay) {
        changeToDay(dayNumber_ + 1, 1);
        dooDoongCount_ = 0;
        DripManager::getInstance()->display(Drip::drip_new_day);
    } else {
        UpdateDayText();
        if (FieldFood* foods = FieldFood::current()) foods->AddFood();
    }
    checkEvent(dayNumber_, dayLevel_);
    checkDrip(dayNumber_, dayLevel_);
    DataManager::getInstance()->SaveDayData();
}

void DayManager::UpdateDayText() const {
    if (!scene_) return;
    const TextManager& texts = *TextManager::getInstance();
    const std::string day = std::to_string(dayNumber_);
    const std::string stage = std::to_string(dayLevel_);
    // Past the last day's boss the stages never end, so "(11/10)" would read as a count gone
    // wrong: the label shows the stage alone.
    if (dayNumber_ == kLastDay && dayLevel_ > kStagesPerDay) {
        scene_->SetDayText(
            fillText(texts.GetString("generic", "generic", "DAY %d · %d"), {day, stage}));
        return;
    }
    scene_->SetDayText(fillText(texts.GetString("generic", "generic", "DAY %d (%d/%d)"),
                                {day, stage, std::to_string(kStagesPerDay)}));
}

bool DayManager::IsDooDoongPossible() const {
    return dooDoongCount_ < kMaxDooDoongPerDay && dayNumber_ >= kFirstDooDoongDay;
}

void DayManager::OnDooDoongPresentOpen() {
    ++dooDoongCount_;
    eng::SettingsStore& store = eng::SettingsStore::shared();
    // Written and flushed at once, because Reset reads this count back and a restart would
    // otherwise give the used presents again.
    store.setInt(savekey::kDooDoongCount, dooDoongCount_);
    store.flush();
}

DayEvent DayManager::EventFor(int day, int stage, int* balloons) {
    // Events belong to the first stage, so the later stages of the same day do not set them off
    // again.
    if (stage != 1) return DayEvent::none;
    const auto balloonDay = [balloons](int count) {
        // The count is optional for the caller and is written only on balloon days, which is why
        // checkEvent starts it at 0.
        if (balloons) *balloons = count;
        return DayEvent::balloons;
    };
    switch (day) {
        case 17:
            return balloonDay(10);
        case kDogDay:
            return DayEvent::dog;
        case 30:
            return DayEvent::review;
        case 31:
            return balloonDay(35);
        case kFirstSnowDay:
            return DayEvent::snow;
        case 70:
            return balloonDay(50);
        default:
            return DayEvent::none;
    }
}

void DayManager::checkEvent(int day, int stage) {
    int balloons = 0;
    switch (EventFor(day, stage, &balloons)) {
        case DayEvent::balloons:
            for (int i = 0; i < balloons; ++i) showBalloon();
            break;
        case DayEvent::dog:
            if (scene_) {
                scene_->ShowDogOnTheGround();
                scene_->EnableIndicatorDog();
            }
            DripManager::getInstance()->display(Drip::drip_dog);
            break;
        case DayEvent::review:
            showReviewRequest();
            break;
        case DayEvent::snow:
            if (scene_) scene_->EnableIndicatorCloud();
            LetItSnow();
            DripManager::getInstance()->display(Drip::drip_snow);
            break;
        case DayEvent::none:
            break;
    }
}

void DayManager::showReviewRequest() {
    if (scene_) scene_->ShowReviewRequest();
}

// Several drips can come together, in the order of these tests: the last stage of day 3 gives the
// boss drip first, then the gold box menu drip.
std::vector<Drip> DayManager::DripsFor(int day, int stage) {
    std::vector<Drip> drips;
    if (stage == 3) drips.push_back(Drip::drip_stage3);
    if (stage == kStagesPerDay) drips.push_back(Drip::drip_boss);
    if (day == 2 && stage == 1) drips.push_back(Drip::drip_menu_upgrade);
    if (day == 3 && stage == kStagesPerDay) drips.push_back(Drip::drip_menu_goldbox);
    if (day == 5 && stage == kStagesPerDay) drips.push_back(Drip::drip_menu_rental);
    return drips;
}

void DayManager::checkDrip(int day, int stage) const {
    for (Drip drip : DripsFor(day, stage)) DripManager::getInstance()->display(drip);
}

// Sets the starting state by hand instead of calling Reset, which would read the day, snow time
// and present count back from the store.
void DayManager::OnRebirth() {
    if (isSnowing_) OnSnowEnd();
    leaveSpace();
    // The next day 51 to 100 snows at once.
    snowTimer_ = 0.f;
    dooDoongCount_ = 0;
    isSnowing_ = false;
    removeBalloons();
    changeToDay(1, 1);
}

void DayManager::OnDataReload() {
    Reset();
    // The fixed days' events do not run on a reload: what they brought comes from the day.
    if (dayNumber_ >= kDogDay) {
        if (scene_) {
            scene_->ShowDogOnTheGround();
            scene_->EnableIndicatorDog();
        }
    }
    if (dayNumber_ >= kFirstSnowDay && scene_) scene_->EnableIndicatorCloud();
}
