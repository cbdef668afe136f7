// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzPlayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/AppShell.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"

namespace fuzz {

namespace {

struct Player {
    eng::TemporaryFolder data{"yarvel-fuzz-data"};
    eng::TemporaryFolder scratch{"yarvel-fuzz-assets"};
};

// Made on first use and gone at exit, taking both folders with it.
std::optional<Player>& player() {
    static std::optional<Player> instance;
    return instance;
}

// Truncating keeps a short input from ending in the tail of a longer earlier one. The stream is a
// temporary, closed when the statement ends, so a reader called next finds the bytes on disk.
void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void preparePlayer() {
    if (player()) return;
    // The last argument, 0, leaves a driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Millions of inputs each logging their damage would spend the run on writing it.
    eng::setLogLevel(eng::LogLevel::Silent);
    Player& made = player().emplace();
    if (made.data.path().empty() || made.scratch.path().empty()) std::abort();
    eng::SettingsStore::closeShared();
    eng::host::setDataDir(made.data.path());
    eng::FileUtils& files = eng::FileUtils::instance();
    files.setAssetRoot(YARVEL_ASSET_DIR);
    // The order decides who wins: scratch goes in before the app's own folders, so a fuzzed asset
    // is found ahead of a shipped one of the same name.
    files.clearSearchFolders();
    files.addSearchFolder(made.scratch.path());
    AppShell::addSearchFolders();
}

const std::string& dataDir() {
    return player()->data.path();
}

void putAsset(std::string_view fileName, std::string_view bytes) {
    writeFile(std::filesystem::path(player()->scratch.path()) / fileName, bytes);
}

void putPlayerFile(std::string_view relativePath, std::string_view bytes) {
    writeFile(std::filesystem::path(dataDir()) / relativePath, bytes);
}

void forgetSavedGame() {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    for (const auto& [key, type] : store.keys()) store.erase(key);
    store.flush();
}

void endInput() {
    eng::ReleasePool::current().drain();
}

GameScene& gameScene() {
    // retain() comes before the drain so that the scene outlives the pool's release; every later
    // call returns this same pointer.
    static GameScene* const scene = [] {
        GameScene* made = GameScene::create();
        if (made == nullptr) std::abort();
        made->retain();
        eng::ReleasePool::current().drain();
        return made;
    }();
    return *scene;
}

}  // namespace fuzz
