// SPDX-License-Identifier: MIT
#include "core/LookUp.h"

#include "engine/base/Log.h"

bool isEntryOf(std::string_view table, int index, int size) {
    if (index >= 0 && index < size) return true;
    eng::logWarn("lookup", table, " has no entry ", index, " (0 to ", size - 1, ")");
    return false;
}
