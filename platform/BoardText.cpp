// SPDX-License-Identifier: MIT
#include "platform/BoardText.h"

#include <algorithm>

#include "core/FillText.h"
#include "core/TextManager.h"

namespace boardtext {

namespace {

std::string text(std::string_view category2, std::string_view key) {
    const TextManager* texts = TextManager::getInstance();
    return texts ? texts->GetString("board", category2, key) : std::string(key);
}

}  // namespace

std::string title(const std::string& board) {
    return text("title", board);
}

std::string best(long long score) {
    return fillText(text("line", "Best: %d"), {score});
}

std::string unreachable() {
    return text("line", "The shared board cannot be reached.");
}

std::vector<std::string> ranking(const std::vector<cloud::BoardEntry>& entries,
                                 const std::string& player, std::size_t top) {
    std::vector<std::string> lines;
    const std::string entry = text("line", "%d. %s  day %d");
    for (std::size_t i = 0; i < entries.size() && i < top; ++i)
        lines.push_back(
            fillText(entry, {static_cast<long long>(i + 1), entries[i].player, entries[i].day}));
    const auto me = std::find_if(entries.begin(), entries.end(),
                                 [&](const cloud::BoardEntry& e) { return e.player == player; });
    if (me != entries.end())
        lines.push_back(fillText(text("line", "You (%s): #%d of %d"),
                                 {player, static_cast<long long>(me - entries.begin() + 1),
                                  static_cast<long long>(entries.size())}));
    else
        lines.push_back(fillText(text("line", "You (%s): not on the board yet"), {player}));
    return lines;
}

std::string achievement(const std::string& name, bool unlocked) {
    return fillText(text("line", unlocked ? "%s  - unlocked" : "%s  - locked"),
                    {text("achievement", name)});
}

}  // namespace boardtext
