// SPDX-License-Identifier: MIT
#include "engine/time/RandomEngine.h"

namespace eng {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

namespace {
// A function-local static is built on first use, whatever the initialisation order.
std::optional<std::uint32_t>& chosenSeed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}
}  // namespace

std::optional<std::uint32_t> chosenRandomSeed() {
    return chosenSeed();
}

void seedRandomEngine(std::uint32_t seed) {
    chosenSeed() = seed;
    randomEngine().seed(seed);
}

}  // namespace eng
