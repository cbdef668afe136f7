// SPDX-License-Identifier: MIT
#pragma once
// Every random draw. Gameplay draws from the process generator, lrand48, seeded once at scene
// start; the draws reproduce its arithmetic exactly, so a seeded run always plays the same. The
// engine generator (useEngine) is the shared Mersenne twister, drawn without bias. Purely visual
// randomness draws from a stream of its own (EffectRandom below).

namespace vuxutil::Random {

/// Seeds lrand48, and the effect stream from the same value, with the chosen seed of the run or
/// else the current time of the engine clock in whole seconds (virtual in headless runs, so a
/// replay draws the same numbers).
void seed();
/// Seeds lrand48, and the effect stream from the same value, with a chosen value.
void seedWith(long value);

/// An int in [low, high], both ends included. Reversed bounds draw from [high, low].
int getInt(int low, int high, bool useEngine = false);
/// A float in [low, high) (high only by rounding); low itself when low equals high.
float getFloat(float low, float high, bool useEngine = false);
/// True with `chancePercent` percent chance (clamped to [0, 100]): 100 always, 0 almost never.
bool getBool(float chancePercent, bool useEngine = false);

}  // namespace vuxutil::Random

// What only changes how an effect looks (a damage label's jitter and drift, blood, the level-up
// sparkle and the arrow's dots, a coin's arc to the counter and its gain text, snowflakes) draws
// from here: the same arithmetic as the game's draws on a generator of its own, seeded with the
// game's seed. Showing fewer effects, merging labels or skipping effects in an undrawn run then
// never moves a game draw, so it can never change a game result. Nothing the game reads back (a
// timer, an amount, where something can be touched) may come from this stream.
namespace vuxutil::EffectRandom {

int getInt(int low, int high);
float getFloat(float low, float high);
bool getBool(float chancePercent);

}  // namespace vuxutil::EffectRandom

/// vuxutil::Random::getFloat(low, high, false).
float vuxrandfloat(float low, float high);
/// vuxutil::Random::getBool(chancePercent, false).
bool vuxrandbool(float chancePercent);
/// vuxutil::EffectRandom::getFloat(low, high).
float vuxfxfloat(float low, float high);
/// vuxutil::EffectRandom::getBool(chancePercent).
bool vuxfxbool(float chancePercent);
