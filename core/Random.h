#pragma once
// Every gameplay and effect draw. The process generator is lrand48, seeded once at scene start;
// the draws reproduce its arithmetic exactly, so a seeded run always plays the same. The engine
// generator (useEngine) is the shared Mersenne twister, drawn without bias.

namespace vuxutil::Random {

/// Seeds lrand48 with the current time of the engine clock in whole seconds (virtual in headless
/// runs, so a replay draws the same numbers).
void seed();
/// Seeds lrand48 with a chosen value.
void seedWith(long value);

/// An int in [low, high], both ends included. Reversed bounds draw from [high, low].
int getInt(int low, int high, bool useEngine = false);
/// A float in [low, high) (high only by rounding); low itself when low equals high.
float getFloat(float low, float high, bool useEngine = false);
/// True with `chancePercent` percent chance (clamped to [0, 100]): 100 always, 0 almost never.
bool getBool(float chancePercent, bool useEngine = false);

}  // namespace vuxutil::Random

/// vuxutil::Random::getFloat(low, high, false).
float vuxrandfloat(float low, float high);
/// vuxutil::Random::getBool(chancePercent, false).
bool vuxrandbool(float chancePercent);
