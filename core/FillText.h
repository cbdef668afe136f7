// SPDX-License-Identifier: MIT
#pragma once
// Fills the places of a localised format ("%d", "%02d", "%s", "%.1f", "%02.0f", "%%") with values,
// one place after another. The formats come from the text table, so they are never handed to
// printf: a place the filler does not know stays as text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One value for a place: a number or a ready-made text.
class FillValue {
  public:
    FillValue(std::string_view text) : value_(std::string(text)) {}
    FillValue(const std::string& text) : value_(text) {}
    FillValue(const char* text) : value_(std::string(text)) {}
    FillValue(int number) : value_(static_cast<std::int64_t>(number)) {}
    FillValue(long number) : value_(static_cast<std::int64_t>(number)) {}
    FillValue(long long number) : value_(static_cast<std::int64_t>(number)) {}
    FillValue(double number) : value_(number) {}
    FillValue(float number) : value_(static_cast<double>(number)) {}

    /// The value written by one conversion ('d', 's' or 'f') with its width, zero padding and
    /// precision (-1 when the place gave none).
    std::string format(char conversion, int width, bool zeroPad, int precision) const;

  private:
    std::variant<std::int64_t, double, std::string> value_;
};

/// Each place takes the next value; "%%" is a single "%"; places beyond the values stay empty,
/// values beyond the places are dropped. A text given to "%d" goes in as it is, a number given to
/// "%s" as decimal text, a whole number given to "%f" as that number.
std::string fillText(std::string_view format, std::initializer_list<FillValue> values);
