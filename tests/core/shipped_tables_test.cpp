// SPDX-License-Identifier: MIT
// The five tables the game ships: their sources keep the rules, and the files the build packed
// from them unpack to the sources byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ScrambledTable.h"
#include "core/TableCheck.h"
#include "core/TableCipher.h"
#include "core/TableSource.h"
#include "engine/files/FileUtils.h"

namespace {

// Ties a source table to its rule set and its packed file. The packed name is also the input to
// tableKey, so renaming a packed file changes the key it is read with.
struct ShippedTable {
    const char* source;
    TableKind kind;
    const char* packed;
};

constexpr ShippedTable kTables[] = {
    {"food.csv", TableKind::food, "Yarvel Data - Food.vux"},
    {"timebuff.csv", TableKind::timebuff, "Yarvel Data - Time Buff.vux"},
    {"drip.csv", TableKind::drip, "Yarvel Data - Drip.vux"},
    {"rental.csv", TableKind::rental, "Yarvel Data - Rental Items.vux"},
    {"text.csv", TableKind::text, "Yarvel Data - Text.vux"},
};

// Binary mode prevents line-end translation, which would spoil the byte comparisons. A file that
// cannot be opened records a failure and yields an empty string, and the test goes on.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string sourceOf(const ShippedTable& table) {
    return readWhole(std::string(YARVEL_SOURCE_DIR) + "/assets/tables/" + table.source);
}

TEST(ShippedTables, SourcesKeepEveryRule) {
    for (const ShippedTable& table : kTables) {
        for (const TableFault& fault : checkTable(sourceOf(table), table.kind)) {
            ADD_FAILURE() << table.source << ":" << fault.line << ": " << fault.reason;
        }
    }
}

TEST(ShippedTables, PackedFilesUnpackToTheirSources) {
    for (const ShippedTable& table : kTables) {
        const std::string source = sourceOf(table);
        const std::string packed =
            readWhole(std::string(YARVEL_ASSET_DIR) + "/Data/" + table.packed);
        // Packing drops the source's final line feed, so it has to be put back after unscrambling
        // before the two can match.
        EXPECT_EQ(sourceFromPlain(unscramble(packed, tableKey(table.packed))), source)
            << table.packed;
        // And packing the source again gives the very same file.
        EXPECT_EQ(scramble(plainFromSource(source), tableKey(table.packed)), packed)
            << table.packed;
    }
}

TEST(ShippedTables, TheGameReadsEveryRow) {
    // FileUtils is a single shared instance, so its root and folders are saved here and restored
    // at the end for the tests that follow.
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string savedRoot = files.assetRoot();
    const std::vector<std::string> savedFolders = files.searchFolders();
    files.setAssetRoot(YARVEL_ASSET_DIR);
    files.clearSearchFolders();
    files.addSearchFolder("Data");
    for (const ShippedTable& table : kTables) {
        const std::string source = sourceOf(table);
        const auto lines = static_cast<std::size_t>(std::count(source.begin(), source.end(), '\n'));
        // Every source line ends with a line feed and the first line is the header: three line
        // feeds mean two rows. A row rejected while reading would make the count too small.
        EXPECT_EQ(readScrambledCSV(table.packed).size(), lines - 1) << table.packed;
    }
    // The checks above are EXPECTs, so a failure does not return early and skip this restore.
    // Folders go back in their saved order.
    files.setAssetRoot(savedRoot);
    files.clearSearchFolders();
    for (const std::string& folder : savedFolders) files.addSearchFolder(folder);
}

}  // namespace
