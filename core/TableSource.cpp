// SPDX-License-Identifier: MIT
#include "core/TableSource.h"

std::string plainFromSource(std::string_view source) {
    if (!source.empty() && source.back() == '\n') source.remove_suffix(1);
    return std::string(source);
}

std::string sourceFromPlain(std::string_view plain) {
    std::string source(plain);
    source.push_back('\n');
    return source;
}
