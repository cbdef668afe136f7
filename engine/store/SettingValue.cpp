// SPDX-License-Identifier: MIT
#include "engine/store/SettingValue.h"

#include <array>

namespace eng {
namespace {

constexpr std::array<std::string_view, 6> kNames = {"bool",   "int",  "float",
                                                    "double", "text", "bytes"};
// This catches a missing name but not a wrong order.
static_assert(std::variant_size_v<SettingValue> == kNames.size());

}  // namespace

std::string_view settingTypeName(SettingType type) {
    return kNames[static_cast<std::size_t>(type)];
}

std::optional<SettingType> settingTypeFromName(std::string_view name) {
    // The match is exact, so "Int" gives nullopt.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SettingType>(i);
    return std::nullopt;
}

}  // namespace eng
