// SPDX-License-Identifier: MIT
// Coming back and starting over, played by the real game: a rebirth through the hero menu and
// its two questions, the backup every start keeps, and a save carried to another folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "rewards/GoldBoxManager.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

// On a 540 x 960 window (1778 units high): the hero menu's button, its rebirth row (the sixth),
// the rebirth popup's OK and the confirmation's OK.
constexpr const char* kRebirthThroughTheMenus =
    "5.0 tap 95 1617\n"
    "6.0 tap 170 188\n"
    "7.5 tap 670 549\n"
    "9.0 tap 670 709\n";

std::string zeros(int bytes) {
    return std::string(static_cast<std::size_t>(bytes) * 2, '0');
}

std::string hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

// The offline popup's OK on a 540 x 960 window.
constexpr const char* kTapOfflineOk = "5.5 tap 500 679\n";

TEST(ComebackScenario, ARebirthThroughTheMenusLeavesTheStoreOfANewLife) {
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "101"), 0);
    ASSERT_EQ(player.set(savekey::kDayLevel, "int", "3"), 0);
    ASSERT_EQ(player.set(savekey::kCoin, "text", "5000000"), 0);
    ASSERT_EQ(player.set(savekey::kCube, "text", "42"), 0);
    ASSERT_EQ(player.set(savekey::kDaddyLevels[0], "int", "60"), 0);
    ASSERT_EQ(player.set(savekey::kDaddyLevels[1], "int", "8"), 0);
    ASSERT_EQ(player.set(savekey::kDaddyLevels[2], "int", "12"), 0);
    ASSERT_EQ(player.set(savekey::kFriendLevels[0], "int", "2"), 0);
    ASSERT_EQ(player.set(savekey::kGoldBoxLevel, "bytes", "05000000" + zeros(30 * 4)), 0);
    ASSERT_EQ(player.set(savekey::kBgmMute, "bool", "true"), 0);
    // Played a moment ago: no offline popup in the way of the taps.
    ASSERT_EQ(player.set(savekey::kLastPlayTime, "double", std::to_string(kClock)), 0);
    // The run ends a moment after the rebirth, before the hired bow guy clears day 1's first food.
    ASSERT_EQ(player.play(Session(9.25, kRebirthThroughTheMenus)), 0);

    const StoreDump after = player.dump();
    EXPECT_EQ(storedAmount(after, savekey::kCoin), 0);
    EXPECT_EQ(storedAmount(after, savekey::kCube), 42);
    const int hero[] = {1, 1, 12, 1, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(storedInt(after, savekey::kDaddyLevels[i], -1), hero[i]) << i;
    EXPECT_EQ(storedInt(after, savekey::kFriendLevels[0], -1), 2);
    EXPECT_EQ(storedProgress(after), (Progress{1, 1}));
    EXPECT_EQ(storedInt(after, savekey::kDooDoongCount, -1), 0);
    EXPECT_EQ(after.at(savekey::kGoldBoxLevel).text, zeros(31 * 4));
    EXPECT_EQ(after.at(savekey::kBuffInfo).text, "07000000ffffffff0000803f")
        << "one buff: the rebirth bonus, unlimited";
    EXPECT_EQ(after.at(savekey::kBgmMute).text, "true");
}

TEST(ComebackScenario, EveryStartKeepsTheSaveItFoundAndASaveMovesToAnotherFolder) {
    Player player;
    ASSERT_EQ(player.play(Session(5.0)), 0);
    std::string listed;
    ASSERT_EQ(player.command({"store", "backups"}, &listed), 0);
    EXPECT_NE(listed.find("no backups"), std::string::npos) << "a first start has none to keep";

    ASSERT_EQ(player.set(savekey::kCoin, "text", "777"), 0);
    Session second(5.0);
    second.clock = kClock + 3600;
    ASSERT_EQ(player.play(second), 0);
    ASSERT_EQ(player.command({"store", "backups"}, &listed), 0);
    EXPECT_TRUE(listed.starts_with("settings-20251229T102000Z.db  made ")) << listed;
    EXPECT_NE(listed.find("day 1 stage 1, coins 777"), std::string::npos) << listed;

    const std::string file = player.path("moved.json");
    ASSERT_EQ(player.command({"save", "export", file}), 0);
    Player other;
    ASSERT_EQ(other.command({"save", "import", file}), 0);
    // Every key the save holds comes back as it was; keys it never wrote come as their defaults.
    const StoreDump theirs = other.dump();
    for (const auto& [key, value] : player.dump()) {
        ASSERT_TRUE(theirs.count(key)) << key;
        EXPECT_EQ(theirs.at(key), value) << key;
    }
}

TEST(ComebackScenario, TheOfflinePopupOpensAtStartAndItsOkPaysHalfTheIncomeOfTheTimeAway) {
    // Box 0 at level 5, and box 4 bought, so that boxes 0 and 1 pay straight into the wallet and
    // the offline coins are the only ones in the air; box 4 itself pays after the run.
    std::vector<std::int32_t> levels(31, 0);
    levels[0] = 5;
    levels[4] = 1;
    const std::vector<float> times(31, 20.f);
    const eng::Ref<GoldBoxManager> boxes = eng::make<GoldBoxManager>();
    boxes->LoadSavedData(levels, times);
    const BigInteger perSecond = boxes->GetCoinGainPerSecond();

    const auto prepare = [&](Player& p, long long lastPlay) {
        ASSERT_EQ(p.set(savekey::kGoldBoxLevel, "bytes", hex(savedblob::packInts(levels))), 0);
        ASSERT_EQ(p.set(savekey::kGoldBoxRemain, "bytes", hex(savedblob::packFloats(times))), 0);
        ASSERT_EQ(p.set(savekey::kLastPlayTime, "double", std::to_string(lastPlay)), 0);
    };
    Player away;
    prepare(away, kClock - 8 * 3600);
    Session comeBack(14.0, kTapOfflineOk);
    comeBack.shots = {{5.2, away.path("offline-popup.png")}};
    ASSERT_EQ(away.play(comeBack), 0);
    // The same game never left: what the boxes paid meanwhile, without the offline coins.
    Player stayed;
    prepare(stayed, kClock);
    ASSERT_EQ(stayed.play(Session(14.0)), 0);

    std::ifstream log(away.path("run-1.log.err"));
    const std::string said{std::istreambuf_iterator<char>(log), {}};
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        said, found, std::regex(R"(offline: (\d+) s away at (\d+) a second: (\d+) coins)")))
        << said;
    const int seconds = std::stoi(found[1]);
    EXPECT_GE(seconds, 8 * 3600) << "eight hours and the logo's few seconds";
    EXPECT_LE(seconds, 8 * 3600 + 10);
    EXPECT_EQ(BigInteger(found[2].str()), perSecond);
    const BigInteger owed(found[3].str());
    EXPECT_EQ(owed, perSecond * seconds / 2);
    EXPECT_TRUE(std::filesystem::exists(away.path("offline-popup.png")));

    const BigInteger paid =
        storedAmount(away.dump(), savekey::kCoin) - storedAmount(stayed.dump(), savekey::kCoin);
    EXPECT_EQ(paid, owed) << "the wallet holds exactly the amount shown, on top of the boxes' pay";
}

}  // namespace
}  // namespace scenario
