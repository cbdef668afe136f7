// SPDX-License-Identifier: MIT
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TextLines.h"

namespace sfx {

bool parseFilterMode(const std::string& word, FilterMode& mode) {
    static const std::pair<const char*, FilterMode> kNames[] = {{"none", FilterMode::None},
                                                                {"lowpass", FilterMode::Lowpass},
                                                                {"highpass", FilterMode::Highpass},
                                                                {"bandpass", FilterMode::Bandpass}};
    return findNamed(word, kNames, mode);
}

// Topology-preserving transform form: stays stable while the cutoff sweeps.
float Filter::process(float in, double cutoff, double sampleRate) {
    if (mode_ == FilterMode::None) return in;
    // Staying below half the sample rate keeps the tangent finite: g is at most tan(0.45 pi),
    // about 6.3.
    const double fc = std::clamp(cutoff, 20.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    const double k = 1.0 / std::max(q_, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Updated only after v1 and v2, which need the old states.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::Lowpass:
            return static_cast<float>(v2);
        case FilterMode::Highpass:
            // What is left of the input once the band and low parts are taken out.
            return static_cast<float>(in - k * v1 - v2);
        case FilterMode::Bandpass:
            return static_cast<float>(v1);
        case FilterMode::None:
            break;
    }
    return in;
}

}  // namespace sfx
