// SPDX-License-Identifier: MIT
#pragma once
// A sound effect source (.sfx): an optional "peak DB" line and one layer a line (see Layer.h).
// Rendering mixes the layers, removes DC and sets the peak, so every effect lands at the level
// its source asks for, whatever the layer volumes add up to.

#include <string>
#include <vector>

#include "Layer.h"
#include "Wav.h"

namespace sfx {

struct SoundRecipe {
    double peakDb = -3;
    std::vector<Layer> layers;
};

/// Peaks at or above this would leave no headroom for playback; sources may not ask for them.
constexpr double kHighestPeakDb = -1.0;

SoundRecipe readSoundRecipe(const std::string& path);

Audio renderSound(const SoundRecipe& recipe, int sampleRate);

}  // namespace sfx
