// SPDX-License-Identifier: MIT
#pragma once
// The chip voices: pulse (any duty), triangle, saw, sine and noise. Pulse and saw are band-limited
// at their edges (polyBLEP) so high notes do not alias into harsh whistles.

#include <cstdint>
#include <string>

namespace sfx {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// "square", "triangle", "saw", "sine" or "noise"; false for any other word.
bool parseWave(const std::string& word, Wave& wave);

class Oscillator {
  public:
    Oscillator(Wave wave, double duty, std::uint32_t seed);

    /// The next sample (-1..1) at `frequency` Hz; noise ignores the frequency.
    float next(double frequency, double sampleRate);

  private:
    Wave wave_;
    double duty_;
    double phase_ = 0;
    std::uint32_t noiseState_;
};

}  // namespace sfx
