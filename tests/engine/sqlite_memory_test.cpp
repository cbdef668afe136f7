// SPDX-License-Identifier: MIT
// SQLite's recycling allocator: blocks of a size come back to the next request of that size, keep
// what they hold when grown or shrunk, and large ones go to the heap as they are.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>

#include "engine/store/SqliteMemory.h"

namespace {

TEST(SqliteMemory, BlocksOfASizeAreReusedAndKeepTheirContentWhenResized) {
    const sqlite3_mem_methods& m = eng::sqliteRecyclingMemory();
    for (int bytes : {1, 15, 16, 17, 200, 1024, 1025, 5000}) {
        SCOPED_TRACE(bytes);
        void* block = m.xMalloc(bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u) << "aligned for SQLite";
        EXPECT_GE(m.xSize(block), bytes);
        EXPECT_EQ(m.xSize(block), m.xRoundup(bytes));
        std::memset(block, 0x5a, static_cast<std::size_t>(bytes));
        m.xFree(block);
        void* again = m.xMalloc(bytes);
        if (bytes <= 1024) {
            EXPECT_EQ(again, block) << "the freed block is taken again";
        }
        m.xFree(again);
    }
    EXPECT_EQ(m.xMalloc(0), nullptr);
    EXPECT_EQ(m.xSize(nullptr), 0);

    char* text = static_cast<char*>(m.xMalloc(10));
    std::memcpy(text, "yarvel 42", 10);
    for (int bytes : {10, 300, 3000, 12}) {
        text = static_cast<char*>(m.xRealloc(text, bytes));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "yarvel 42") << bytes;
        EXPECT_GE(m.xSize(text), bytes);
    }
    m.xFree(text);
    m.xFree(nullptr);
}

}  // namespace
