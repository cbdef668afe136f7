// SPDX-License-Identifier: MIT
#pragma once
// One voice of a sound effect: a wave that starts at a moment, sweeps its pitch and filter from one
// value to another, and fades with an attack and an exponential decay.

#include <cstdint>
#include <vector>

#include "Filter.h"
#include "Oscillator.h"
#include "TextLines.h"

namespace sfx {

struct Layer {
    Wave wave = Wave::Square;
    double at = 0;        // start, seconds
    double length = 0.1;  // seconds
    double freq = 440;    // Hz at the start...
    double freqTo = 440;  // ...and at the end (geometric glide)
    double duty = 0.5;    // pulse width for square
    double volume = 1;
    double attack = 0.002;  // seconds of linear rise
    double decay = 0;       // exponential time constant in seconds; 0 holds the level
    FilterMode filter = FilterMode::None;
    double cutoff = 1000;    // Hz at the start...
    double cutoffTo = 1000;  // ...and at the end
    double q = 0.707;
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // semitones
    std::uint32_t seed = 1;
};

/// Reads "WAVE key=value..." (keys: at len freq to duty vol attack decay filter cutoff cutoff_to
/// q vibrato=RATE:DEPTH seed).
Layer parseLayer(const TextLine& line, std::uint32_t defaultSeed);

/// Adds the layer into `out` (mono), growing it when the layer reaches past its end.
void renderLayer(const Layer& layer, double sampleRate, std::vector<float>& out);

}  // namespace sfx
