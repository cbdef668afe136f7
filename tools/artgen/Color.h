// SPDX-License-Identifier: MIT
#pragma once
// One RGBA colour, 8 bits a channel.

#include <cstdint>

namespace art {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
    constexpr bool clear() const { return a == 0; }
    constexpr Rgba withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool sameRgb(const Rgba& o) const { return r == o.r && g == o.g && b == o.b; }
};

inline constexpr Rgba kClear{};

}  // namespace art
