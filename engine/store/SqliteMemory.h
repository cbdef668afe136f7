// SPDX-License-Identifier: MIT
#pragma once
// SQLite's small allocations, recycled. SQLite keeps the many small blocks a statement needs in a
// "lookaside" buffer of its own, but Debian builds it without one, so every commit of the store
// asks the heap for a handful of blocks and gives them back. Handed SQLite's allocator instead,
// blocks of each size go on a list when freed and the next request of that size takes one.

struct sqlite3_mem_methods;

namespace eng {

/// The recycling allocator itself, as SQLite is handed it.
const sqlite3_mem_methods& sqliteRecyclingMemory();

/// Gives SQLite the recycling allocator; call it before anything opens a database. False (and
/// nothing changed) when SQLite is already in use, or in sanitised builds, where every block
/// comes from the heap so that SQLite's uses after free are still caught.
bool recycleSqliteMemory();

}  // namespace eng
