// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "../battle/BattleFixture.h"
#include "battle/Dog.h"
#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "platform/LocalGameService.h"
#include "ui/Hud.h"

namespace {

// The cases fit 1700 minus the visible height, held between 0 and 200: 1600 gives 100, 1500 gives
// 200, and 1400 or 1000 still give 200. From 1700 up nothing is lowered.
TEST(HeightTuning, ShortScreensLowerTheFieldByUpTo200) {
    struct Case {
        float visibleHeight, tuning;
    };
    for (const Case& c : {Case{1400.f, 200.f}, Case{1500.f, 200.f}, Case{1600.f, 100.f},
                          Case{1700.f, 0.f}, Case{1800.f, 0.f}, Case{1000.f, 200.f}})
        EXPECT_EQ(DayManager::HeightTuningFor(c.visibleHeight), c.tuning) << c.visibleHeight;
}

// The order in the list counts, since whole vectors are compared: on days 3 and 5 the boss text
// comes before the menu hint. Stage 11 of day 299 lies past the boss stage and brings no text.
TEST(FlavourTexts, StagesAndDaysInTheirOrder) {
    struct Case {
        int day, stage;
        std::vector<Drip> drips;
    };
    const Case cases[] = {
        {2, 3, {Drip::drip_stage3}},
        {3, 10, {Drip::drip_boss, Drip::drip_menu_goldbox}},
        {5, 10, {Drip::drip_boss, Drip::drip_menu_rental}},
        {2, 1, {Drip::drip_menu_upgrade}},
        {9, 10, {Drip::drip_boss}},
        {3, 1, {}},
        {2, 2, {}},
        {299, 11, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayManager::DripsFor(c.day, c.stage), c.drips) << c.day << "/" << c.stage;
}

// The same day gives its event on stage 1 and none on another stage: day 26 has the dog on stage 1
// but nothing on stage 2.
TEST(FixedDays, EventsComeOnlyOnStageOne) {
    struct Case {
        int day, stage;
        DayEvent event;
        int balloons;
    };
    const Case cases[] = {
        {17, 1, DayEvent::balloons, 10}, {31, 1, DayEvent::balloons, 35},
        {70, 1, DayEvent::balloons, 50}, {26, 1, DayEvent::dog, 0},
        {30, 1, DayEvent::review, 0},    {51, 1, DayEvent::snow, 0},
        {26, 2, DayEvent::none, 0},      {17, 10, DayEvent::none, 0},
        {52, 1, DayEvent::none, 0},
    };
    for (const Case& c : cases) {
        // Set to 0 for each case, so the count is right for days without balloons whether or not
        // EventFor writes to it.
        int balloons = 0;
        EXPECT_EQ(DayManager::EventFor(c.day, c.stage, &balloons), c.event) << c.day;
        EXPECT_EQ(balloons, c.balloons) << c.day;
    }
}

// Arguments replace %d and %s from left to right, whatever the letter. A place with no argument
// left becomes empty, %% becomes a single percent sign, and a percent sign at the very end stays
// as it is.
TEST(FillText, PlacesAreFilledInOrder) {
    EXPECT_EQ(fillText("DAY %d (%d/%d)", {"299", "11", "10"}), "DAY 299 (11/10)");
    EXPECT_EQ(fillText("Air! %s", {"1.234A"}), "Air! 1.234A");
    EXPECT_EQ(fillText("%s %s %n %%", {"a"}), "a  %n %") << "no printf: a stray %n stays text";
    EXPECT_EQ(fillText("100%", {}), "100%");
}

// At a width of 1000 the values fit a step of 9 units a day: 1000 - 9 * 1 = 991 on day 101 and
// 1000 - 9 * 99 = 100 on day 200. By day 299 that is far past the left edge.
TEST(Moon, CrossesTheSkyAsTheDaysPass) {
    EXPECT_FLOAT_EQ(DayManager::MoonX(1000.f, 101), 991.f);
    EXPECT_FLOAT_EQ(DayManager::MoonX(1000.f, 200), 100.f);
    EXPECT_LT(DayManager::MoonX(1000.f, 299), 0.f);
}

class DayFixture : public BattleFixture {
  protected:
    /// The HUD's day label, which the day manager fills.
    static eng::Label* dayLabel(GameScene* scene) { return scene->getHud().getDayLabel(); }

    // Counts direct children only. It is needed where duplicates matter, because getChildByTag
    // hands back a single node and would hide a second star field or yesterday's clouds.
    static int countTagged(const eng::Node* parent, int tag) {
        int n = 0;
        for (const auto& child : parent->getChildren())
            if (child->getTag() == tag) ++n;
        return n;
    }
};

TEST_F(DayFixture, AMissingOrZeroDayStartsOnDayOneStageOne) {
    // The same bad number goes in as both day and stage, and both must come back as 1.
    for (int saved : {0, -3}) {
        startOn(saved, saved);
        EXPECT_EQ(days().GetDayNumber(), 1);
        EXPECT_EQ(days().GetDayLevel(), 1);
    }
    // Erasing the keys tests a save that has no day at all, which is a different case from a
    // stored 0.
    eng::SettingsStore::shared().erase(savekey::kDayNumber);
    eng::SettingsStore::shared().erase(savekey::kDayLevel);
    // The game started in the loop has put its listeners in the shared dispatcher. They are
    // removed before another game is built, so that events do not reach the old one.
    eng::EventDispatcher::instance().removeAllListeners();
    startGame();
    EXPECT_EQ(days().GetDayNumber(), 1);
    EXPECT_EQ(days().GetDayLevel(), 1);
}

TEST_F(DayFixture, TheLastDayKeepsCountingStagesAfterTheBoss) {
    GameScene* scene = startOn(299, 10);
    eng::Label* label = dayLabel(scene);
    current()->Damage(current()->GetHp(), _damagetype::normal, false);
    foods().Update(0.f);
    EXPECT_EQ(days().GetDayLevel(), 10) << "no food after the boss until the hero runs off";
    days().AddDayLevel();
    EXPECT_EQ(days().GetDayNumber(), 299);
    EXPECT_EQ(days().GetDayLevel(), 11);
    EXPECT_EQ(label->getString(), "DAY 299 · 11") << "no stage of 10 past the last boss";
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->getScale(), 17.f) << "an ordinary food";
    EXPECT_EQ(eng::SettingsStore::shared().getInt(savekey::kDayLevel, 0), 11);
    for (int stage = 12; stage <= 29; ++stage) days().AddDayLevel();
    EXPECT_EQ(label->getString(), "DAY 299 · 29");
}

TEST_F(DayFixture, TheLastDayCountsItsTenStagesAsEveryDayDoes) {
    GameScene* scene = startOn(299, 10);
    EXPECT_EQ(dayLabel(scene)->getString(), "DAY 299 (10/10)") << "the boss is still stage 10";
    scene = startOn(298, 10);
    days().AddDayLevel();
    EXPECT_EQ(dayLabel(scene)->getString(), "DAY 299 (1/10)");
}

TEST_F(DayFixture, TheStagesOfADayThenTheNextDay) {
    GameScene* scene = startOn(4, 1);
    eng::Label* label = dayLabel(scene);
    // Nine calls lead from stage 1 to stage 10, and only the last of them makes the day ready to
    // end.
    for (int stage = 2; stage <= 10; ++stage) {
        days().AddDayLevel();
        EXPECT_EQ(days().GetDayLevel(), stage);
        EXPECT_EQ(days().ReadyForNextDay(), stage == 10);
    }
    EXPECT_EQ(label->getString(), "DAY 4 (10/10)");
    // The tenth call rolls over: day 4 stage 10 becomes day 5 stage 1, and the label and the saved
    // day follow at once.
    days().AddDayLevel();
    EXPECT_EQ(days().GetDayNumber(), 5);
    EXPECT_EQ(days().GetDayLevel(), 1);
    EXPECT_EQ(label->getString(), "DAY 5 (1/10)");
    EXPECT_EQ(eng::SettingsStore::shared().getInt(savekey::kDayNumber, 0), 5);
}

TEST_F(DayFixture, DamagePresentsFromDayTenFiveADay) {
    startOn(9, 1);
    EXPECT_FALSE(days().IsDooDoongPossible());
    startOn(12, 10);
    // The question is asked before each opening, so five are allowed and the sixth is refused.
    // Asking does not use one up; only OnDooDoongPresentOpen does.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(days().IsDooDoongPossible()) << i;
        days().OnDooDoongPresentOpen();
    }
    EXPECT_FALSE(days().IsDooDoongPossible());
    EXPECT_EQ(eng::SettingsStore::shared().getInt(savekey::kDooDoongCount, 0), 5);
    // Day 12 was started on stage 10, so a single step reaches day 13, where the used-up count no
    // longer blocks presents.
    days().AddDayLevel();
    EXPECT_EQ(days().GetDayNumber(), 13);
    EXPECT_TRUE(days().IsDooDoongPossible());
}

// The dog is in the scene from the start but switched off. A reload that jumps past the moment the
// dog arrives must still switch it on.
TEST_F(DayFixture, AGameReloadedFromDay26HasTheDog) {
    GameScene* scene = startOn(20, 1);
    ASSERT_TRUE(scene->getDog());
    EXPECT_FALSE(scene->getDog()->isEnabled());
    eng::SettingsStore::shared().setInt(savekey::kDayNumber, 26);
    days().OnDataReload();
    EXPECT_EQ(days().GetDayNumber(), 26);
    EXPECT_TRUE(scene->getDog()->isEnabled());
}

// Day one has fixed starting places for the wide pictures, lowered by the height tuning: with a
// tuning of 100 they would sit at 250 instead of 350.
TEST_F(DayFixture, DaytimeScenery) {
    GameScene* scene = startOn(1, 1);
    const float h = days().GetHeightTuningValue();
    eng::Node* far = scene->getChildByTag(DayManager::kFarBackgroundTag);
    eng::Node* hills = scene->getChildByTag(DayManager::kHillsTag);
    ASSERT_TRUE(far && hills);
    EXPECT_EQ(far->getPosition(), eng::Vec2(-1650.f, 350.f - h));
    EXPECT_EQ(hills->getPosition(), eng::Vec2(-2200.f, 350.f - h));
    EXPECT_EQ(far->getLocalZOrder(), 1);
    EXPECT_EQ(hills->getLocalZOrder(), 10);
    const int clouds = countTagged(scene, DayManager::kCloudTag);
    EXPECT_GE(clouds, 4);
    EXPECT_LE(clouds, 6);
    EXPECT_EQ(scene->getChildByTag(DayManager::kMoonTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(DayManager::kStarFieldTag), nullptr);

    for (int tag : {DayManager::kUpperGroundTag, DayManager::kLowerGroundTag}) {
        eng::Node* row = scene->getChildByTag(tag);
        ASSERT_TRUE(row);
        ASSERT_FALSE(row->getChildren().empty());
        const float width = row->getChildren()[0]->getBoundingBox().size.width;
        ASSERT_GT(width, 0.f);
        // The row must be longer than the visible height, the longer side of an upright screen,
        // but by less than one tile. With a height of 1600 and tiles of 300, six tiles cover 1800
        // and are right, because five would cover only 1500.
        const float cover = width * static_cast<float>(row->getChildrenCount());
        EXPECT_GT(cover, scene->getVisibleHeight());
        EXPECT_LE(cover - width, scene->getVisibleHeight()) << "no tile more than needed";
        EXPECT_EQ(row->getChildren()[0]->getColor(), eng::Color3B::white());
    }

    // The next day moves the wide pictures but keeps them covering the screen.
    for (int stage = 1; stage <= 10; ++stage) days().AddDayLevel();
    EXPECT_EQ(days().GetDayNumber(), 2);
    for (eng::Node* layer : {far, hills}) {
        EXPECT_EQ(layer->getParent(), scene);
        // The left edge may not be right of 0, nor the right edge short of the screen's width;
        // otherwise a gap would show beside the picture.
        EXPECT_LE(layer->getPositionX(), 0.f);
        EXPECT_GE(layer->getPositionX() + layer->getBoundingBox().size.width,
                  scene->getVisibleWidth());
    }
    // Every day has at least four clouds, so leaving the old ones in place would give eight or
    // more and break the upper limit of six.
    const int nextClouds = countTagged(scene, DayManager::kCloudTag);
    EXPECT_GE(nextClouds, 4);
    EXPECT_LE(nextClouds, 6) << "yesterday's clouds are gone";
}

// Starting on the last stage of day 100 makes one AddDayLevel cross into space, so the sky colour
// can be checked on both sides of the change.
TEST_F(DayFixture, SpaceFromDay101) {
    GameScene* scene = startOn(100, 10);
    EXPECT_EQ(scene->getColor(), DayManager::kDaySky);
    days().AddDayLevel();
    EXPECT_EQ(days().GetDayNumber(), 101);
    EXPECT_EQ(scene->getColor(), DayManager::kSpaceSky);
    EXPECT_EQ(scene->getChildByTag(DayManager::kFarBackgroundTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(DayManager::kHillsTag), nullptr);
    EXPECT_EQ(countTagged(scene, DayManager::kCloudTag), 0);
    eng::Node* moon = scene->getChildByTag(DayManager::kMoonTag);
    ASSERT_TRUE(moon);
    EXPECT_FLOAT_EQ(moon->getPositionX(), DayManager::MoonX(scene->getVisibleWidth(), 101));
    EXPECT_EQ(moon->getLocalZOrder(), 20);
    // The ground rows stay in space and are only tinted, unlike the hills and the far background,
    // which are taken out.
    for (int tag : {DayManager::kUpperGroundTag, DayManager::kLowerGroundTag})
        for (const auto& tile : scene->getChildByTag(tag)->getChildren())
            EXPECT_EQ(tile->getColor(), DayManager::kSpaceGroundTint);

    eng::Node* stars = scene->getChildByTag(DayManager::kStarFieldTag);
    ASSERT_TRUE(stars);
    ASSERT_EQ(stars->getChildrenCount(), 15u);
    std::size_t count = 0;
    for (const auto& layer : stars->getChildren()) {
        EXPECT_EQ(layer->getPosition(), eng::Vec2(scene->getVisibleWidth() * 0.5f, 300.f));
        // Stars are counted over the 15 layers together. The limit of 375 averages 25 a layer, and
        // the lower bound lets fewer than 45 be missing.
        count += layer->getChildrenCount();
    }
    EXPECT_LE(count, 375u);
    EXPECT_GT(count, 330u) << "only stars near the centre are thinned";

    // The next space day moves the moon and keeps the one star field.
    for (int stage = 1; stage <= 10; ++stage) days().AddDayLevel();
    // The same pointer as before: the moon node is moved from day to day, not built again.
    EXPECT_EQ(scene->getChildByTag(DayManager::kMoonTag), moon);
    EXPECT_FLOAT_EQ(moon->getPositionY(), scene->getVisibleHeight() - 260.f);
    EXPECT_EQ(countTagged(scene, DayManager::kStarFieldTag), 1);
}

// Here no day change happens while the game runs, so the space scenery has to be set up by the
// start itself.
TEST_F(DayFixture, ASaveOfDay150StartsInSpace) {
    GameScene* scene = startOn(150, 3);
    EXPECT_EQ(scene->getColor(), DayManager::kSpaceSky);
    EXPECT_TRUE(scene->getChildByTag(DayManager::kMoonTag));
    EXPECT_TRUE(scene->getChildByTag(DayManager::kStarFieldTag));
    for (const auto& tile : scene->getChildByTag(DayManager::kUpperGroundTag)->getChildren())
        EXPECT_EQ(tile->getColor(), DayManager::kSpaceGroundTint);
}

TEST_F(DayFixture, RebirthBringsBackDayOneUnderTheDaySky) {
    GameScene* scene = startOn(150, 3);
    days().OnRebirth();
    EXPECT_EQ(days().GetDayNumber(), 1);
    EXPECT_EQ(days().GetDayLevel(), 1);
    EXPECT_EQ(scene->getColor(), DayManager::kDaySky);
    EXPECT_EQ(scene->getChildByTag(DayManager::kMoonTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(DayManager::kStarFieldTag), nullptr);
    EXPECT_TRUE(scene->getChildByTag(DayManager::kFarBackgroundTag));
    // The tiles were tinted for space, and going back to day one has to return them to white.
    for (const auto& tile : scene->getChildByTag(DayManager::kLowerGroundTag)->getChildren())
        EXPECT_EQ(tile->getColor(), eng::Color3B::white());
}

TEST_F(DayFixture, ACloudLoadBackToADaytimeDayLeavesSpace) {
    GameScene* scene = startOn(150, 3);
    // Only the stored number changes here. The running game still shows day 150 until OnDataReload
    // reads the settings again, and then it must undo the space scenery as a rebirth does.
    eng::SettingsStore::shared().setInt(savekey::kDayNumber, 40);
    days().OnDataReload();
    EXPECT_EQ(days().GetDayNumber(), 40);
    EXPECT_EQ(scene->getColor(), DayManager::kDaySky);
    EXPECT_EQ(scene->getChildByTag(DayManager::kMoonTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(DayManager::kStarFieldTag), nullptr);
    EXPECT_TRUE(scene->getChildByTag(DayManager::kFarBackgroundTag));
    EXPECT_TRUE(scene->getChildByTag(DayManager::kHillsTag));
    for (const auto& tile : scene->getChildByTag(DayManager::kUpperGroundTag)->getChildren())
        EXPECT_EQ(tile->getColor(), eng::Color3B::white());
}

TEST_F(DayFixture, SavedFoodHitPointsComeBackOnStart) {
    // Text that cannot be read counts as 0 hit points, and the game then keeps the full value so
    // that the food does not start out dead.
    eng::SettingsStore::shared().setText(savekey::kLastFoodHP, "not a number");
    startOn(3, 4);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->GetHp(), current()->GetMaxHp()) << "unreadable reads as 0: ignored";
    // Half is a whole-number division, so the check that follows matters: a half of 0 would be
    // ignored like the unreadable text above.
    const BigInteger half = current()->GetMaxHp() / 2;
    ASSERT_GT(half, 0);
    std::ostringstream text;
    text << half;
    eng::SettingsStore::shared().setText(savekey::kLastFoodHP, text.str());
    // The second start reads the stored text again, and the current food takes over the saved
    // points instead of its maximum.
    startOn(3, 4);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->GetHp(), half);
}

TEST_F(DayFixture, EachDaySubmitsTheLeaderboardAndUnlocksTheDayAchievements) {
    auto owned = std::make_unique<LocalGameService>((dataDir_ / "service").string());
    // The raw pointer is taken before ownership moves into GameService. It may be used only while
    // the service stays installed, so nothing reads it after the last line of the test.
    LocalGameService* service = owned.get();
    GameService::install(std::move(owned));
    // The start itself already reports the day: the score is 50 and Day 25 is unlocked before any
    // stage has passed.
    startOn(50, 10);
    EXPECT_EQ(service->bestScore("Max Day"), 50);
    EXPECT_TRUE(service->isUnlocked("Day 25"));
    EXPECT_FALSE(service->isUnlocked("Day 50")) << "only over 50";
    days().AddDayLevel();
    EXPECT_EQ(service->bestScore("Max Day"), 51);
    EXPECT_TRUE(service->isUnlocked("Day 50"));
    EXPECT_FALSE(service->isUnlocked("Day 100"));
    // A jump reports just like a normal day change. Day 101 is the first that is over 100, so it
    // unlocks that achievement.
    days().changeToDay(101, 3);
    EXPECT_TRUE(service->isUnlocked("Day 100"));
    EXPECT_EQ(service->bestScore("Max Day"), 101);
    // The installed service is shared by the whole program, so it is taken out before the next
    // test runs.
    GameService::install(nullptr);
}

/// A play area of another shape than a phone's between 9:16 and 9:20, which no window gives it
/// but which the field must still fill (the screen takes any shape set outright).
class OtherShape : public DayFixture {
  protected:
    // Remembers the old shape and scale before setting new ones. Call it once per test: a second
    // call would store the changed values as the ones to restore.
    void shapeThePlayArea(float heightPerWidth, float contentScale) {
        savedShape_ = eng::Screen::instance().playShape();
        savedScale_ = eng::Screen::instance().contentScaleFactor();
        eng::Screen::instance().setPlayShape(heightPerWidth);
        eng::Screen::instance().setContentScaleFactor(contentScale);
    }
    // The screen is a single shared object, so a shape left behind would change the layout in
    // later tests.
    void TearDown() override {
        eng::Screen::instance().setPlayShape(savedShape_);
        eng::Screen::instance().setContentScaleFactor(savedScale_);
        DayFixture::TearDown();
    }
    float savedShape_ = 16.f / 9.f;
    float savedScale_ = 1.f;
};

class ShortScreen : public OtherShape {
  protected:
    // The shape is set after the base is ready but before the test body starts a game, because the
    // field is laid out for the shape it finds then.
    void SetUp() override {
        OtherShape::SetUp();
        // 1000 design units across and 1600 up.
        shapeThePlayArea(1.6f, eng::Screen::instance().contentScaleFactor());
    }
};

class WideScreen : public OtherShape {
  protected:
    void SetUp() override {
        OtherShape::SetUp();
        // Landscape: 1000 units across, only 562 high, the art at the scale of a 540-pixel screen.
        shapeThePlayArea(540.f / 960.f, AppShell::contentScaleFactorFor(540.f));
    }
};

// Enough tiles for the height alone would stop far short here, with about 562 units up and 1000
// across, so the last tile's right edge is measured against the width.
TEST_F(WideScreen, TheGroundStillReachesTheRightEdge) {
    GameScene* scene = startOn(2, 1);
    ASSERT_LT(scene->getVisibleHeight(), scene->getVisibleWidth());
    for (int tag : {DayManager::kUpperGroundTag, DayManager::kLowerGroundTag}) {
        const eng::Node* row = scene->getChildByTag(tag);
        ASSERT_TRUE(row && !row->getChildren().empty());
        const eng::Node* last = row->getChildren().back().get();
        EXPECT_GT(last->getBoundingBox().maxX(), scene->getVisibleWidth());
    }
}

TEST_F(ShortScreen, TheWholeFieldIsLowered) {
    GameScene* scene = startOn(2, 3);
    ASSERT_NEAR(scene->getVisibleHeight(), 1600.f, 0.5f);
    const float h = days().GetHeightTuningValue();
    // 1700 - 1600 = 100. The small tolerance allows for rounding in the screen's height.
    EXPECT_NEAR(h, 100.f, 0.5f);
    EXPECT_EQ(scene->getChildByTag(DayManager::kLowerGroundTag)->getPositionY(), -h);
    EXPECT_EQ(scene->getChildByTag(DayManager::kFarBackgroundTag)->getPositionY(), 350.f - h);
    ASSERT_TRUE(current());
    // With the field lowered by 100 the food is put at 250, and that height has to count as
    // standing on the ground.
    current()->setPositionY(350.f - h);
    EXPECT_FALSE(current()->IsInTheAir());
}

}  // namespace
