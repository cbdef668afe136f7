// SPDX-License-Identifier: MIT
// A short scripted play with a fixed seed and clock leaves exactly the kept store: work on the
// game's speed must not change what it does. A change meant to alter play rewrites the kept dump
// with YARVEL_UPDATE_GOLDEN=1 (cd build/asan && YARVEL_UPDATE_GOLDEN=1 ctest -R Golden); look at
// the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/scenario/GameRun.h"
#include "tests/scenario/PlayScripts.h"

namespace scenario {
namespace {

// On a 540 x 960 window: the first menu button, the hero menu's first row and its close button.
constexpr const char* kBuyDamage = "50.0 tap 95 1617\n51.0 tap 170 1387\n52.0 tap 880 1657\n";

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The store a run of the script leaves, dumped.
std::string storeAfter(const std::string& script, bool captured) {
    Player player;
    Session session(66.0, script);
    if (captured) session.shots.emplace_back(30.0, player.path("frame.png"));
    EXPECT_EQ(player.play(session), 0);
    const std::string dump = player.path("store.jsonl");
    EXPECT_EQ(runExecutable({"store", "dump", "--data-dir", player.dataDir()}, dump, dump + ".err"),
              0)
        << contentOf(dump + ".err");
    return contentOf(dump);
}

TEST(GoldenStoreDump, AScriptedRunLeavesTheKeptStore) {
    // Taps, swipes (the dash and air hits), a level bought in a menu, coins left to settle.
    const std::string script =
        tappingScript(4.0, 50.0, 3.0) + kBuyDamage + tappingScript(53.0, 62.0, 3.0);
    // A run that captures nothing makes none of the effects, one that captures makes them all:
    // effects must not change what the game does, so both leave the same store.
    const std::string actual = storeAfter(script, false);

    const std::string kept = std::string(YARVEL_TEST_DATA) + "/store/scripted-66s-seed7.jsonl";
    if (const char* update = std::getenv("YARVEL_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(std::filesystem::path(kept).parent_path());
        std::ofstream(kept, std::ios::binary) << actual;
    }
    std::ifstream expected(kept, std::ios::binary);
    ASSERT_TRUE(expected) << "no kept dump " << kept << " (YARVEL_UPDATE_GOLDEN=1 makes it)";
    EXPECT_EQ(actual, contentOf(kept))
        << "the same seed, clock and script left another store; if the game was meant to "
           "change, run again with YARVEL_UPDATE_GOLDEN=1 and look at the difference";
    EXPECT_EQ(storeAfter(script, true), actual)
        << "a run that captured a frame, and so made every effect, left another store";
}

}  // namespace
}  // namespace scenario
