// SPDX-License-Identifier: MIT
#include "engine/store/StoreCheck.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/store/SqliteReason.h"

namespace eng {
namespace {

// A few messages tell what is wrong; a badly damaged file can have thousands.
constexpr const char* kIntegrity = "PRAGMA integrity_check(4)";
constexpr const char* kSchema = "SELECT type, name, sql FROM sqlite_schema";
constexpr std::string_view kTableIndex = "sqlite_autoindex_settings_1";

StoreCheck failedToRun(sqlite3* db, int rc) {
    return {meansTheFileIsBad(rc) ? StoreCheck::Verdict::Damaged : StoreCheck::Verdict::Unchecked,
            sqliteReason(db)};
}

std::string_view column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, index)))
                : std::string_view();
}

StoreCheck integrity(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, kIntegrity, -1, &check, nullptr); rc != SQLITE_OK)
        return failedToRun(db, rc);
    std::string found;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const std::string_view line = column(check, 0);
        if (line == "ok") continue;
        found += (found.empty() ? "" : "; ") + std::string(line);
    }
    StoreCheck result;
    if (rc != SQLITE_DONE)
        result = failedToRun(db, rc);
    else if (!found.empty())
        result = {StoreCheck::Verdict::Damaged, found};
    else
        result.verdict = StoreCheck::Verdict::Ok;
    sqlite3_finalize(check);
    return result;
}

StoreCheck schema(sqlite3* db) {
    sqlite3_stmt* list = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, kSchema, -1, &list, nullptr); rc != SQLITE_OK)
        return failedToRun(db, rc);
    StoreCheck result{StoreCheck::Verdict::Ok, {}};
    int rc = SQLITE_ROW;
    while (result.ok() && (rc = sqlite3_step(list)) == SQLITE_ROW) {
        const std::string_view type = column(list, 0);
        const std::string_view name = column(list, 1);
        const bool ours =
            (type == "table" && name == "settings" && column(list, 2) == kSettingsTableSql) ||
            (type == "index" && name == kTableIndex);
        if (!ours)
            result = {StoreCheck::Verdict::NotOurs, "holds the " + std::string(type) + " \"" +
                                                        std::string(name) +
                                                        "\", which is not the settings store's"};
    }
    if (result.ok() && rc != SQLITE_DONE) result = failedToRun(db, rc);
    sqlite3_finalize(list);
    return result;
}

}  // namespace

bool meansTheFileIsBad(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return false;
        default:
            return true;
    }
}

StoreCheck checkStore(sqlite3* db) {
    StoreCheck found = integrity(db);
    if (found.ok()) found = schema(db);
    return found;
}

}  // namespace eng
