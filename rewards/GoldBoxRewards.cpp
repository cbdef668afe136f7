// SPDX-License-Identifier: MIT
// What the gold boxes pay, the income figure other rewards build on, and the boxes' texts.
#include <string>

#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/TextManager.h"
#include "core/TimeText.h"
#include "rewards/GoldBoxManager.h"

BigInteger GoldBoxManager::GetGoldBoxReward(int box, int level) const {
    if (level <= 0) return 0;
    return goldbox::baseReward(box) * goldbox::cycleTime(box) * level;
}

BigInteger GoldBoxManager::GetPayoutPerSecond() const {
    return payoutPerSecond_;
}

BigInteger GoldBoxManager::GetCoinGainPerSecond() const {
    return coinGainPerSecond_;
}

void GoldBoxManager::recountIncome() {
    // One cycle pays level × B × T, so a second of it is level × B. The income figure is half of
    // B per level beyond the first: deliberately less than the payout per second, since taps,
    // friends, presents and the time away all multiply it.
    payoutPerSecond_ = 0;
    coinGainPerSecond_ = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        const int level = boxLevels_[i];
        if (level < 1) continue;
        const BigInteger& base = goldbox::baseReward(i);
        payoutPerSecond_ += base * level;
        coinGainPerSecond_ += base + base / 2 * (level - 1);
    }
}

std::string GoldBoxManager::GetGoldBoxName(int box) const {
    const std::string key = fillText("goldbox %d", {std::to_string(box + 1)});
    return TextManager::getInstance()->GetString("goldbox", "name", key);
}

std::string GoldBoxManager::GetGoldBoxLevelText(int box) const {
    const int level = GetGoldBoxLevel(box);
    const std::string shown = level >= kMaxLevel ? "Max" : std::to_string(level);
    return GetGoldBoxName(box) + " Lv " + shown;
}

std::string GoldBoxManager::GetGoldBoxRewardText(int box) const {
    const TextManager& texts = *TextManager::getInstance();
    const int level = GetGoldBoxLevel(box);
    const std::string period = PeriodText(goldbox::cycleTime(box));
    const auto pays = [&](int at) { return vuxutil::BigNum::getString(GetGoldBoxReward(box, at)); };
    // A box not bought yet tells what its first level would pay, so it can be weighed before.
    if (level < 1) return fillText(texts.GetString("goldbox", "desc", "desc0"), {pays(1), period});
    if (level >= kMaxLevel)
        return fillText(texts.GetString("goldbox", "desc", "desc2"), {pays(level), period});
    return fillText(texts.GetString("goldbox", "desc", "desc1"),
                    {pays(level), period, pays(level + 1)});
}
