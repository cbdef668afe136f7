#include "world/DayManager.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"

void DayManager::Init(GameScene* scene) {
    SceneManager::Init(scene);
    heightTuning_ = std::clamp(1700.f - eng::Screen::instance().visibleSize().height, 0.f, 200.f);
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    snowTimer_ = store.getFloat(savekey::kSnowTime, 300.f);
    dayNumber_ = std::clamp(store.getInt(savekey::kDayNumber, 1), 1, kLastDay);
    dayLevel_ = std::max(store.getInt(savekey::kDayLevel, 1), 1);
}

void DayManager::AddDayLevel() {
    ++dayLevel_;
    if (dayLevel_ > kStagesPerDay && dayNumber_ < kLastDay) {
        ++dayNumber_;
        dayLevel_ = 1;
    }
}

void DayManager::SaveSnowTime() const {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setFloat(savekey::kSnowTime, snowTimer_);
    store.flush();
}
