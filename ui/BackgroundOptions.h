// SPDX-License-Identifier: MIT
#pragma once
// The two options for a window without the focus, "mute in background" (on at first) and "pause
// in background" (off), saved with the others and handed to the engine, which follows them.

/// The option rows that hold them.
inline constexpr int kMuteInBackgroundOption = 8;
inline constexpr int kPauseInBackgroundOption = 9;

bool IsMutedInBackground();
bool IsPausedInBackground();
/// Saves the choice of option row `option` (either of the two above) and hands both to the
/// engine.
void SetBackgroundOption(int option, bool on);
/// Hands the saved choices to the engine (as the options menu is built at start).
void ApplyBackgroundOptions();
