// SPDX-License-Identifier: MIT
// The name and description texts of the hero and friend rows.
#include <array>

#include "battle/Friend.h"
#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/TextManager.h"
#include "state/DataManager.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

namespace {

// Indexed by row number, which is also cast to daddy_button_type, so the order here must match
// that enum. Each entry is a lookup key for both the title and the description.
constexpr std::array<const char*, kDaddyRowCount> kDaddyTitleKeys{
    "Basic Damage", "Cri Chance", "Cri Damage", "Dash Damage", "Air Damage", "Rebirth"};
constexpr const char* kMaxSuffix = " (Max)";
constexpr const char* kNoNext = "--";
constexpr int kFriendMaxLevel = 5;
// First day number with the "rebirth ready" text: day 100 still gives "rebirth not ready".
constexpr int kRebirthDay = 101;

bool isDaddyRow(int row) {
    return row >= 0 && row < kDaddyRowCount;
}

bool isFriend(int who) {
    return who >= 0 && who < kFriendCount;
}

// Text keys count from 1 while friend indices count from 0, so index 0 gives "friend 1".
std::string friendKey(int who) {
    return fillText("friend %d", {who + 1});
}

const TextManager& texts() {
    return *TextManager::getInstance();
}

}  // namespace

// Fills the row's level into its title; a row out of range gives an empty string. Rebirth shows
// one less than its stored level, so a stored 1 reads as 0, and it gets no max suffix.
std::string MenuManager::GetDaddyLevelupNameText(int row) {
    if (!isDaddyRow(row)) return {};
    const auto which = static_cast<daddy_button_type>(row);
    const DataManager& data = *DataManager::getInstance();
    const bool rebirth = which == daddy_button_type::rebirth;
    const int level = data.GetDaddyLevel(which) - (rebirth ? 1 : 0);
    std::string text = fillText(
        texts().GetString("daddy", "title", kDaddyTitleKeys[static_cast<std::size_t>(row)]),
        {level});
    if (!rebirth && data.IsDaddyLevelMax(which)) text += kMaxSuffix;
    return text;
}

// Shows the present value and the one the next level would give. Rebirth has no such values and
// returns a text chosen by the day number instead.
std::string MenuManager::GetDaddyLevelupDescText(int row) {
    if (!isDaddyRow(row)) return {};
    const auto which = static_cast<daddy_button_type>(row);
    if (which == daddy_button_type::rebirth)
        return texts().GetString("generic", "generic",
                                 DayManager::getInstance()->GetDayNumber() >= kRebirthDay
                                     ? "rebirth ready"
                                     : "rebirth not ready");
    const DataManager& data = *DataManager::getInstance();
    // Row 0 goes through BigNum's own formatting; the other rows print the plain number.
    auto shown = [row](const BigInteger& value) {
        return row == 0 ? vuxutil::BigNum::getString(value) : value.toString();
    };
    const std::string format =
        texts().GetString("daddy", "desc", kDaddyTitleKeys[static_cast<std::size_t>(row)]);
    const std::string current = shown(data.GetCurrentDaddyValue(which));
    // Returns before the next value is asked for, since there is none at the top level; "--" takes
    // its place.
    if (data.IsDaddyLevelMax(which)) return fillText(format, {current, kNoNext});
    return fillText(format, {current, shown(data.GetNextDaddyValue(which))});
}

std::string MenuManager::GetFriendLevelupNameText(int friendIndex) {
    if (!isFriend(friendIndex)) return {};
    const auto who = static_cast<friendtype>(friendIndex);
    const int level = DataManager::getInstance()->GetFriendLevel(friendIndex);
    // At level 0 the plain title is used, without a level number.
    if (level == 0) return Friend::GetTitle(who);
    std::string text =
        fillText(texts().GetString("friend", "title", friendKey(friendIndex)), {level});
    if (level == kFriendMaxLevel) text += kMaxSuffix;
    return text;
}

// Level 4 shows the bonuses of levels 4 and 5; level 5 shows its own bonus and "--". At level 0
// the next value is the bonus of level 1.
std::string MenuManager::GetFriendLevelupDescText(int friendIndex) {
    if (!isFriend(friendIndex)) return {};
    const auto who = static_cast<friendtype>(friendIndex);
    const int level = DataManager::getInstance()->GetFriendLevel(friendIndex);
    const std::string format = texts().GetString("friend", "desc", friendKey(friendIndex));
    const std::string current = std::to_string(Friend::GetBonusValue(who, level));
    if (level >= kFriendMaxLevel) return fillText(format, {current, kNoNext});
    return fillText(format, {current, std::to_string(Friend::GetBonusValue(who, level + 1))});
}
