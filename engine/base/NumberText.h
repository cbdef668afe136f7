// SPDX-License-Identifier: MIT
#pragma once
// std::from_chars and std::to_chars for whole and floating-point numbers alike, also where the
// standard library has no floating-point ones (the WebAssembly build's): the same grammar, no
// locale, no leading space or "+", the value left as it was when nothing could be read; written
// numbers are the shortest text that reads back to the same value.

#include <charconv>
#include <concepts>

namespace eng {

std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);

template <std::integral T>
std::from_chars_result fromChars(const char* first, const char* last, T& value, int base = 10) {
    return std::from_chars(first, last, value, base);
}

std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);

template <std::integral T>
std::to_chars_result toChars(char* first, char* last, T value) {
    return std::to_chars(first, last, value);
}

/// The readings `fromChars` falls back on where the library lacks them, through strtod / strtof.
std::from_chars_result fromCharsByStrtod(const char* first, const char* last, double& value);
std::from_chars_result fromCharsByStrtod(const char* first, const char* last, float& value);
/// The writing `toChars` falls back on: the fewest significant digits that read back exactly.
std::to_chars_result toCharsBySnprintf(char* first, char* last, double value);
std::to_chars_result toCharsBySnprintf(char* first, char* last, float value);

}  // namespace eng
