// SPDX-License-Identifier: MIT
#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace eng {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t le32(Bytes b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

bool hasTag(Bytes b, std::size_t at, std::string_view tag) {
    return at + tag.size() <= b.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

/// RIFF/WAVE: the data chunk's size over the format's byte rate.
double wavLength(Bytes b) {
    std::uint32_t byteRate = 0;
    std::uint64_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le32(b, at + 4);
        if (hasTag(b, at, "fmt ") && size >= 12 && at + 20 <= b.size()) byteRate = le32(b, at + 16);
        if (hasTag(b, at, "data")) dataSize = std::min<std::uint64_t>(size, b.size() - at - 8);
        at += 8 + std::size_t{size} + (size & 1);
    }
    return byteRate ? static_cast<double>(dataSize) / byteRate : 0.0;
}

struct MpegFrame {
    std::size_t bytes = 0;
    int samples = 0;
    int sampleRate = 0;
};

/// Decodes one MPEG audio frame header; bytes == 0 when `at` does not start a valid frame.
MpegFrame mpegFrameAt(Bytes b, std::size_t at) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return {};
    const int version = (b[at + 1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (b[at + 1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = b[at + 2] >> 4;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    static constexpr std::array<std::array<int, 15>, 5> kbps = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2, II/III
    }};
    static constexpr std::array<int, 3> rates = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitrate = kbps[table][bitrateIndex] * 1000;
    const int sampleRate = rates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    MpegFrame f;
    f.sampleRate = sampleRate;
    if (layer == 3) {
        f.samples = 384;
        f.bytes = static_cast<std::size_t>((12 * bitrate / sampleRate + padding) * 4);
    } else {
        f.samples = (layer == 1 && !mpeg1) ? 576 : 1152;
        f.bytes = static_cast<std::size_t>(f.samples / 8 * bitrate / sampleRate + padding);
    }
    return f;
}

std::uint32_t be32(Bytes b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

/// The samples an encoder added at both ends (the LAME tag's delay and padding), read from the
/// Xing/Info frame at `tag` ("Xing" or "Info"); 0 when the frame does not say.
int encoderPadding(Bytes frame, std::size_t tag) {
    std::size_t at = tag + 8;
    if (at > frame.size()) return 0;
    const std::uint32_t flags = be32(frame, tag + 4);
    at += (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (at + 24 > frame.size()) return 0;
    if (!hasTag(frame, at, "LAME") && !hasTag(frame, at, "Lavc") && !hasTag(frame, at, "Lavf"))
        return 0;
    const std::size_t d = at + 21;  // 12 bits of delay, 12 bits of padding
    const int delay = frame[d] << 4 | frame[d + 1] >> 4;
    const int padding = (frame[d + 1] & 0x0F) << 8 | frame[d + 2];
    return delay + padding;
}

/// Where the audio starts: after an ID3v2 tag, if there is one.
std::size_t afterId3(Bytes b) {
    if (!hasTag(b, 0, "ID3") || b.size() < 10) return 0;
    const std::size_t size =
        (b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F);
    return 10 + size + ((b[5] & 0x10) ? 10 : 0);
}

/// Where the Xing/Info tag sits in the first frame; frame.size() when it has none.
std::size_t infoTagIn(Bytes frame) {
    std::size_t tag = frame.size();
    for (std::string_view name : {"Xing", "Info"}) {
        const auto it = std::search(frame.begin(), frame.end(), name.begin(), name.end());
        if (it != frame.end()) tag = static_cast<std::size_t>(it - frame.begin());
    }
    return tag;
}

/// Sums the frames. The encoder's Xing/Info frame at the start carries no sound, and the samples
/// the encoder padded the sound with (as its LAME tag says) are not heard, as decoders skip them.
double mp3Length(Bytes b) {
    std::size_t at = afterId3(b);
    double samples = 0.0;
    int sampleRate = 0;
    bool first = true;
    while (at + 4 <= b.size()) {
        const MpegFrame f = mpegFrameAt(b, at);
        if (f.bytes == 0) {
            if (hasTag(b, at, "TAG")) break;
            ++at;  // not a frame: look for the next sync word
            continue;
        }
        const std::size_t end = std::min(b.size(), at + f.bytes);
        const auto frame = b.subspan(at, end - at);
        const std::size_t tag = first ? infoTagIn(frame) : frame.size();
        if (tag < frame.size()) {
            samples -= encoderPadding(frame, tag);
        } else {
            samples += f.samples;
        }
        sampleRate = f.sampleRate;
        first = false;
        at += f.bytes;
    }
    return sampleRate > 0 && samples > 0.0 ? samples / sampleRate : 0.0;
}

/// The length an encoder's Xing/Info frame states: its count of the frames after it, less the
/// samples the encoder padded with. Only when the file starts with such a frame that has a count.
std::optional<double> mp3LengthFromInfo(Bytes head) {
    const std::size_t at = afterId3(head);
    const MpegFrame f = mpegFrameAt(head, at);
    if (f.bytes == 0 || at + f.bytes > head.size()) return std::nullopt;
    const auto frame = head.subspan(at, f.bytes);
    const std::size_t tag = infoTagIn(frame);
    if (tag + 12 > frame.size() || !(be32(frame, tag + 4) & 1)) return std::nullopt;
    const double samples =
        static_cast<double>(be32(frame, tag + 8)) * f.samples - encoderPadding(frame, tag);
    return samples > 0.0 ? samples / f.sampleRate : 0.0;
}

}  // namespace

std::optional<double> soundLengthFromHead(std::span<const std::uint8_t> head,
                                          std::uint64_t fileSize) {
    if (head.size() >= fileSize) return measureSoundLength(head);
    if (hasTag(head, 0, "RIFF") && hasTag(head, 8, "WAVE")) return std::nullopt;
    return mp3LengthFromInfo(head);
}

double measureSoundLength(std::span<const std::uint8_t> bytes) {
    if (hasTag(bytes, 0, "RIFF") && hasTag(bytes, 8, "WAVE")) return wavLength(bytes);
    return mp3Length(bytes);
}

}  // namespace eng
