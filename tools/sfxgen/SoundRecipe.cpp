// SPDX-License-Identifier: MIT
#include "SoundRecipe.h"

#include <stdexcept>

#include "Mastering.h"

namespace sfx {

SoundRecipe readSoundRecipe(const std::string& path) {
    SoundRecipe recipe;
    for (const TextLine& line : readTextLines(path)) {
        if (line.words[0] == "peak") {
            if (line.words.size() != 2) failAt(line.where, "peak takes one number (dBFS)");
            recipe.peakDb = parseNumber(line.words[1], line.where);
            if (recipe.peakDb >= kHighestPeakDb) failAt(line.where, "peak must stay below -1 dBFS");
        } else {
            // The number passed counts layers from 1 and skips peak lines, so moving a peak line
            // leaves it unchanged.
            recipe.layers.push_back(
                parseLayer(line, static_cast<std::uint32_t>(recipe.layers.size() + 1)));
        }
    }
    if (recipe.layers.empty()) throw std::runtime_error(path + ": no layers");
    return recipe;
}

Audio renderSound(const SoundRecipe& recipe, int sampleRate) {
    Audio audio;
    audio.sampleRate = sampleRate;
    for (const Layer& layer : recipe.layers) renderLayer(layer, sampleRate, audio.samples);
    // Must come before the peak is set, since removing an offset shifts the peak.
    removeDc(audio);
    normalisePeak(audio, recipe.peakDb);
    return audio;
}

}  // namespace sfx
