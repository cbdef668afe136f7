// What the first stage of a fixed day brings when the hero reaches it: balloons, the dog, a
// review request, the first snow, and their flavour texts.
#include <gtest/gtest.h>

#include <ostream>

#include "../battle/RunningGame.h"
#include "battle/Dog.h"
#include "core/TextManager.h"
#include "ui/MenuManager.h"
#include "world/DripManager.h"

namespace {

struct DayCase {
    int day;
    std::size_t balloons;
    bool dog, review, snow;
};

void PrintTo(const DayCase& c, std::ostream* out) {
    *out << "day " << c.day;
}

class FixedDay : public RunningGame, public ::testing::WithParamInterface<DayCase> {};

TEST_P(FixedDay, ReachingStageOneStartsWhatTheDayBrings) {
    const DayCase& c = GetParam();
    eng::SettingsStore::shared().setInt(TextManager::kLanguageKey, lang_korean);
    launchOn(c.day - 1, 10);
    ASSERT_FALSE(game_->getDog()->isEnabled() && c.dog) << "no dog yet the day before";
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayNumber(), c.day);
    const DripManager& drips = *DripManager::getInstance();

    EXPECT_EQ(days().GetBalloons().size(), c.balloons);
    EXPECT_EQ(game_->getDog()->isEnabled(), c.day >= 26);
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_dog) == 0.f, c.dog);
    EXPECT_EQ(days().IsSnowingNow(), c.snow);
    EXPECT_EQ(days().IsSnowLookOn(), c.snow);
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_snow) == 0.f, c.snow);
#if __has_include("ui/PopupDialog.h")
    EXPECT_EQ(MenuManager::getInstance()->IsModalPopupOn(), c.review);
#endif
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_new_day), 0.f) << "every new day";
}

INSTANTIATE_TEST_SUITE_P(
    Days, FixedDay,
    ::testing::Values(DayCase{16, 0, false, false, false}, DayCase{17, 10, false, false, false},
                      DayCase{26, 0, true, false, false}, DayCase{27, 0, false, false, false},
                      DayCase{30, 0, false, true, false}, DayCase{31, 35, false, false, false},
                      DayCase{51, 0, false, false, true}, DayCase{70, 50, false, false, false},
                      DayCase{71, 0, false, false, false}),
    [](const ::testing::TestParamInfo<DayCase>& row) {
        return "Day" + std::to_string(row.param.day);
    });

}  // namespace
