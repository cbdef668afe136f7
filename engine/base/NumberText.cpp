// SPDX-License-Identifier: MIT
#include "engine/base/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {
namespace {

template <class T, class Read>
std::from_chars_result readWith(const char* first, const char* last, T& value, Read read) {
    // strtod reads more than from_chars does: leading space, a "+" and hexadecimal.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] | 0x20) == 'x') {
        value = sign ? -T(0) : T(0);
        return {first + sign + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    const T number = read(text.c_str(), &end);
    const char* at = first + (end - text.c_str());
    if (at == first) return {first, std::errc::invalid_argument};
    // strtod also says ERANGE for a tiny number it could still hold; from_chars takes that one.
    if (errno == ERANGE && (std::isinf(number) || number == T(0)))
        return {at, std::errc::result_out_of_range};
    value = number;
    return {at, std::errc()};
}

template <class T, class Read>
std::to_chars_result writeShortest(char* first, char* last, T value, int mostDigits, Read read) {
    char text[48];
    for (int digits = 1; digits <= mostDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (read(text) == value) break;
    }
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

}  // namespace

std::from_chars_result fromCharsByStrtod(const char* first, const char* last, double& value) {
    return readWith(first, last, value,
                    [](const char* s, char** end) { return std::strtod(s, end); });
}

std::from_chars_result fromCharsByStrtod(const char* first, const char* last, float& value) {
    return readWith(first, last, value,
                    [](const char* s, char** end) { return std::strtof(s, end); });
}

std::to_chars_result toCharsBySnprintf(char* first, char* last, double value) {
    return writeShortest(first, last, value, 17,
                         [](const char* text) { return std::strtod(text, nullptr); });
}

std::to_chars_result toCharsBySnprintf(char* first, char* last, float value) {
    return writeShortest(first, last, value, 9,
                         [](const char* text) { return std::strtof(text, nullptr); });
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
#else
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return fromCharsByStrtod(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
    return toCharsBySnprintf(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, float value) {
    return toCharsBySnprintf(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return fromCharsByStrtod(first, last, value);
}
#endif

}  // namespace eng
