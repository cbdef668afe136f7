// SPDX-License-Identifier: MIT
#pragma once
// One typed value of the settings store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

/// The order matches the alternatives of SettingValue.
enum class SettingType { Bool, Int, Float, Double, Text, Bytes };

using SettingBytes = std::vector<std::uint8_t>;
using SettingValue = std::variant<bool, std::int32_t, float, double, std::string, SettingBytes>;

inline SettingType typeOf(const SettingValue& v) {
    return static_cast<SettingType>(v.index());
}

/// "bool", "int", "float", "double", "text", "bytes": the names the file and the tools use.
std::string_view settingTypeName(SettingType type);
std::optional<SettingType> settingTypeFromName(std::string_view name);

}  // namespace eng
