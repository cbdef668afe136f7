// SPDX-License-Identifier: MIT
// The gold boxes' levels and timers, and the tick that pays them.
#include "rewards/GoldBoxManager.h"

#include <algorithm>

#include "battle/CoinManager.h"
#include "core/LookUp.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/SplitAmount.h"
#include "engine/base/Log.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"

namespace {

constexpr const char* kTag = "goldbox";
// From this box on, boxes 0 and 1 pay straight into the wallet: their coins would only clutter.
constexpr int kStraightPayFromBox = 4;

bool isBox(int box) {
    return isEntryOf("the gold boxes", box, GoldBoxManager::kBoxCount);
}

/// How many coins one payout flies as: later boxes burst into more.
int coinCountFor(int box) {
    if (box <= 1) return 1;
    if (box == 2) return vuxutil::Random::getInt(1, 2);
    return vuxutil::Random::getInt(3, 5);
}

}  // namespace

// Serves both as the initial value of remainingTimes_ and as the forced reset, so a new box always
// starts on a whole cycle. It is static because it needs no object state.
std::array<float, GoldBoxManager::kBoxCount> GoldBoxManager::fullTimers() {
    std::array<float, kBoxCount> timers{};
    for (int i = 0; i < kBoxCount; ++i) timers[i] = static_cast<float>(goldbox::cycleTime(i));
    return timers;
}

void GoldBoxManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    InitData(false);
}

void GoldBoxManager::InitData(bool force) {
    eng::logDebug(kTag, "😜gold box init");
    saveTimer_ = 0.f;
    if (!force) return;
    boxLevels_.fill(0);
    recountIncome();
    remainingTimes_ = fullTimers();
}

void GoldBoxManager::LoadSavedData(std::span<const int> levels, std::span<const float> remaining) {
    const std::size_t levelCount = std::min<std::size_t>(levels.size(), kBoxCount);
    const std::size_t timeCount = std::min<std::size_t>(remaining.size(), kBoxCount);
    std::copy_n(levels.begin(), levelCount, boxLevels_.begin());
    recountIncome();
    std::copy_n(remaining.begin(), timeCount, remainingTimes_.begin());
}

int GoldBoxManager::GetGoldBoxLevel(int box) const {
    return isBox(box) ? boxLevels_[static_cast<std::size_t>(box)] : 0;
}

float GoldBoxManager::GetRemainingTime(int box) const {
    return isBox(box) ? remainingTimes_[static_cast<std::size_t>(box)] : 0.f;
}

float GoldBoxManager::GetMaxTime(int box) const {
    // The range error comes from the table's own index check here, not from checkedBox.
    return static_cast<float>(goldbox::cycleTime(box));
}

float GoldBoxManager::GetPercent(int box) const {
    const float cycle = GetMaxTime(box);
    return cycle > 0.f ? GetRemainingTime(box) / cycle : 0.f;
}

int GoldBoxManager::GetLatestBoxIndex() const {
    // Searches from the top, so gaps below do not matter: owning only boxes 0 and 5 gives 5.
    for (int i = kBoxCount - 1; i >= 0; --i)
        if (boxLevels_[i] >= 1) return i;
    return -1;
}

int GoldBoxManager::GetCurrentItemCount() const {
    // With no box owned, -1 + 3 lists two rows; owning box 0 lists three. Box 30 would give 33,
    // which is cut to 31.
    return std::min(GetLatestBoxIndex() + 3, kBoxCount);
}

void GoldBoxManager::Update(float dt) {
    const bool straightForFirstTwo = GetLatestBoxIndex() >= kStraightPayFromBox;
    const int speed =
        DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::goldbox_speed);
    // The buff value is a percentage added to normal speed: at 50, a 0.1 s tick takes 0.15 s off
    // each timer. Zero or less leaves the tick unchanged.
    const float step =
        speed > 0 ? static_cast<float>(static_cast<double>(dt) * (speed + 100) / 100.0) : dt;
    for (int i = 0; i < kBoxCount; ++i) {
        const int level = boxLevels_[i];
        if (level < 1) continue;
        remainingTimes_[i] -= step;
        // A timer at exactly 0 counts as run out and pays in this tick.
        if (remainingTimes_[i] > 0.f) continue;
        // One payout per box and tick: a long frame's overshoot is not carried over.
        remainingTimes_[i] = static_cast<float>(goldbox::cycleTime(i));
        pay(i, GetGoldBoxReward(i, level), straightForFirstTwo && i <= 1);
    }
    // Counts the plain dt rather than the boosted step, so a speed buff does not make saves more
    // frequent.
    saveTimer_ += dt;
    if (saveTimer_ > kSaveInterval) {
        saveTimer_ = 0.f;
        DataManager::getInstance()->SaveGoldBoxData();
    }
}

void GoldBoxManager::pay(int box, const BigInteger& reward, bool straight) {
    if (straight) {
        BigInteger amount = reward;
        gameevent::dispatch(gameevent::kCoinGain, amount);
        return;
    }
    const eng::Vec2 start = scene_ ? scene_->GetMenuButtonPosition(kGoldBoxMenu) : eng::Vec2();
    for (const BigInteger& share : splitAmount(reward, coinCountFor(box)))
        CoinManager::getInstance()->Show(coin_source::coin_goldbox, start, share);
}
