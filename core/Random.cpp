#include "core/Random.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"

namespace vuxutil::Random {
namespace {

constexpr std::uint64_t kWordRange = std::uint64_t{1} << 32;

std::uint32_t engineWord() {
    return static_cast<std::uint32_t>(eng::randomEngine()());
}

// Rejection keeps every value of the range equally likely.
int engineInt(int low, int high) {
    const std::uint64_t range = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    const std::uint64_t limit = kWordRange - kWordRange % range;
    std::uint64_t word = engineWord();
    while (word >= limit) word = engineWord();
    return static_cast<int>(low + static_cast<std::int64_t>(word % range));
}

float engineFloat(float low, float high) {
    const double unit = engineWord() / static_cast<double>(kWordRange);
    const float value = static_cast<float>(low + unit * (static_cast<double>(high) - low));
    // The float sum may round up onto the open end.
    if (low < high && value >= high) return std::nextafter(high, low);
    return value;
}

}  // namespace

void seed() {
    // A run given a seed replays the same draws; otherwise the clock decides.
    if (const auto chosen = eng::chosenRandomSeed()) {
        srand48(static_cast<long>(*chosen));
        return;
    }
    srand48(static_cast<long>(std::floor(eng::Clock::instance().now())));
}

void seedWith(long value) {
    srand48(value);
}

int getInt(int low, int high, bool useEngine) {
    // The game's contract is "between the bounds"; reversed bounds would divide by zero or by a
    // negative span, so they are put in order first.
    if (high < low) std::swap(low, high);
    if (useEngine) return engineInt(low, high);
    const std::int64_t span = std::int64_t{high} - low + 1;
    return static_cast<int>(low + lrand48() % span);
}

float getFloat(float low, float high, bool useEngine) {
    if (low == high) return low;
    if (useEngine) return engineFloat(low, high);
    const float drawn = static_cast<float>(lrand48());
    const float step = 2147483648.0f / (high - low);
    return low + drawn / step;
}

bool getBool(float chancePercent, bool useEngine) {
    float chance = chancePercent;
    if (chance < 0.f) chance = 0.f;
    if (chance >= 100.f) chance = 100.f;
    return chance >= getFloat(0.f, 100.f, useEngine);
}

}  // namespace vuxutil::Random

float vuxrandfloat(float low, float high) {
    return vuxutil::Random::getFloat(low, high, false);
}

bool vuxrandbool(float chancePercent) {
    return vuxutil::Random::getBool(chancePercent, false);
}
