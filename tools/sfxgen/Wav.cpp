// SPDX-License-Identifier: MIT
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/files/AtomicWrite.h"

namespace sfx {
namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xffff);
    putU16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    // The tag must have at least four characters; its terminator is not written.
    out.insert(out.end(), tag, tag + 4);
}

std::uint32_t getU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    // The top byte is cast before shifting, because a byte of 0x80 or more shifted by 24 doesn't
    // fit a signed int.
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) |
           (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

std::uint16_t getU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

}  // namespace

void writeWav(const std::string& path, const Audio& audio) {
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(audio.channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, static_cast<std::uint32_t>(audio.channels));
    putU32(out, static_cast<std::uint32_t>(audio.sampleRate));
    putU32(out, static_cast<std::uint32_t>(audio.sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (float s : audio.samples) {
        const float clamped = std::clamp(s, -1.f, 1.f);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.f));
        putU16(out, static_cast<std::uint16_t>(v));
    }

    const std::string_view bytes(reinterpret_cast<const char*>(out.data()), out.size());
    if (!eng::writeFileAtomically(path, bytes, eng::FileReaders::everyone))
        throw std::runtime_error("cannot write " + path);
}

Audio readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    const std::vector<std::uint8_t> in{std::istreambuf_iterator<char>(file), {}};
    // The length test comes first so that both comparisons stay inside the buffer.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path + " is not a WAV file");
    }
    Audio audio;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = getU32(in, at + 4);
        const std::size_t body = at + 8;
        if (body + size > in.size()) throw std::runtime_error(path + ": truncated chunk");
        // The fields read below reach up to byte 15 of the chunk, hence the minimum size.
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (getU16(in, body) != 1 || getU16(in, body + 14) != 16) {
                throw std::runtime_error(path + ": only 16-bit PCM is supported");
            }
            audio.channels = getU16(in, body + 2);
            audio.sampleRate = static_cast<int>(getU32(in, body + 4));
            haveFormat = audio.channels > 0 && audio.sampleRate > 0;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            audio.samples.reserve(size / 2);
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                audio.samples.push_back(static_cast<std::int16_t>(getU16(in, body + i)) / 32768.f);
            }
            return audio;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: size 5 moves
        // on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no PCM data");
}

}  // namespace sfx
