// SPDX-License-Identifier: MIT
// The scrambled-table reader: any bytes as a packed table file, unscrambled with the key of its
// name and cut into rows; the scramble undoes itself on whatever the bytes unscramble to.
#include <cstdlib>
#include <string>

#include "core/ScrambledTable.h"
#include "core/TableCipher.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace {
constexpr std::string_view kFileName = "Yarvel Data - Food.vux";
constexpr std::string_view kRequired[] = {"Day"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    const std::string_view bytes = fuzz::textOf(data, size);
    fuzz::putAsset(kFileName, bytes);
    readScrambledCSV(kFileName);
    for (const TableRow& row : readScrambledCSV(kFileName, kRequired))
        if (row.find(kRequired[0]) == row.end()) std::abort();
    const std::string key = tableKey(kFileName);
    const std::string plain = unscramble(bytes, key);
    if (unscramble(scramble(plain, key), key) != plain) std::abort();
    return 0;
}
