// SPDX-License-Identifier: MIT
#pragma once
// Uncompressed sound as the tool handles it: float samples in -1..1, interleaved when stereo,
// stored on disk as 16-bit PCM WAV.

#include <string>
#include <vector>

namespace sfx {

struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved frames

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

/// Writes 16-bit PCM (clamped, rounded) through a temporary file, so a failed run never leaves a
/// half-written sound behind. Throws std::runtime_error on failure.
void writeWav(const std::string& path, const Audio& audio);

/// Reads a 16-bit PCM WAV file. Throws std::runtime_error when it is anything else.
Audio readWav(const std::string& path);

}  // namespace sfx
