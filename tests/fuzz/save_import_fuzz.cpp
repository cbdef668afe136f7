// SPDX-License-Identifier: MIT
// `yarvel save import` end to end: any bytes as the FILE, imported into a player's folder by the
// command itself (the document read as outside input, the store checked, backed up and written,
// what is stored read back). A file it refuses changes nothing; one it takes leaves a store that
// passes the full check and exports again as a document it takes.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/SaveCommand.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace fs = std::filesystem;

namespace {

std::string storePath() {
    return (fs::path(fuzz::dataDir()) / eng::SettingsStore::kFileName).string();
}

int save(const std::string& word, const std::string& file) {
    std::ostringstream out, err;
    return runSaveCommand({word, file, "--data-dir", fuzz::dataDir()}, out, err);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    fuzz::forgetSavedGame();
    eng::SettingsStore::shared().setText("vux_CoinData", "777");
    eng::SettingsStore::closeShared();
    const std::optional<eng::SettingValues> before = eng::readStoreFile(storePath());
    if (!before) std::abort();

    fuzz::putPlayerFile("incoming.json", fuzz::textOf(data, size));
    const std::string incoming = (fs::path(fuzz::dataDir()) / "incoming.json").string();
    const int code = save("import", incoming);
    const std::optional<eng::SettingValues> after = eng::readStoreFile(storePath());
    if (!after) std::abort();
    if (code == 2) {
        if (*after != *before) std::abort();
    } else if (code == 0) {
        const std::string exported = (fs::path(fuzz::dataDir()) / "exported.json").string();
        if (save("export", exported) != 0 || save("import", exported) != 0) std::abort();
        fs::remove(exported);
    } else {
        std::abort();
    }
    fs::remove(incoming);
    fuzz::endInput();
    return 0;
}
