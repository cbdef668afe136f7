// SPDX-License-Identifier: MIT
#include "tests/fuzz/TableInput.h"

#include "core/TableCipher.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace fuzz {

ParsedTable putTable(std::string_view fileName, std::string_view plain) {
    putAsset(fileName, scramble(plain, tableKey(fileName)));
    return parseTable(plain);
}

}  // namespace fuzz
