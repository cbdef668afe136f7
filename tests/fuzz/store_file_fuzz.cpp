// SPDX-License-Identifier: MIT
// The store file itself: any bytes as settings.db, with or without a write-ahead log beside it,
// opened by the game as at its start (the full check, the log or the file set aside, the newest
// good backup put back), then played for a few frames and closed. Nothing may crash, and no
// readable save may be lost: a pair that passes the check is read as it is; a rejected file (or
// log) is kept aside byte for byte; a rejected store comes back as the backup.
// Input: one byte (bit 0: a log follows), two bytes of the file's length (little end first),
// the file's bytes, the rest the log.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/FoodManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "state/DataManager.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "world/DayManager.h"

namespace fs = std::filesystem;

namespace {

std::string storePath() {
    return (fs::path(fuzz::dataDir()) / eng::SettingsStore::kFileName).string();
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// One good backup, made once: what a rejected store must come back as.
const eng::SettingValues& backupValues() {
    static const eng::SettingValues values = [] {
        const std::string made = (fs::path(fuzz::dataDir()) / "made.db").string();
        {
            eng::SettingsStore store(made);
            store.setInt("vux_DayNumberData", 23);
            store.setText("vux_CoinData", "123456789");
        }
        if (eng::StoreBackups(eng::backupFolderOf(storePath())).add(made, 1767000000.0).empty())
            std::abort();
        fs::remove(made);
        return eng::readStoreFile(
                   eng::StoreBackups(eng::backupFolderOf(storePath())).newestIntact())
            .value();
    }();
    return values;
}

/// Every file the game's store left in the data folder but the backups.
void removeStoreFiles() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fuzz::dataDir(), ec))
        if (entry.path().filename().string().starts_with(eng::SettingsStore::kFileName))
            fs::remove_all(entry.path(), ec);
}

/// The one file moved aside whose name ends in `suffix` ("" the store, "-wal" its log).
std::optional<std::string> asideContent(const std::string& aside, const std::string& suffix) {
    std::error_code ec;
    if (!fs::exists(aside + suffix, ec)) return std::nullopt;
    return contentOf(aside + suffix);
}

void play() {
    DataManager::getInstance()->LoadAllData();
    FoodManager::getInstance()->OnDataReload();
    DayManager::getInstance()->OnDataReload();
    CoinManager::getInstance()->OnDataReload();
    GameScene& scene = fuzz::gameScene();
    scene.OnDataReload();
    for (int frame = 0; frame < 3; ++frame) scene.update(1.f / 60.f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    fuzz::gameScene();
    const eng::SettingValues& backup = backupValues();
    eng::SettingsStore::closeShared();
    removeStoreFiles();

    std::string_view rest = fuzz::textOf(data, size);
    const bool withLog = !rest.empty() && (rest[0] & 1) != 0;
    if (!rest.empty()) rest.remove_prefix(1);
    std::size_t length = rest.size();
    if (rest.size() >= 2) {
        length = static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1]) << 8;
        rest.remove_prefix(2);
    }
    const std::string file(rest.substr(0, std::min(length, rest.size())));
    const std::string log(withLog ? rest.substr(file.size()) : std::string_view());
    fuzz::putPlayerFile(eng::SettingsStore::kFileName, file);
    if (withLog) fuzz::putPlayerFile(std::string(eng::SettingsStore::kFileName) + "-wal", log);

    // What a reader finds in the pair before the game touches it.
    const std::optional<eng::SettingValues> readable = eng::readStoreFile(storePath());
    eng::SettingsStore& store = eng::SettingsStore::shared();
    if (!store.isPersistent()) std::abort();
    const eng::StoreRescue& rescue = store.rescue();
    using Kind = eng::StoreRescue::Kind;
    switch (rescue.kind) {
        case Kind::None:
            if (readable && store.values() != *readable) std::abort();
            break;
        case Kind::LogSetAside:
            if (readable || asideContent(rescue.aside, "") != log) std::abort();
            break;
        case Kind::FromBackup:
        case Kind::Fresh:
            if (readable || asideContent(rescue.aside, "") != file) std::abort();
            if (rescue.kind == Kind::FromBackup && store.values() != backup) std::abort();
            break;
    }
    play();
    eng::SettingsStore::closeShared();
    if (!eng::readStoreFile(storePath())) std::abort();
    fuzz::endInput();
    return 0;
}
