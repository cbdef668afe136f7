// SPDX-License-Identifier: MIT
#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double toDb(double level) {
    return level > 1e-10 ? 20.0 * std::log10(level) : -200.0;
}

void removeDc(Audio& audio) {
    // About 0.9986 at 44100 Hz; closer to 1 means a lower cutoff.
    const double pole = 1.0 - 2.0 * 3.14159265 * 10.0 / audio.sampleRate;
    for (int channel = 0; channel < audio.channels; ++channel) {
        double lastIn = 0, lastOut = 0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < audio.samples.size();
             i += static_cast<std::size_t>(audio.channels)) {
            const double in = audio.samples[i];
            // The difference cancels any constant part, and the fed-back output restores all but
            // the lowest frequencies.
            lastOut = in - lastIn + pole * lastOut;
            lastIn = in;
            audio.samples[i] = static_cast<float>(lastOut);
        }
    }
}

void normalisePeak(Audio& audio, double peakDb) {
    float peak = 0.f;
    for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
    // Silence has no peak to divide by.
    if (peak <= 0.f) return;
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : audio.samples) s *= gain;
}

void fadeOutEnd(Audio& audio, double seconds) {
    const std::size_t frames = audio.frames();
    const auto fade = std::min(frames, static_cast<std::size_t>(seconds * audio.sampleRate));
    for (std::size_t f = frames - fade; f < frames; ++f) {
        // A fade of 4 frames gives 1, 0.75, 0.5, 0.25. With a fade of 0 the loop never runs, so
        // nothing divides by zero.
        const auto level = static_cast<float>(frames - f) / static_cast<float>(fade);
        for (int c = 0; c < audio.channels; ++c) {
            audio.samples[f * static_cast<std::size_t>(audio.channels) +
                          static_cast<std::size_t>(c)] *= level;
        }
    }
}

}  // namespace sfx
