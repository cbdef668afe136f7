// SPDX-License-Identifier: MIT
#pragma once
// The byte blobs of the saved game: 32-bit integers and floats, little-endian, back to back.
// Reading cuts a blob into whole values; trailing bytes are ignored.

#include <cstdint>
#include <span>
#include <vector>

#include "state/BuffTypes.h"

namespace savedblob {

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value);
void putFloat(std::vector<std::uint8_t>& out, float value);
/// The four bytes at `at`; the caller makes sure they are there.
std::int32_t int32At(std::span<const std::uint8_t> bytes, std::size_t at);
float floatAt(std::span<const std::uint8_t> bytes, std::size_t at);

std::vector<std::uint8_t> packInts(std::span<const std::int32_t> values);
std::vector<std::uint8_t> packFloats(std::span<const float> values);
std::vector<std::int32_t> unpackInts(std::span<const std::uint8_t> bytes);
std::vector<float> unpackFloats(std::span<const std::uint8_t> bytes);

/// Buffs as 12-byte records: type, index, then the time left.
std::vector<std::uint8_t> packBuffs(std::span<const buffdata> buffs);
/// Every whole record as it is, damaged ones included.
std::vector<buffdata> unpackBuffs(std::span<const std::uint8_t> bytes);

}  // namespace savedblob
