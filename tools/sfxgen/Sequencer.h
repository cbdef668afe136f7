// SPDX-License-Identifier: MIT
#pragma once
// Plays a score into a stereo mix: each voice renders on its own (notes with their envelopes, or
// kit hits), gets its echo, and is panned into the mix. The mix is exactly as long as the song, so
// it loops on the beat; the last bar of a tune is written to end cleanly.

#include <map>
#include <string>

#include "Score.h"
#include "Wav.h"

namespace sfx {

/// Kit sounds by name, already rendered (mono, same sample rate as the mix).
using KitSounds = std::map<std::string, Audio>;

Audio renderScore(const Score& score, const KitSounds& kit, int sampleRate);

}  // namespace sfx
