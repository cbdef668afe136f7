// SPDX-License-Identifier: MIT
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "Mastering.h"
#include "Picture.h"

namespace sfx {
namespace {

constexpr int kWidth = 1000;
constexpr int kWaveHeight = 200;
constexpr int kSpectrumHeight = 256;
// Has to stay a power of two, as fft requires. Bins lie sampleRate / 1024 apart, about 43 Hz at
// 44100.
constexpr std::size_t kFftSize = 1024;

// In-place radix-2 transform: the first loop reorders the elements, the second merges ever longer
// blocks until one spans the array. No scaling is applied, so magnitudes grow with the size.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j counts along with i but with its bits reversed: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    // Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step =
            std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                // Both inputs are copied first because the next two lines overwrite them.
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

std::vector<float> monoOf(const Audio& audio) {
    std::vector<float> mono(audio.frames());
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < audio.channels; ++c)
            sum += audio.samples[f * static_cast<std::size_t>(audio.channels) +
                                 static_cast<std::size_t>(c)];
        mono[f] = sum / static_cast<float>(audio.channels);
    }
    return mono;
}

void drawWaveform(const std::vector<float>& mono, Picture& picture) {
    const int mid = kWaveHeight / 2;
    for (int x = 0; x < kWidth; ++x) picture.set(x, mid, 60, 60, 80);
    const double limit = std::pow(10.0, -1.0 / 20.0);  // the -1 dBFS line
    for (int x = 0; x < kWidth; ++x) {
        picture.set(x, mid - static_cast<int>(limit * mid), 120, 40, 40);
        picture.set(x, mid + static_cast<int>(limit * mid), 120, 40, 40);
        // Each column covers the samples from..to. A sound shorter than kWidth frames would give
        // empty columns, so at least one sample is taken.
        const std::size_t from = mono.size() * static_cast<std::size_t>(x) / kWidth;
        const std::size_t to =
            std::max(from + 1, mono.size() * static_cast<std::size_t>(x + 1) / kWidth);
        float low = 0, high = 0;
        for (std::size_t i = from; i < to && i < mono.size(); ++i)
            low = std::min(low, mono[i]), high = std::max(high, mono[i]);
        // Rows grow downwards, so the highest sample gives the top of the bar. A sample of -1
        // reaches y = 200, the first spectrogram row, which is painted over later.
        for (int y = mid - static_cast<int>(high * mid); y <= mid - static_cast<int>(low * mid);
             ++y) {
            picture.set(x, y, 120, 220, 140);
        }
    }
}

// Levels are shown relative to the loudest bin of the whole sound, over an 80 dB range.
void drawSpectrogram(const std::vector<float>& mono, double sampleRate, Picture& picture) {
    constexpr double kTopHz = 11025, kRangeDb = 80;
    std::vector<double> levels(static_cast<std::size_t>(kWidth * kSpectrumHeight));
    double loudest = -200;
    for (int x = 0; x < kWidth; ++x) {
        const std::size_t centre = mono.size() * static_cast<std::size_t>(x) / kWidth;
        std::vector<std::complex<double>> frame(kFftSize);
        // The frame is centred on the column's moment. Positions before the start or past the end
        // count as zero, hence the signed index.
        for (std::size_t i = 0; i < kFftSize; ++i) {
            const auto at =
                static_cast<long>(centre) + static_cast<long>(i) - static_cast<long>(kFftSize / 2);
            // A Hann window fades the frame's edges, which limits the smearing of a tone into
            // other bins.
            const double window =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFftSize);
            frame[i] = (at >= 0 && at < static_cast<long>(mono.size()))
                           ? mono[static_cast<std::size_t>(at)] * window
                           : 0.0;
        }
        fft(frame);
        for (int row = 0; row < kSpectrumHeight; ++row) {
            // Row 0 is the top frequency and the last row is about 43 Hz, so 0 Hz itself is not
            // drawn.
            const double hz = kTopHz * (kSpectrumHeight - row) / kSpectrumHeight;
            const auto bin =
                std::min(kFftSize / 2 - 1, static_cast<std::size_t>(hz / sampleRate * kFftSize));
            const double db = toDb(std::abs(frame[bin]));
            levels[static_cast<std::size_t>(row * kWidth + x)] = db;
            loudest = std::max(loudest, db);
        }
    }
    for (int row = 0; row < kSpectrumHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            const double db = levels[static_cast<std::size_t>(row * kWidth + x)];
            // Something 40 dB below the loudest bin gives v = 0.5: red about 204, no green, no
            // blue. The loudest bin comes out yellow.
            const double v = std::clamp((db - loudest + kRangeDb) / kRangeDb, 0.0, 1.0);
            const auto r = static_cast<std::uint8_t>(255 * std::min(1.0, v * 1.6));
            const auto g = static_cast<std::uint8_t>(255 * std::clamp(v * 2.0 - 1.0, 0.0, 1.0));
            const auto b = static_cast<std::uint8_t>(255 * std::clamp(0.35 - v, 0.0, 0.35));
            picture.set(x, kWaveHeight + row, r, g, b);
        }
    }
}

}  // namespace

SoundStats measure(const Audio& audio) {
    SoundStats stats;
    stats.seconds = audio.seconds();
    double peak = 0, squares = 0, sum = 0;
    for (float s : audio.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        squares += static_cast<double>(s) * s;
        sum += s;
        if (std::fabs(s) >= 32767.f / 32768.f) ++stats.clipped;
    }
    // Counting at least one sample keeps an empty sound from dividing by zero.
    const auto n = static_cast<double>(std::max<std::size_t>(1, audio.samples.size()));
    stats.peakDb = toDb(peak);
    stats.rmsDb = toDb(std::sqrt(squares / n));
    stats.dcOffset = sum / n;
    return stats;
}

void plotSound(const Audio& audio, const std::string& pngPath) {
    Picture picture(kWidth, kWaveHeight + kSpectrumHeight, 20, 20, 30);
    const std::vector<float> mono = monoOf(audio);
    drawWaveform(mono, picture);
    drawSpectrogram(mono, audio.sampleRate, picture);
    writePng(pngPath, picture);
}

}  // namespace sfx
