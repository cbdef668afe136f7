// SPDX-License-Identifier: MIT
#pragma once
// JSON from outside read into a RapidJSON document, each number read by from_chars rather
// than by RapidJSON's own full-precision reader (which takes an undefined path on a zero with a
// large exponent, "0e300"): exact to the last bit, and of the kind RapidJSON gives it (a whole
// number within 64 bits an integer, any other a double). Iterative, so no depth runs the stack
// out.

#include <rapidjson/document.h>

#include <string_view>

/// False when `text` is no JSON, or holds a number past the double range; `document` is then of
/// no use.
bool parseJsonExactly(std::string_view text, rapidjson::Document& document);
