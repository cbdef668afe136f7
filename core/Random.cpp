// SPDX-License-Identifier: MIT
#include "core/Random.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"

namespace vuxutil {
namespace {

using EffectState = std::array<unsigned short, 3>;

// The effect stream's seed is the game's, mixed (splitmix64's finaliser) so that the two streams
// do not draw the same numbers.
constexpr EffectState effectStateFor(long seed) {
    std::uint64_t x = static_cast<std::uint64_t>(seed) + 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    return {static_cast<unsigned short>(x), static_cast<unsigned short>(x >> 16),
            static_cast<unsigned short>(x >> 32)};
}

// nrand48 is lrand48's generator on a state of its own.
EffectState effectState = effectStateFor(0);

void seedBoth(long value) {
    srand48(value);
    effectState = effectStateFor(value);
}

// lrand48's arithmetic, over a draw of 31 bits from either stream.
int intFromDraw(long drawn, int low, int high) {
    const std::int64_t span = std::int64_t{high} - low + 1;
    return static_cast<int>(low + drawn % span);
}

float floatFromDraw(long drawn, float low, float high) {
    const float step = 2147483648.0f / (high - low);
    return low + static_cast<float>(drawn) / step;
}

float clampedChance(float chancePercent) {
    if (chancePercent < 0.f) return 0.f;
    if (chancePercent >= 100.f) return 100.f;
    return chancePercent;
}

}  // namespace
}  // namespace vuxutil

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
        seedBoth(static_cast<long>(*chosen));
        return;
    }
    seedBoth(static_cast<long>(std::floor(eng::Clock::instance().now())));
}

void seedWith(long value) {
    seedBoth(value);
}

int getInt(int low, int high, bool useEngine) {
    // The game's contract is "between the bounds"; reversed bounds would divide by zero or by a
    // negative span, so they are put in order first.
    if (high < low) std::swap(low, high);
    if (useEngine) return engineInt(low, high);
    return intFromDraw(lrand48(), low, high);
}

float getFloat(float low, float high, bool useEngine) {
    if (low == high) return low;
    if (useEngine) return engineFloat(low, high);
    return floatFromDraw(lrand48(), low, high);
}

bool getBool(float chancePercent, bool useEngine) {
    return clampedChance(chancePercent) >= getFloat(0.f, 100.f, useEngine);
}

}  // namespace vuxutil::Random

namespace vuxutil::EffectRandom {

int getInt(int low, int high) {
    if (high < low) std::swap(low, high);
    return intFromDraw(nrand48(effectState.data()), low, high);
}

float getFloat(float low, float high) {
    if (low == high) return low;
    return floatFromDraw(nrand48(effectState.data()), low, high);
}

bool getBool(float chancePercent) {
    return clampedChance(chancePercent) >= getFloat(0.f, 100.f);
}

}  // namespace vuxutil::EffectRandom

float vuxrandfloat(float low, float high) {
    return vuxutil::Random::getFloat(low, high, false);
}

bool vuxrandbool(float chancePercent) {
    return vuxutil::Random::getBool(chancePercent, false);
}

float vuxfxfloat(float low, float high) {
    return vuxutil::EffectRandom::getFloat(low, high);
}

bool vuxfxbool(float chancePercent) {
    return vuxutil::EffectRandom::getBool(chancePercent);
}
