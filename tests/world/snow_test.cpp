// SPDX-License-Identifier: MIT
// Snow: 30 s of it in every 5 minutes of play on days 51 to 100, its grey look coming and going,
// its flakes, and its time kept across a restart.
#include <gtest/gtest.h>

#include <optional>

#include "../battle/RunningGame.h"
#include "core/Random.h"
#include "engine/render/FramesSeen.h"
#include "state/DataManager.h"

namespace {

// Tests share a running game through the base fixture and advance it with `play(seconds, step)`,
// so the times in each test add up to one timeline. Several checks lie just before and just after
// a boundary, which is why small changes to a `play` length can move a check to the wrong side.
class SnowTest : public RunningGame {
  protected:
    static buffdata snowBuff(float seconds) {
        return {static_cast<std::int32_t>(bufftype::snow), -1, seconds};
    }
    eng::Node* far() const { return game_->getChildByTag(DayManager::kFarBackgroundTag); }
    eng::Node* hills() const { return game_->getChildByTag(DayManager::kHillsTag); }

    /// The daytime scenery in its own colours, or all in the snow's.
    void expectLook(eng::Color3B land, eng::Color3B sky, eng::Color3B cloud, const char* what) {
        // An ASSERT in a void helper leaves only the helper, not the test that called it. It is
        // needed here because the lines below dereference both nodes.
        ASSERT_TRUE(far() && hills()) << what;
        EXPECT_EQ(far()->getColor(), land) << what;
        EXPECT_EQ(hills()->getColor(), land) << what;
        EXPECT_EQ(game_->getColor(), sky) << what;
        for (const auto& child : game_->getChildren()) {
            // Clouds are picked out by tag among all children, so a moment with no cloud on the
            // field passes this part unchecked.
            if (child->getTag() != DayManager::kCloudTag) continue;
            EXPECT_EQ(child->getColor(), cloud) << what;
        }
    }
    void expectSnowLook(const char* what) {
        expectLook(DayManager::kSnowLand, DayManager::kSnowSky, DayManager::kSnowCloud, what);
    }
    void expectClearLook(const char* what) {
        const eng::Color3B white = eng::Color3B::white();
        expectLook(white, DayManager::kDaySky, white, what);
    }

    /// Flakes on the field: the one-pixel sprites at the flakes' z-orders.
    std::size_t flakes() const {
        // Counts whatever `childrenAtZ` finds at these three z-orders, so any other sprite placed
        // at one of them would be counted as a flake.
        std::size_t n = 0;
        for (int z : {9, 30, 41}) n += childrenAtZ(game_, z).size();
        return n;
    }
};

TEST_F(SnowTest, ItSnowsAfterFiveMinutesOfPlayOnlyOnDays51To100) {
    struct Case {
        int day;
        bool snows;
    };
    // The days sit on both sides of each limit: 50 and 51 at the start, 100 and 101 at the end.
    for (const Case c : {Case{50, false}, Case{51, true}, Case{60, true}, Case{100, true},
                         Case{101, false}, Case{150, false}}) {
        // Each day as a fresh player would play it.
        eng::SettingsStore::shared().erase(savekey::kSnowTime);
        // The launches share one settings store, so a snow time or buff left by the previous day
        // would spoil the fresh start of 300 s.
        eng::SettingsStore::shared().erase(savekey::kBuffInfo);
        launchOn(c.day, 2);
        EXPECT_FLOAT_EQ(days().GetSnowTimer(), 300.f) << "a fresh player's snow time";
        // At 299.5 s half a second is left on the timer; one more second brings play to 300.5 s,
        // past the moment when snow is due.
        play(299.5f, 0.25f);
        EXPECT_FALSE(days().IsSnowingNow()) << c.day;
        play(1.f, 0.25f);
        EXPECT_EQ(days().IsSnowingNow(), c.snows) << c.day;
        EXPECT_EQ(days().IsSnowLookOn(), c.snows) << c.day;
        quit();
    }
}

TEST_F(SnowTest, ASnowfallLastsThirtySecondsAndTheNextComesFiveMinutesLater) {
    launchOn(60, 2);
    days().LetItSnow();
    // Read before any frame has run, so the full 30 s can be compared exactly.
    EXPECT_EQ(hero().GetBuffRemainTime(bufftype::snow), 30.f);
    EXPECT_FLOAT_EQ(days().GetSnowTimer(), 300.f);
    play(7.1f, 0.05f);
    expectSnowLook("seven seconds in");
    EXPECT_GT(flakes(), 0u) << "the clouds shed flakes";
    // 7.1 + 22.7 = 29.8 s, just short of the end; the next 0.3 s reach 30.1 s and the snow is
    // over.
    play(22.7f, 0.05f);
    EXPECT_TRUE(days().IsSnowingNow());
    EXPECT_FLOAT_EQ(days().GetSnowTimer(), 300.f) << "no countdown while it snows";
    play(0.3f, 0.05f);
    EXPECT_FALSE(days().IsSnowingNow());
    EXPECT_FALSE(days().IsSnowLookOn());
    EXPECT_FALSE(hero().AlreadyHaveThisBuffType(bufftype::snow));
    play(5.1f, 0.05f);
    expectClearLook("five seconds after the snow");
    play(20.f, 0.25f);
    EXPECT_EQ(flakes(), 0u) << "the last flakes have landed";
    // The countdown starts when the snow ends at 30 s. This step reaches 329.2 s, about 299.2 s
    // into it, and the following 1.5 s carry it past 300.
    play(300.f - 26.f, 0.25f);
    EXPECT_FALSE(days().IsSnowingNow());
    play(1.5f, 0.25f);
    EXPECT_TRUE(days().IsSnowingNow());
}

// Flakes and the clouds' bobbing only show: in a run no one sees, no flake falls and no cloud
// moves, and the game's own draws come out the same as in a run that is watched.
TEST_F(SnowTest, AnUnseenRunShedsNoFlakesAndMovesNoCloudYetDrawsAlike) {
    std::vector<int> nextDraws;
    for (bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "unseen");
        std::optional<eng::FramesUnseen> unseen;
        if (!seen) unseen.emplace();
        launchOn(60, 2);
        vuxutil::Random::seedWith(5);
        std::vector<eng::Vec2> clouds;
        for (const auto& child : game_->getChildren())
            if (child->getTag() == DayManager::kCloudTag) clouds.push_back(child->getPosition());
        ASSERT_FALSE(clouds.empty());
        days().LetItSnow();
        play(7.f, 0.05f);
        EXPECT_EQ(flakes() > 0, seen);
        std::size_t moved = 0, i = 0;
        for (const auto& child : game_->getChildren())
            if (child->getTag() == DayManager::kCloudTag)
                moved += child->getPosition() != clouds[i++];
        EXPECT_EQ(moved > 0, seen);
        nextDraws.push_back(vuxutil::Random::getInt(0, 1 << 30));
        quit();
    }
    EXPECT_EQ(nextDraws[0], nextDraws[1]);
}

TEST_F(SnowTest, TheSnowTimeSurvivesARestart) {
    launchOn(60, 2);
    play(100.2f, 0.1f);
    quit();
    // The default of 0 makes a missing key fail the check. The tolerance leaves room for a stored
    // time about a second old.
    EXPECT_NEAR(eng::SettingsStore::shared().getFloat(savekey::kSnowTime, 0.f), 200.f, 1.1f);
    launch();
    EXPECT_NEAR(days().GetSnowTimer(), 200.f, 1.1f);
    // 198.5 s is still short of the 200 s or so remaining; 2.5 s more make 201 s, enough even if
    // the restored timer was a second behind.
    play(198.5f, 0.25f);
    EXPECT_FALSE(days().IsSnowingNow());
    play(2.5f, 0.25f);
    EXPECT_TRUE(days().IsSnowingNow()) << "100 + 200 s of play in all";
}

TEST_F(SnowTest, ASnowBuffRestoredAtStartBringsTheLookBackWithinHalfASecond) {
    // Saved before the launch, because the buff has to be in the store when the game starts.
    DataManager::getInstance()->SaveBuffData({snowBuff(10.f)});
    launchOn(70, 2);
    ASSERT_TRUE(days().IsSnowingNow());
    play(0.55f);
    EXPECT_TRUE(days().IsSnowLookOn());
    expectSnowLook("half a second after start");
    play(10.f, 0.05f);
    EXPECT_FALSE(days().IsSnowLookOn());
    play(5.1f, 0.05f);
    expectClearLook("after the restored snow");
}

TEST_F(SnowTest, InSpaceASnowBuffChangesNoColour) {
    DataManager::getInstance()->SaveBuffData({snowBuff(10.f)});
    launchOn(150, 2);
    play(1.f);
    EXPECT_TRUE(days().IsSnowLookOn());
    EXPECT_EQ(game_->getColor(), DayManager::kSpaceSky);
    // 1 + 15 = 16 s outlasts the 10 s buff and the five seconds the colours need to return, so
    // neither change may touch the sky.
    play(15.f, 0.05f);
    EXPECT_EQ(game_->getColor(), DayManager::kSpaceSky);
    EXPECT_FALSE(days().IsSnowLookOn());
}

TEST_F(SnowTest, ANewSpaceDayInTheMiddleOfTheGreyingKeepsTheNightSky) {
    launchOn(100, 10);
    days().LetItSnow();
    play(1.f);
    // From stage 10 this step leads into day 101, one second after the snow began and with 29 s of
    // it still to run.
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayNumber(), 101);
    play(40.f, 0.05f);
    EXPECT_EQ(game_->getColor(), DayManager::kSpaceSky);
}

TEST_F(SnowTest, AReloadWithoutSnowGivesTheColoursBack) {
    launchOn(60, 2);
    days().LetItSnow();
    play(8.f, 0.05f);
    expectSnowLook("snowing");
    // Only 8 of the 30 s have passed, so the look cannot have ended by itself. The flag must drop
    // at once, with no frame played, while the colours get 5.1 s to return.
    hero().InitBuff();
    days().OnDataReload();
    EXPECT_FALSE(days().IsSnowLookOn());
    play(5.1f, 0.05f);
    expectClearLook("after the reload");
}

TEST_F(SnowTest, RebirthEndsTheSnowAndTheNextSnowyDaySnowsAtOnce) {
    launchOn(60, 2);
    days().LetItSnow();
    play(8.f, 0.05f);
    hero().InitBuff();
    days().OnRebirth();
    EXPECT_FALSE(days().IsSnowLookOn());
    // Zero rather than a fresh 300 s is what lets snow begin within 0.1 s of the change to day 55.
    EXPECT_EQ(days().GetSnowTimer(), 0.f);
    play(5.1f, 0.05f);
    expectClearLook("after rebirth");
    days().changeToDay(55, 2);
    play(0.1f);
    EXPECT_TRUE(days().IsSnowingNow());
}

TEST_F(SnowTest, TheMenuCloudsFlakesAreSmallQuickAndAboveTheMenus) {
    launchOn(60, 2);
    days().ShowSnowEffect({100.f, 1500.f}, {95.f, 1400.f}, false, true);
    const eng::Node* flake = game_->getChildByTag(DayManager::kMenuSnowTag);
    ASSERT_TRUE(flake);
    EXPECT_EQ(flake->getLocalZOrder(), 250);
    EXPECT_GE(flake->getScale(), 12.f);
    EXPECT_LT(flake->getScale(), 16.f);
    EXPECT_EQ(flake->getOpacity(), 0);
    play(3.6f, 0.05f);
    // Looked up again by tag, since the earlier pointer may no longer be valid once the flake has
    // been removed.
    EXPECT_FALSE(game_->getChildByTag(DayManager::kMenuSnowTag)) << "landed and gone";
}

}  // namespace
