// SPDX-License-Identifier: MIT
#include "ui/BackgroundOptions.h"

#include "engine/app/WindowActivity.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"

bool IsMutedInBackground() {
    return eng::SettingsStore::shared().getBool(savekey::kBackgroundMute,
                                                savekey::kDefaultBackgroundMute);
}

bool IsPausedInBackground() {
    return eng::SettingsStore::shared().getBool(savekey::kBackgroundPause,
                                                savekey::kDefaultBackgroundPause);
}

void SetBackgroundOption(int option, bool on) {
    if (option != kMuteInBackgroundOption && option != kPauseInBackgroundOption) return;
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBool(
        option == kMuteInBackgroundOption ? savekey::kBackgroundMute : savekey::kBackgroundPause,
        on);
    store.flush();
    ApplyBackgroundOptions();
}

void ApplyBackgroundOptions() {
    eng::WindowActivity::setRules(
        {.muteWhenUnfocused = IsMutedInBackground(), .pauseWhenUnfocused = IsPausedInBackground()});
}
