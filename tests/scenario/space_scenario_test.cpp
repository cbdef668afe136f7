// SPDX-License-Identifier: MIT
// A saved game opened on a given day shows that day's sky: daytime up to day 100, space from 101.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "state/SaveKeys.h"
#include "tests/scenario/FrameColours.h"
#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

constexpr Rgb kDaySky{171, 216, 227};
constexpr Rgb kSpaceSky{0, 15, 20};
// Right of the middle, under the menu buttons and above the hills (540 x 960 window): clear of
// the HUD, the moon, the food and its labels; a cloud or a star passing is outvoted.
constexpr PixelBox kSkyBox{400, 380, 130, 140};

struct SkyCase {
    int day;
    Rgb sky;
};

void PrintTo(const SkyCase& c, std::ostream* out) {
    *out << "day " << c.day;
}

class SavedDaySky : public ::testing::TestWithParam<SkyCase> {};

TEST_P(SavedDaySky, TheFirstFramesShowTheSkyOfTheSavedDay) {
    const SkyCase& c = GetParam();
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", std::to_string(c.day)), 0);
    const std::string frame = player.path("frame.png");
    Session opened(6.5);
    opened.shots = {{6.0, frame}};
    ASSERT_EQ(player.play(opened), 0);
    const CommonColour seen = mostCommonColour(frame, kSkyBox);
    EXPECT_GT(seen.share, 0.5) << "no one colour fills the sky";
    EXPECT_EQ(seen.colour, c.sky) << "(" << seen.colour.r << ", " << seen.colour.g << ", "
                                  << seen.colour.b << ")";
    EXPECT_EQ(storedProgress(player.dump()).day, c.day);
}

INSTANTIATE_TEST_SUITE_P(Days, SavedDaySky,
                         ::testing::Values(SkyCase{1, kDaySky}, SkyCase{100, kDaySky},
                                           SkyCase{101, kSpaceSky}, SkyCase{150, kSpaceSky}),
                         [](const ::testing::TestParamInfo<SkyCase>& row) {
                             return "Day" + std::to_string(row.param.day);
                         });

}  // namespace
}  // namespace scenario
