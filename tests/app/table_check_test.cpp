// SPDX-License-Identifier: MIT
#include "app/TableCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/TableCipher.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Before, a missing or empty food table played on with 0-hit-point food, saving days that paid
// nothing; now the start stops and names the file.
TEST(TableCheck, AMissingEmptyOrRowlessTableIsNamed) {
    const std::string food = "Yarvel Data - Food.vux";
    const struct {
        const char* what;
        const char* says;
    } cases[] = {
        {"missing", "cannot be read: No such file or directory"},
        {"empty", "is empty"},
        {"only a header", "holds no rows"},
        {"a folder", "cannot be read: is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder assets;
        fs::copy(fs::path(YARVEL_ASSET_DIR) / "Data", assets.path() / "Data");
        EXPECT_EQ(tableProblem(assets.path().string()), "");
        const std::string path = assets / ("Data/" + food);
        fs::remove(path);
        const std::string what = c.what;
        if (what == "empty") writeTestFile(path, "");
        if (what == "only a header")
            writeTestFile(path, scramble("Day,HP,Reward\n", tableKey(food)));
        if (what == "a folder") fs::create_directory(path);
        EXPECT_EQ(tableProblem(assets.path().string()), "the table \"" + path + "\" " + c.says);
    }
}

}  // namespace
