// SPDX-License-Identifier: MIT
#include "app/TableCheck.h"

#include <filesystem>

#include "core/TableCipher.h"
#include "core/TableText.h"
#include "engine/base/Printable.h"
#include "engine/files/FileUtils.h"

namespace {

// The five tables the assets ship, in the Data folder.
constexpr const char* kTables[] = {"Yarvel Data - Food.vux", "Yarvel Data - Time Buff.vux",
                                   "Yarvel Data - Drip.vux", "Yarvel Data - Rental Items.vux",
                                   "Yarvel Data - Text.vux"};

}  // namespace

std::string tableProblem(const std::string& assetRoot) {
    for (const char* name : kTables) {
        const std::string path = (std::filesystem::path(assetRoot) / "Data" / name).string();
        const std::string shown = "the table \"" + eng::printable(path) + "\"";
        std::vector<std::uint8_t> bytes;
        if (std::string why; !eng::readFileAt(path, bytes, eng::kMaxFileBytes, &why))
            return shown + " cannot be read: " + why;
        if (bytes.empty()) return shown + " is empty";
        // The key is made from the bare file name, not the full path, so the asset folder can be
        // anywhere.
        const std::string plain =
            unscramble(std::string(bytes.begin(), bytes.end()), tableKey(name));
        // Catches a file that has bytes but yields no table rows after unscrambling.
        if (parseTable(plain).rows.empty()) return shown + " holds no rows";
    }
    return {};
}
