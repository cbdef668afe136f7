// SPDX-License-Identifier: MIT
// The five friends on the running field: where they stand, their strength by level, each one's
// timing and what it deals or pays at levels 1 and 5, and that a friend not hired does nothing.
#include <algorithm>

#include "battle/Friend.h"
#include "daddy_coin_fixture.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "world/DayManager.h"

namespace {

class FriendScene : public BattleScene {
  protected:
    static DayManager& days() { return *DayManager::getInstance(); }
    Friend& pal(friendtype type) { return *game_->getFriend(static_cast<int>(type)); }

    /// Only `type` hired, at `level`.
    Friend& hireOnly(friendtype type, int level) {
        // Level 0 means not hired. Clearing all of them first keeps other friends out of the
        // counts, and hireOnly with level 0 leaves nobody hired.
        for (int i = 0; i < kFriendCount; ++i) game_->getFriend(i)->SetLevel(0);
        pal(type).SetLevel(level);
        return pal(type);
    }

    /// A food of many hit points standing still at x 600, on the ground or up in the air.
    Food& target(bool inTheAir) {
        Food& food = foodAt(600.f);
        // So many hit points that the friends cannot kill it within a test; a new food in its
        // place would spoil the comparison of hit points.
        food.initFood(BigInteger(1000000000), 1);
        if (inTheAir) food.setPositionY(Daddy::groundY() + 300.f);
        // Emptied last, so that only hits after the set-up are counted.
        hits_.clear();
        return food;
    }

    std::size_t hitsOf(_damagetype type) const {
        return static_cast<std::size_t>(
            std::count_if(hits_.begin(), hits_.end(),
                          [type](const DamageEventData& h) { return h.type == type; }));
    }

    static BigInteger heroDamage() {
        return DataManager::getInstance()->GetCurrentDaddyValue(daddy_button_type::basic_damage);
    }

    /// Taps that reach the field, handed to every friend as the scene hands them.
    void tapField(int times) {
        for (int i = 0; i < times; ++i) {
            // Calls the friends directly, each one for every tap, and the frame after it lets them
            // act before the next tap.
            for (int f = 0; f < kFriendCount; ++f) game_->getFriend(f)->OnTap({150.f, 200.f});
            frame();
        }
    }

    /// Every coin gain credited over `s` seconds.
    std::vector<BigInteger> gainsOver(float s) {
        // Forgets earlier gains first. A coin is credited only when it lands, so `s` has to cover
        // its flight as well.
        gains_.clear();
        seconds(s);
        return gains_;
    }
};

TEST_F(FriendScene, TheBonusTable) {
    struct Case {
        int type, level, bonus;
    };
    // A level outside the table gives 0, so that friend adds nothing, while an unknown type gives
    // 1, which leaves a product unchanged.
    for (const Case c : {Case{0, 0, 0}, Case{0, 1, 5}, Case{0, 5, 500}, Case{1, 5, 300},
                         Case{2, 2, 3}, Case{3, 4, 10}, Case{4, 1, 1}, Case{4, 5, 40},
                         Case{4, 6, 0}, Case{7, 3, 1}, Case{-1, 3, 1}})
        EXPECT_EQ(Friend::GetBonusValue(static_cast<friendtype>(c.type), c.level), c.bonus)
            << "type " << c.type << " level " << c.level;
    EXPECT_EQ(Friend::GetTitle(friendtype::bow_guy), "Bow Guy");
    // The title shown need not match the name in the enum.
    EXPECT_EQ(Friend::GetTitle(friendtype::air_guy), "Sky Guy");
}

TEST_F(FriendScene, EachStandsInItsPlaceAndThoseRightOfTheMiddleFaceLeft) {
    const float w = game_->getVisibleWidth();
    struct Case {
        friendtype type;
        float x;
        bool flipped;
    };
    // Two friends stand at a fixed distance from the left edge and the other three are placed from
    // the visible width, so these follow a wider screen.
    for (const Case c :
         {Case{friendtype::bow_guy, 90.f, false}, Case{friendtype::coward_guy, w / 2 + 200.f, true},
          Case{friendtype::mine_guy, w / 2 + 300.f, true},
          Case{friendtype::rich_guy, w - 80.f, true}, Case{friendtype::air_guy, 230.f, false}}) {
        const Friend& f = pal(c.type);
        EXPECT_FLOAT_EQ(f.getPositionX(), c.x);
        EXPECT_FLOAT_EQ(f.getPositionY(), 429.f - days().GetHeightTuningValue());
        EXPECT_EQ(f.isFlippedX(), c.flipped);
        EXPECT_EQ(f.getLocalZOrder(), Friend::kZOrder);
        EXPECT_FLOAT_EQ(f.getScale(), 20.f);
        EXPECT_FALSE(f.isVisible()) << "not hired on a fresh game";
        // The animation runs from the start, so hiring only has to make the friend visible.
        EXPECT_TRUE(f.getActionByTag(Friend::kAnimationTag)) << "idle even while hidden";
    }
    pal(friendtype::rich_guy).SetLevel(1);
    EXPECT_TRUE(pal(friendtype::rich_guy).isVisible());
}

TEST_F(FriendScene, TheBowGuyShootsOnceASecondForHeroDamageTimesTheBonus) {
    for (int level : {1, 5}) {
        hireOnly(friendtype::bow_guy, level);
        Food& food = target(false);
        // Waits for the first arrow to land, at most 200 frames, so that the measurement starts
        // right after a shot. From there 3.05 s hold exactly three more, with 0.05 s to spare for
        // the length of a frame.
        for (int f = 0; f < 200 && hitsOf(_damagetype::friend_arrow) == 0; ++f) frame();
        ASSERT_EQ(hitsOf(_damagetype::friend_arrow), 1u) << "level " << level;
        const BigInteger before = food.GetHp();
        hits_.clear();
        seconds(3.05f);
        EXPECT_EQ(hitsOf(_damagetype::friend_arrow), 3u) << "level " << level;
        // No other kind of damage may be among the hits, or the difference in hit points would not
        // be the arrows' alone.
        EXPECT_EQ(hits_.size(), hitsOf(_damagetype::friend_arrow));
        EXPECT_EQ(before - food.GetHp(),
                  heroDamage() * Friend::GetBonusValue(friendtype::bow_guy, level) * 3);
    }
}

TEST_F(FriendScene, ArrowsFollowTheHeroDamageAndTheDamageBuff) {
    Friend& bow = hireOnly(friendtype::bow_guy, 2);
    // The bonus at level 2 is 50, so one arrow deals 50 times the hero's basic damage.
    EXPECT_EQ(bow.getCurrentDamage(), heroDamage() * 50);
    // The damage present's buff: +900 %.
    hero().AddBuff({static_cast<std::int32_t>(bufftype::present_damage), -1, 25.f});
    // An extra 900 % makes ten times the damage, and the bonus multiplies that: 500 times the
    // basic damage in all. heroDamage() itself does not include the buff.
    EXPECT_EQ(bow.getCurrentDamage(), heroDamage() * 10 * 50);
}

TEST_F(FriendScene, TheCowardGuyPokesFiveTimesASecondOnlyOnTheFirstThreeStages) {
    for (int level : {1, 5}) {
        hireOnly(friendtype::coward_guy, level);
        // The pass before ended on stage 4, where he does nothing, so each level has to go back to
        // stage 2.
        days().changeToDay(1, 2);
        Food& food = target(false);
        // His timer ran on through the later stages: the first poke may come at once.
        for (int f = 0; f < 30 && hitsOf(_damagetype::friend_early) == 0; ++f) frame();
        ASSERT_EQ(hitsOf(_damagetype::friend_early), 1u) << "level " << level;
        hits_.clear();
        const BigInteger before = food.GetHp();
        seconds(1.f);
        // Every 0.2 s at 60 frames a second: the twelfth or thirteenth frame after the last.
        EXPECT_GE(hitsOf(_damagetype::friend_early), 4u) << "level " << level;
        EXPECT_LE(hitsOf(_damagetype::friend_early), 5u) << "level " << level;
        // Four or five pokes are both right, so the damage is worked out from the number really
        // counted.
        EXPECT_EQ(before - food.GetHp(), heroDamage() *
                                             Friend::GetBonusValue(friendtype::coward_guy, level) *
                                             static_cast<int>(hitsOf(_damagetype::friend_early)));

        days().changeToDay(1, 4);
        // The change of stage calls for a new target, which also empties hits_ for the check that
        // no poke follows.
        target(false);
        seconds(1.f);
        EXPECT_EQ(hitsOf(_damagetype::friend_early), 0u) << "stage 4: he keeps away";
    }
}

TEST_F(FriendScene, TheAirGuyHitsTwentyTimesASecondOnlyWhileTheFoodIsUp) {
    for (int level : {1, 5}) {
        Friend& air = hireOnly(friendtype::air_guy, level);
        target(false);
        seconds(1.f);
        EXPECT_EQ(hitsOf(_damagetype::friend_air), 0u) << "a food at rest is left alone";
        EXPECT_FALSE(air.isCasting());

        Food& food = target(true);
        // Makes sure that 300 units above the ground is past the line where a food counts as in
        // the air; otherwise the hits below would be missing for the wrong reason.
        ASSERT_TRUE(food.IsInTheAir());
        const BigInteger before = food.GetHp();
        seconds(1.f);
        EXPECT_TRUE(air.isCasting());
        // The timer restarts at each hit: every third frame.
        EXPECT_GE(hitsOf(_damagetype::friend_air), 19u) << "level " << level;
        EXPECT_LE(hitsOf(_damagetype::friend_air), 21u) << "level " << level;
        EXPECT_EQ(before - food.GetHp(), heroDamage() *
                                             Friend::GetBonusValue(friendtype::air_guy, level) *
                                             static_cast<int>(hitsOf(_damagetype::friend_air)));

        // Puts the food down by hand; a single frame is enough for him to notice and stop casting.
        food.setPositionY(Daddy::groundY());
        frame();
        EXPECT_FALSE(air.isCasting()) << "back to idle when the food lands";
    }
}

TEST_F(FriendScene, TheMineGuyPaysOnEveryFifthTapAndCountsNoneWhileNotHired) {
    hireOnly(friendtype::mine_guy, 0);
    tapField(3);
    EXPECT_EQ(pal(friendtype::mine_guy).GetTapCount(), 0) << "taps while not hired are not counted";
    for (int level : {1, 5}) {
        hireOnly(friendtype::mine_guy, level);
        tapField(4);
        EXPECT_TRUE(gainsOver(3.f).empty()) << "four taps pay nothing";
        tapField(1);
        // No gold box owned: the income counts as 1.
        EXPECT_EQ(gainsOver(3.f),
                  (std::vector<BigInteger>{Friend::GetBonusValue(friendtype::mine_guy, level)}))
            << "level " << level;
        EXPECT_EQ(pal(friendtype::mine_guy).GetTapCount(), 0);
    }
}

TEST_F(FriendScene, TheRichGuyDropsCoinsEveryThreeSecondsWorthTheIncomeTimesTheBonus) {
    for (int level : {1, 3, 5}) {
        hireOnly(friendtype::rich_guy, level);
        // With no gold box the income counts as 1, so each gain equals the bare bonus.
        const BigInteger each = Friend::GetBonusValue(friendtype::rich_guy, level);
        seconds(2.5f);  // the coins of the level before land
        gains_.clear();
        // Nine seconds hold up to three drops, but the last may still be in flight at the end, so
        // two or three gains are right.
        seconds(9.f);
        EXPECT_GE(gains_.size(), 2u) << "level " << level;
        EXPECT_LE(gains_.size(), 3u) << "level " << level;
        for (const BigInteger& g : gains_) EXPECT_EQ(g, each) << "level " << level;
    }
    // Box 0 at level 5 earns 13 a second: at level 5 he drops 13 × 20.
    std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
    // Done only after the loop, because a real income would change the gains expected there.
    levels[0] = 5;
    GoldBoxManager::getInstance()->LoadSavedData(levels, std::vector<float>(31, 1000.f));
    // The product is 260. This asks for the amount directly, without waiting for a drop.
    EXPECT_EQ(pal(friendtype::rich_guy).getCurrentCoinGain(), 13 * 20);
}

TEST_F(FriendScene, FriendsNotHiredDoNothing) {
    for (int i = 0; i < kFriendCount; ++i) game_->getFriend(i)->SetLevel(0);
    // The food is up in the air, so that the air guy would have a target if he were hired.
    Food& food = target(true);
    const BigInteger before = food.GetHp();
    gains_.clear();
    // Ten taps would pay twice if the mine guy were hired, and the 5 s after them leave room for
    // several arrows and a drop of coins.
    tapField(10);
    seconds(5.f);
    EXPECT_TRUE(hits_.empty());
    EXPECT_EQ(food.GetHp(), before);
    EXPECT_TRUE(gains_.empty());
}

}  // namespace
