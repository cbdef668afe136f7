// SPDX-License-Identifier: MIT
#include "core/TableCipher.h"

#include <algorithm>

#ifndef YARVEL_TABLE_KEY_SUFFIX
#error "YARVEL_TABLE_KEY_SUFFIX comes from the build (assets/tables.cmake)"
#endif

// sizeof counts the terminating zero of the literal, hence the + 1.
static_assert(sizeof(YARVEL_TABLE_KEY_SUFFIX) == 22 + 1, "the table key suffix is 22 letters");

std::string_view tableKeySuffix() {
    return YARVEL_TABLE_KEY_SUFFIX;
}

std::string tableKey(std::string_view fileName) {
    // The name is used as passed, so a folder in front of it would change the key.
    const std::string_view base = fileName.substr(0, fileName.find_last_of('.'));
    std::string key(base.rbegin(), base.rend());
    key.append(tableKeySuffix());
    return key;
}

std::string unscramble(std::string_view scrambled, std::string_view key) {
    if (key.empty()) return std::string(scrambled);
    std::string plain;
    plain.reserve(scrambled.size());
    std::size_t k = 0;
    bool skip = false;
    for (char byte : scrambled) {
        if (skip) {
            skip = false;
            continue;
        }
        plain.push_back(static_cast<char>(byte ^ key[k]));
        // With a 3-byte key, bytes 0-2 are decoded, byte 3 is dropped and byte 4 starts again at
        // key[0].
        if (++k == key.size()) {
            k = 0;
            skip = true;
        }
    }
    return plain;
}

std::string scramble(std::string_view plain, std::string_view key) {
    // An empty key would divide by zero in the reserve below.
    if (key.empty()) return std::string(plain);
    std::string scrambled;
    // Room for the fillers too: 7 plain bytes with a 3-byte key become 3+1+3+1+1 = 9.
    scrambled.reserve(plain.size() + plain.size() / key.size() + 1);
    for (std::size_t start = 0; start < plain.size(); start += key.size()) {
        const std::size_t length = std::min(key.size(), plain.size() - start);
        for (std::size_t k = 0; k < length; ++k) {
            scrambled.push_back(static_cast<char>(plain[start + k] ^ key[k]));
        }
        // The filler's value is never read; the chunk's first scrambled byte keeps the files
        // reproducible without adding a visible pattern.
        if (length == key.size()) scrambled.push_back(scrambled[scrambled.size() - length]);
    }
    return scrambled;
}
