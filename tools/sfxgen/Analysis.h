// SPDX-License-Identifier: MIT
#pragma once
// Numbers and a picture for judging a sound without hearing it.

#include <string>

#include "Wav.h"

namespace sfx {

struct SoundStats {
    double seconds = 0;
    double peakDb = 0;        // largest sample, dBFS
    double rmsDb = 0;         // over the whole sound, dBFS
    double dcOffset = 0;      // mean sample value, -1..1
    std::size_t clipped = 0;  // samples at full scale
};

SoundStats measure(const Audio& audio);

/// Waveform on top, spectrogram (0 to 11 kHz, log level) below, as a PNG.
void plotSound(const Audio& audio, const std::string& pngPath);

}  // namespace sfx
