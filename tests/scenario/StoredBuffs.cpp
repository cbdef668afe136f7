// SPDX-License-Identifier: MIT
#include "tests/scenario/StoredBuffs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"

namespace scenario {

namespace {
// Type, index and remaining time, four bytes each.
constexpr std::size_t kRecordSize = 12;
}  // namespace

std::vector<buffdata> storedBuffs(const StoreDump& store) {
    const auto found = store.find(savekey::kBuffInfo);
    if (found == store.end()) return {};
    const std::vector<std::uint8_t> bytes = bytesOfHex(found->second.text);
    std::vector<buffdata> buffs;
    // Only whole records are read: 30 bytes give two, and the last 6 are left out.
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize)
        buffs.push_back({savedblob::int32At(bytes, at), savedblob::int32At(bytes, at + 4),
                         savedblob::floatAt(bytes, at + 8)});
    return buffs;
}

}  // namespace scenario
