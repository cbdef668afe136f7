// SPDX-License-Identifier: MIT
#include "engine/app/WindowActivity.h"

#include "engine/app/AppDelegate.h"
#include "engine/audio/Audio.h"

namespace eng {
namespace {

BackgroundRules& currentRules() {
    static BackgroundRules rules;
    return rules;
}

}  // namespace

void WindowActivity::setRules(BackgroundRules rules) {
    currentRules() = rules;
}

BackgroundRules WindowActivity::rules() {
    return currentRules();
}

void WindowActivity::setFocused(bool focused) {
    focused_ = focused;
    apply();
}

void WindowActivity::setMinimised(bool minimised) {
    minimised_ = minimised;
    apply();
}

void WindowActivity::apply() {
    const BackgroundRules& rules = currentRules();
    const bool away = minimised_ || (!focused_ && rules.pauseWhenUnfocused);
    Audio& audio = Audio::instance();
    audio.setPaused(away);
    audio.setQuiet(!focused_ && rules.muteWhenUnfocused);
    if (away == away_) return;
    away_ = away;
    // As a phone app: the loop stops, and coming back is a return to the app (the time away
    // counts as time closed).
    if (away)
        delegate_.applicationDidEnterBackground();
    else
        delegate_.applicationWillEnterForeground();
}

}  // namespace eng
