// The Time Buff table the hourly reward draws on, and the effect of the hero's running time buff.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "battle/Daddy.h"
#include "core/ScrambledTable.h"
#include "engine/base/Log.h"

namespace {
constexpr std::string_view kTimeBuffFile = "Yarvel Data - Time Buff.vux";
constexpr std::string_view kColumns[] = {"time", "effect index", "effect value"};

int number(const TableRow& row, std::string_view column) {
    const auto it = row.find(column);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}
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
