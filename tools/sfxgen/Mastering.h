// SPDX-License-Identifier: MIT
#pragma once
// The last steps before a sound is written: no DC offset, a fixed peak level, no clicks at the end.

#include "Wav.h"

namespace sfx {

/// Removes DC with a gentle high-pass (about 10 Hz), per channel.
void removeDc(Audio& audio);

/// Scales so that the largest sample sits at `peakDb` dBFS (silence stays silent).
void normalisePeak(Audio& audio, double peakDb);

/// Fades the last `seconds` out linearly.
void fadeOutEnd(Audio& audio, double seconds);

/// dBFS of a linear level (a floor of -200 for silence).
double toDb(double level);

}  // namespace sfx
