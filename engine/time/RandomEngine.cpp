#include "engine/time/RandomEngine.h"

namespace eng {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void seedRandomEngine(std::uint32_t seed) {
    randomEngine().seed(seed);
}

}  // namespace eng
