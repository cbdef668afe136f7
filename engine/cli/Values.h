// SPDX-License-Identifier: MIT
#pragma once
// Reading the numbers a command line gives, and saying plainly when one is not what was asked.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/NumberText.h"

namespace eng::cli {

/// All of `text` as a T (a finite one, for floating point); nullopt otherwise.
template <class T>
std::optional<T> numberIn(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = fromChars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

/// "\"TEXT\" is not WHAT", with the control bytes of TEXT shown as \xNN.
std::string notA(const std::string& what, std::string_view text);

}  // namespace eng::cli
