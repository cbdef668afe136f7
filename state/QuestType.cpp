// SPDX-License-Identifier: MIT
#include "state/QuestType.h"

const char* questName(questtype q) {
    switch (q) {
        case questtype::tap_10:
            return "10 Tap";
        case questtype::tap_20:
            return "20 Tap";
        case questtype::tap_30:
            return "30 Tap";
        case questtype::tap_40:
            return "40 Tap";
        case questtype::tap_50:
            return "50 Tap";
        case questtype::day_25:
            return "Day 25";
        case questtype::day_50:
            return "Day 50";
        case questtype::day_100:
            return "Day 100";
    }
    // A number cast from outside the enum lands here; UnlockQuest sees the empty name and sends
    // nothing.
    return "";
}

// Testing from the top makes the first hit the highest band: 34 fails the first two tests and
// gives tap_30, while 9 or less gives nullopt.
std::optional<questtype> tapRateQuest(int v) {
    if (v > 49) return questtype::tap_50;
    if (v > 39) return questtype::tap_40;
    if (v > 29) return questtype::tap_30;
    if (v > 19) return questtype::tap_20;
    if (v > 9) return questtype::tap_10;
    return std::nullopt;
}
