// SPDX-License-Identifier: MIT
#pragma once
// The one rule for UTF-8 everywhere: well formed means no overlong form, no surrogate and
// nothing past U+10FFFF.

#include <cstddef>
#include <string_view>

namespace eng {

/// Bytes of the well-formed sequence at the start of `text` (1 to 4), or 0 when it does not
/// start with one (a stray or cut-short byte, or an empty text).
std::size_t utf8SequenceLength(std::string_view text);

/// True when all of `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

}  // namespace eng
