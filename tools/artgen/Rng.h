// SPDX-License-Identifier: MIT
#pragma once
// A small seeded generator (splitmix64) so that every build draws the same art.

#include <cstdint>

namespace art {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /// Uniform in [a, b).
    float real(float a, float b) {
        return a + (b - a) * static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
    }
    /// Uniform in [a, b], inclusive.
    int integer(int a, int b) {
        return a + static_cast<int>(next() % static_cast<std::uint64_t>(b - a + 1));
    }
    bool chance(float p) { return real(0, 1) < p; }

  private:
    std::uint64_t state_;
};

}  // namespace art
