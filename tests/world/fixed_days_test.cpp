// SPDX-License-Identifier: MIT
// What the first stage of a fixed day brings when the hero reaches it: balloons, the dog, a
// review request, the first snow, and their flavour texts.
#include <gtest/gtest.h>

#include <ostream>

#include "../battle/RunningGame.h"
#include "battle/Dog.h"
#include "core/TextManager.h"
#include "ui/MenuManager.h"
#include "ui/MenuTypes.h"
#include "ui/PopupDialog.h"
#include "world/DripManager.h"

namespace {

// The flags mark what arrives on that very day, not what is there: day 27 has no dog flag although
// the dog from day 26 is still around.
struct DayCase {
    int day;
    std::size_t balloons;
    bool dog, review, snow;
};

// GoogleTest finds this function by its name and uses it in failure messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const DayCase& c, std::ostream* out) {
    *out << "day " << c.day;
}

/// The menus' day strip: the dog marker walks from day 26; the cloud marker rises from day 51.
struct DayStrip {
    const Dog* dog;
    const eng::Node* cloud;
    float stripY;
};

// Collects plain pointers to nodes that belong to the menus, so they are good only while that game
// is running. A marker that is missing or of another type comes back null, which the callers check
// first.
DayStrip dayStrip(const GameScene& scene) {
    const MenuManager& menus = *MenuManager::getInstance();
    return {dynamic_cast<const Dog*>(menus.getChildByTag(tag_dog_marker)),
            menus.getChildByTag(tag_cloud_marker), scene.getVisibleHeight() - 240.f};
}

// Risen means more than 40 units above the strip: with a visible height of 1700 the strip is at
// 1460 and the cloud has to be over 1500.
bool cloudRisen(const DayStrip& strip) {
    return strip.cloud->getPositionY() > strip.stripY + 40.f;
}

class FixedDay : public RunningGame, public ::testing::WithParamInterface<DayCase> {};

TEST_P(FixedDay, ReachingStageOneStartsWhatTheDayBrings) {
    const DayCase& c = GetParam();
    eng::SettingsStore::shared().setInt(TextManager::kLanguageKey, lang_korean);
    // Starts on the last stage of the day before, so that one AddDayLevel enters the day the way
    // play does and sets off its event.
    launchOn(c.day - 1, 10);
    // Only has an effect in the row where the dog arrives; for later days the dog may already be
    // there.
    ASSERT_FALSE(game_->getDog()->isEnabled() && c.dog) << "no dog yet the day before";
    const DayStrip strip = dayStrip(*game_);
    ASSERT_TRUE(strip.dog && strip.cloud);
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayNumber(), c.day);
    const DripManager& drips = *DripManager::getInstance();

    EXPECT_EQ(days().GetBalloons().size(), c.balloons);
    EXPECT_EQ(game_->getDog()->isEnabled(), c.day >= 26);
    // No time passes after the step, so 0 seconds means the text was shown by that step. A text
    // that never came has another value.
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_dog) == 0.f, c.dog);
    EXPECT_EQ(days().IsSnowingNow(), c.snow);
    EXPECT_EQ(days().IsSnowLookOn(), c.snow);
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_snow) == 0.f, c.snow);
    // The marker in the menus has to change together with the dog in the field; both are on from
    // day 26.
    EXPECT_EQ(strip.dog->isEnabled(), c.day >= 26);
    EXPECT_EQ(cloudRisen(strip), c.day >= 51);

    const auto& popups = MenuManager::getInstance()->getPopups();
    // The exact count matters on ordinary days as well: no popup may open on a day without a
    // review.
    ASSERT_EQ(popups.size(), c.review ? 1u : 0u);
    if (c.review) {
        const auto* review = dynamic_cast<const PopupDialog*>(popups.front().get());
        ASSERT_TRUE(review);
        EXPECT_EQ(review->getKind(), popuptype::popup_review);
        EXPECT_EQ(review->getParent(), game_);
        EXPECT_EQ(review->getPosition(), eng::Vec2(game_->getVisibleWidth() * 0.5f,
                                                   game_->getVisibleHeight() * 0.5f + 50.f));
        EXPECT_TRUE(MenuManager::getInstance()->IsModalPopupOn());
    }
    EXPECT_EQ(drips.GetSecondsSinceShown(Drip::drip_new_day), 0.f) << "every new day";
}

// Days 16, 27 and 71 stand next to event days and bring nothing themselves, which catches an event
// that is a day off or repeats.
INSTANTIATE_TEST_SUITE_P(
    Days, FixedDay,
    ::testing::Values(DayCase{16, 0, false, false, false}, DayCase{17, 10, false, false, false},
                      DayCase{26, 0, true, false, false}, DayCase{27, 0, false, false, false},
                      DayCase{30, 0, false, true, false}, DayCase{31, 35, false, false, false},
                      DayCase{51, 0, false, false, true}, DayCase{70, 50, false, false, false},
                      DayCase{71, 0, false, false, false}),
    [](const ::testing::TestParamInfo<DayCase>& row) {
        // The day becomes part of the test's name, such as Day17, so a day may be listed only
        // once.
        return "Day" + std::to_string(row.param.day);
    });

class ReloadedDay : public RunningGame {};

// The loaded day skips the first stages on which the dog and the cloud normally arrive, so the
// reload has to work out from the day number what should already be there.
TEST_F(ReloadedDay, AGameLoadedOnALaterDayHasWhatItsDaysBrought) {
    struct Case {
        int day;
        bool dog, cloud;
    };
    for (const Case c : {Case{20, false, false}, Case{26, true, false}, Case{60, true, true}}) {
        // Day 10 has neither the dog nor the cloud, so what is found afterwards comes from the
        // reload.
        launchOn(10, 2);
        const DayStrip strip = dayStrip(*game_);
        ASSERT_TRUE(strip.dog && strip.cloud);
        eng::SettingsStore::shared().setInt(savekey::kDayNumber, c.day);
        days().OnDataReload();
        EXPECT_EQ(game_->getDog()->isEnabled(), c.dog) << c.day;
        EXPECT_EQ(strip.dog->isEnabled(), c.dog) << c.day;
        EXPECT_EQ(cloudRisen(strip), c.cloud) << c.day;
        EXPECT_FALSE(days().IsSnowingNow()) << "a reload is no first snow";
        quit();
    }
}

}  // namespace
