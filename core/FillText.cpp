// SPDX-License-Identifier: MIT
#include "core/FillText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxDigits = 100;

std::string padded(std::string text, int width, bool zeroPad) {
    if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
    const std::size_t fill = static_cast<std::size_t>(width) - text.size();
    if (!zeroPad) return std::string(fill, ' ') + text;
    // Zeros go after the sign.
    const bool negative = !text.empty() && text.front() == '-';
    std::string out(negative ? 1 : 0, '-');
    out.append(fill, '0');
    out.append(text, negative ? 1 : 0, std::string::npos);
    return out;
}

std::string fixed(double number, int precision) {
    if (!std::isfinite(number)) return std::isnan(number) ? "nan" : (number < 0 ? "-inf" : "inf");
    // The format here is the filler's own, never a table text.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f",
                  precision < 0 ? 6 : std::min(precision, kMaxDigits), number);
    return buffer;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FillValue::format(char conversion, int width, bool zeroPad, int precision) const {
    std::string text;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
        text = conversion == 'f' ? fixed(static_cast<double>(*whole), precision)
                                 : std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&value_)) {
        if (conversion == 'f')
            text = fixed(*real, precision);
        else if (conversion == 'd')
            text = std::isfinite(*real) ? std::to_string(static_cast<std::int64_t>(*real)) : "0";
        else
            text = fixed(*real, precision);
    } else {
        text = std::get<std::string>(value_);
    }
    // Zero padding is for numbers; a text is padded with spaces.
    return padded(std::move(text), width, zeroPad && conversion != 's');
}

std::string fillText(std::string_view format, std::initializer_list<FillValue> values) {
    // No room reserved: most texts are short enough to stay inside the string itself.
    std::string out;
    auto next = values.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        // %[0][width][.precision](d|s|f)
        std::size_t j = i + 1;
        bool zeroPad = false;
        if (j < format.size() && format[j] == '0') {
            zeroPad = true;
            ++j;
        }
        int width = 0;
        // Widths and precisions beyond a hundred are read whole but kept to a hundred.
        while (j < format.size() && isDigit(format[j]))
            width = std::min(width * 10 + (format[j++] - '0'), kMaxDigits);
        int precision = -1;
        if (j < format.size() && format[j] == '.') {
            ++j;
            precision = 0;
            while (j < format.size() && isDigit(format[j]))
                precision = std::min(precision * 10 + (format[j++] - '0'), kMaxDigits);
        }
        const char conversion = j < format.size() ? format[j] : '\0';
        if (conversion != 'd' && conversion != 's' && conversion != 'f') {
            // Not a place the filler knows: the '%' stays as text.
            out.push_back('%');
            ++i;
            continue;
        }
        if (next != values.end()) out += (next++)->format(conversion, width, zeroPad, precision);
        i = j + 1;
    }
    return out;
}
