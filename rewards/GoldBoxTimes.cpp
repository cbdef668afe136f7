// The gold boxes' levels and timers as the saved game reads and writes them.
#include <algorithm>
#include <stdexcept>

#include "rewards/GoldBoxManager.h"

namespace {
// Seconds per cycle, box by box: later boxes pay vastly more, less often.
constexpr int kCycleTimes[GoldBoxManager::kBoxCount] = {
    1,   3,   5,   10,  20,  30,  60,  60,  120, 180, 120, 120, 120, 180, 180, 300,
    300, 300, 180, 180, 180, 300, 600, 600, 600, 300, 300, 600, 600, 300, 300};

// Negative boxes are refused before the cast, since -1 as a std::size_t would become a huge index;
// 0 to 30 pass.
std::size_t checkedBox(int box) {
    if (box < 0 || box >= GoldBoxManager::kBoxCount)
        throw std::out_of_range("gold box " + std::to_string(box));
    return static_cast<std::size_t>(box);
}
}  // namespace

// Turns the whole seconds into floats box by box, so a timer filled from here equals GetMaxTime of
// the same box, such as 10 for box 3.
std::array<float, GoldBoxManager::kBoxCount> GoldBoxManager::fullTimers() {
    std::array<float, kBoxCount> timers{};
    std::copy(std::begin(kCycleTimes), std::end(kCycleTimes), timers.begin());
    return timers;
}

float GoldBoxManager::GetMaxTime(int box) const {
    return static_cast<float>(kCycleTimes[checkedBox(box)]);
}

int GoldBoxManager::GetGoldBoxLevel(int box) const {
    return boxLevels_[checkedBox(box)];
}

float GoldBoxManager::GetRemainingTime(int box) const {
    return remainingTimes_[checkedBox(box)];
}

// Each list is cut to kBoxCount on its own. A save with 20 levels overwrites boxes 0 to 19 and
// leaves the later ones at their present values; surplus entries are ignored.
void GoldBoxManager::LoadSavedData(std::span<const int> levels, std::span<const float> remaining) {
    const std::size_t levelCount = std::min<std::size_t>(levels.size(), kBoxCount);
    const std::size_t timeCount = std::min<std::size_t>(remaining.size(), kBoxCount);
    std::copy_n(levels.begin(), levelCount, boxLevels_.begin());
    std::copy_n(remaining.begin(), timeCount, remainingTimes_.begin());
}
