// SPDX-License-Identifier: MIT
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TextLines.h"

namespace sfx {
namespace {

// Smooths a unit step at phase 0 over one sample on either side.
double polyBlep(double t, double dt) {
    if (t < dt) {
        // Just after the step the correction climbs from -1 to 0; just before it, from 0 to 1.
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double x) {
    return x - std::floor(x);
}

}  // namespace

bool parseWave(const std::string& word, Wave& wave) {
    static const std::pair<const char*, Wave> kNames[] = {{"square", Wave::Square},
                                                          {"triangle", Wave::Triangle},
                                                          {"saw", Wave::Saw},
                                                          {"sine", Wave::Sine},
                                                          {"noise", Wave::Noise}};
    return findNamed(word, kNames, wave);
}

// A zero seed is replaced because the xorshift steps in next would stay at zero for good.
Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.02, 0.98)), noiseState_(seed ? seed : 0x9e3779b9u) {}

float Oscillator::next(double frequency, double sampleRate) {
    // At most half a cycle per sample, the highest pitch the rate can carry.
    const double dt = std::min(frequency / sampleRate, 0.5);
    const double t = phase_;
    phase_ = wrap(phase_ + dt);
    switch (wave_) {
        case Wave::Square: {
            double v = t < duty_ ? 1.0 : -1.0;
            // The pulse rises at phase 0 and falls at duty_, hence the opposite signs and the
            // shifted phase.
            v += polyBlep(t, dt);
            v -= polyBlep(wrap(t - duty_ + 1.0), dt);
            // A pulse of duty d has mean 2d - 1; remove it so narrow pulses carry no offset.
            return static_cast<float>(v - (2.0 * duty_ - 1.0));
        }
        case Wave::Triangle:
            return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Wave::Saw:
            // The saw drops where the phase wraps, so the correction is subtracted.
            return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, dt));
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
        case Wave::Noise:
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 17;
            noiseState_ ^= noiseState_ << 5;
            return static_cast<float>(noiseState_ / 2147483648.0 - 1.0);
    }
    return 0.f;
}

}  // namespace sfx
