// SPDX-License-Identifier: MIT
// The hourly reward, the Time Buff table it draws on, and the effect of the hero's running time
// buff.
#include <algorithm>
#include <string_view>

#include "battle/Daddy.h"
#include "battle/HourWatch.h"
#include "core/SceneStage.h"
#include "core/ScrambledTable.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "world/DayManager.h"

namespace {
constexpr std::string_view kTimeBuffFile = "Yarvel Data - Time Buff.vux";
constexpr std::string_view kColumns[] = {"time", "effect index", "effect value"};
// The reward is for players past the first days.
constexpr int kLastDayWithoutReward = 4;
constexpr float kTimeBuffSeconds = 1200.f;
}  // namespace

void Daddy::readTimeBuffCSV() {
    timeBuffs_.clear();
    for (const TableRow& row : readScrambledCSV(kTimeBuffFile, kColumns)) {
        const timebuff entry{number(row, "time"), number(row, "effect index"),
                             number(row, "effect value")};
        timeBuffs_[entry.time] = entry;
    }
    eng::logDebug("daddy", "time buffs: ", timeBuffs_.size());
}

void Daddy::updateTimeBuff(float) {
    if (DayManager::getInstance()->GetDayNumber() <= kLastDayWithoutReward) return;
    // Local time through the engine's clock, so a run with a chosen clock sees its own hours.
    const eng::CalendarTime now = eng::Clock::instance().localTime();
    HourWatch* watch = HourWatch::shared();
    if (!watch || !watch->check(now)) return;
    eng::logDebug("daddy", "😜hour reward!");
    AddBuff({static_cast<std::int32_t>(bufftype::time_buff), now.hour, kTimeBuffSeconds});
    if (scene_)
        scene_->ShowNoticeMessage(
            TextManager::getInstance()->GetString("notice", "message", "Hour Reward"));
}

int Daddy::GetCurrentTimeBuffHour() const {
    const auto it = std::find_if(buffs_.begin(), buffs_.end(), [](const buffdata& b) {
        return b.type == static_cast<std::int32_t>(bufftype::time_buff);
    });
    return it == buffs_.end() ? -1 : it->index;
}

buffeffect Daddy::GetCurrentTimeBuffEffect() const {
    const auto it = timeBuffs_.find(GetCurrentTimeBuffHour());
    return it == timeBuffs_.end() ? buffeffect::none
                                  : static_cast<buffeffect>(it->second.effectIndex);
}

int Daddy::GetCurrentTimeBuffValue() const {
    const auto it = timeBuffs_.find(GetCurrentTimeBuffHour());
    return it == timeBuffs_.end() ? 0 : it->second.effectValue;
}
