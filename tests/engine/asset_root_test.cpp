// SPDX-License-Identifier: MIT
// The asset root without --assets: the folder an install puts beside the executable's bin/, else
// the build's own.
#include "engine/files/AssetRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetRoot, TheInstalledFolderBesideTheExecutableWinsOverTheBuildsOnlyWhenItIsThere) {
    TempFolder prefix;
    writeTestFile(prefix / "bin/game", "");
    const std::string build = "/the/build/assets";
    const std::string game = prefix / "bin/game";
    // Nothing installed beside it: a build-tree run keeps the build's assets.
    EXPECT_EQ(eng::assetRootBeside(game, "../share/game", build), build);
    // A file of that name is no asset folder.
    writeTestFile(prefix / "share/game", "");
    EXPECT_EQ(eng::assetRootBeside(game, "../share/game", build), build);
    fs::remove(prefix / "share/game");
    fs::create_directories(prefix / "share/game");
    EXPECT_EQ(eng::assetRootBeside(game, "../share/game", build), prefix / "share/game");
    // No executable known, or no installed place configured: the build's.
    EXPECT_EQ(eng::assetRootBeside("", "../share/game", build), build);
    EXPECT_EQ(eng::assetRootBeside(game, "", build), build);
}

}  // namespace
