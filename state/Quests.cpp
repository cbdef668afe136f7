// SPDX-License-Identifier: MIT
#include "platform/GameService.h"
#include "state/DataManager.h"

void DataManager::UnlockQuest(questtype quest) {
    // Each achievement goes to the service at most twice per run.
    int& count = questUnlockCounts_[static_cast<int>(quest)];
    if (count + 1 > 2) return;
    ++count;
    const char* name = questName(quest);
    if (*name) GameService::get().unlockAchievement(name);
}
