// SPDX-License-Identifier: MIT
#pragma once
// The shared Mersenne-twister engine: every shuffle and random draw of the game comes from here,
// so seeding it once makes a whole run repeatable.

#include <cstdint>
#include <optional>
#include <random>

namespace eng {

/// The process-wide engine (seeded from the system's random device until `seedRandomEngine`).
std::mt19937& randomEngine();
void seedRandomEngine(std::uint32_t seed);
/// The seed given to `seedRandomEngine` (the --seed flag), if any, so that the game's other
/// random sources can start from it too.
std::optional<std::uint32_t> chosenRandomSeed();

}  // namespace eng
