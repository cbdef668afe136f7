// SPDX-License-Identifier: MIT
#include "state/SavedBlobs.h"

#include <cstring>

namespace savedblob {

namespace {
// Three fields of four bytes; it must match what packBuffs writes and the offsets unpackBuffs
// reads.
constexpr std::size_t kBuffRecordSize = 12;

void putLE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// By copy rather than std::bit_cast, which the WebAssembly build's library lacks.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
float floatOf(std::uint32_t bits) {
    float value = 0.f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
std::uint32_t getLE32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}
}  // namespace

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    putLE32(out, static_cast<std::uint32_t>(value));
}

void putFloat(std::vector<std::uint8_t>& out, float value) {
    putLE32(out, bitsOf(value));
}

std::int32_t int32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(getLE32(bytes, at));
}

float floatAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return floatOf(getLE32(bytes, at));
}

std::vector<std::uint8_t> packInts(std::span<const std::int32_t> values) {
    std::vector<std::uint8_t> out;
    out.reserve(values.size() * 4);
    for (std::int32_t v : values) putInt32(out, v);
    return out;
}

std::vector<std::uint8_t> packFloats(std::span<const float> values) {
    std::vector<std::uint8_t> out;
    out.reserve(values.size() * 4);
    for (float v : values) putFloat(out, v);
    return out;
}

std::vector<std::int32_t> unpackInts(std::span<const std::uint8_t> bytes) {
    std::vector<std::int32_t> out;
    out.reserve(bytes.size() / 4);
    // Ten bytes give two values: at offset 8 the test 12 <= 10 fails, so no read passes the end.
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) out.push_back(int32At(bytes, at));
    return out;
}

std::vector<float> unpackFloats(std::span<const std::uint8_t> bytes) {
    std::vector<float> out;
    out.reserve(bytes.size() / 4);
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) out.push_back(floatAt(bytes, at));
    return out;
}

std::vector<std::uint8_t> packBuffs(std::span<const buffdata> buffs) {
    std::vector<std::uint8_t> out;
    out.reserve(buffs.size() * kBuffRecordSize);
    for (const buffdata& b : buffs) {
        // This field order is the saved format; unpackBuffs reads the same fields at offsets 0, 4
        // and 8.
        putInt32(out, b.type);
        putInt32(out, b.index);
        putFloat(out, b.remaining);
    }
    return out;
}

std::vector<buffdata> unpackBuffs(std::span<const std::uint8_t> bytes) {
    std::vector<buffdata> out;
    out.reserve(bytes.size() / kBuffRecordSize);
    for (std::size_t at = 0; at + kBuffRecordSize <= bytes.size(); at += kBuffRecordSize)
        out.push_back({int32At(bytes, at), int32At(bytes, at + 4), floatAt(bytes, at + 8)});
    return out;
}

}  // namespace savedblob
