// SPDX-License-Identifier: MIT
#include "Layer.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

// Every layer ends with this short fade so a cut-off decay never clicks.
constexpr double kEndFade = 0.004;

// Moves by equal ratios in equal times: 200 to 800 passes 400 half way. A ratio needs two positive
// ends, so otherwise the path is a straight line.
double glide(double from, double to, double progress) {
    if (from <= 0 || to <= 0) return from + (to - from) * progress;
    return from * std::pow(to / from, progress);
}

void parseVibrato(const std::string& text, const std::string& where, Layer& layer) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) failAt(where, "vibrato is RATE:DEPTH, got '" + text + "'");
    layer.vibratoRate = parseNumber(text.substr(0, colon), where);
    layer.vibratoDepth = parseNumber(text.substr(colon + 1), where);
}

}  // namespace

Layer parseLayer(const TextLine& line, std::uint32_t defaultSeed) {
    Layer layer;
    if (!parseWave(line.words[0], layer.wave))
        failAt(line.where, "unknown wave '" + line.words[0] + "'");
    Options options(line, 1);
    if (!options.has("len")) failAt(line.where, "every layer needs len=SECONDS");
    layer.at = options.number("at", 0);
    layer.length = options.number("len", 0);
    layer.freq = options.number("freq", 440);
    // Defaults to the start value just read, so the pitch stays put unless a target is given;
    // cutoff_to works the same way.
    layer.freqTo = options.number("to", layer.freq);
    layer.duty = options.number("duty", 0.5);
    layer.volume = options.number("vol", 1);
    layer.attack = options.number("attack", 0.002);
    layer.decay = options.number("decay", 0);
    const std::string filter = options.text("filter", "none");
    if (!parseFilterMode(filter, layer.filter))
        failAt(line.where, "unknown filter '" + filter + "'");
    layer.cutoff = options.number("cutoff", 1000);
    layer.cutoffTo = options.number("cutoff_to", layer.cutoff);
    layer.q = options.number("q", 0.707);
    if (options.has("vibrato")) parseVibrato(options.text("vibrato", ""), line.where, layer);
    layer.seed = static_cast<std::uint32_t>(options.number("seed", defaultSeed));
    // A new key has to be read above this line.
    options.requireAllUsed();
    if (layer.at < 0 || layer.length <= 0) failAt(line.where, "at must be >= 0 and len > 0");
    return layer;
}

void renderLayer(const Layer& layer, double sampleRate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(layer.at * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(layer.length * sampleRate));
    if (out.size() < first + count) out.resize(first + count, 0.f);

    Oscillator oscillator(layer.wave, layer.duty, layer.seed);
    Filter filter(layer.filter, layer.q);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Stays just short of 1, so the last sample falls a little before the end values.
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        double freq = glide(layer.freq, layer.freqTo, progress);
        // The depth is in semitones either way: 12 swings the pitch between half and double.
        if (layer.vibratoDepth != 0) {
            freq *= std::pow(
                2.0, layer.vibratoDepth / 12.0 * std::sin(6.283185307 * layer.vibratoRate * t));
        }
        double level = layer.volume;
        // The factors multiply, and the decay runs from the first sample, alongside the attack.
        // After one decay time the level is at about 37%.
        if (layer.attack > 0) level *= std::min(1.0, t / layer.attack);
        if (layer.decay > 0) level *= std::exp(-t / layer.decay);
        // Only bites in the last 4 ms: 2 ms before the end it halves the level.
        level *= std::min(1.0, (layer.length - t) / kEndFade);
        const float raw = oscillator.next(freq, sampleRate);
        const float shaped =
            filter.process(raw, glide(layer.cutoff, layer.cutoffTo, progress), sampleRate);
        out[first + i] += static_cast<float>(shaped * level);
    }
}

}  // namespace sfx
