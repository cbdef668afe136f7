// SPDX-License-Identifier: MIT
// Flavour texts: each occasion's gap, the rows' day limits and chances, the labels and the menu
// arrows as they show and go, and the language they need.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../battle/RunningGame.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "world/DripManager.h"

namespace {

// The texts and arrows are direct children of the manager, so these tests count its children to
// see what is on screen.
class DripTest : public RunningGame {
  protected:
    /// The game in Korean, the one language the texts show in, on `day` and `stage`.
    GameScene* launchInKorean(int day, int stage) {
        // Stored before the launch so that the game comes up in this language from its first
        // frame.
        eng::SettingsStore::shared().setInt(TextManager::kLanguageKey, lang_korean);
        return launchOn(day, stage);
    }

    static DripManager& drips() { return *DripManager::getInstance(); }

    std::vector<eng::Label*> labels() const {
        std::vector<eng::Label*> out;
        for (const auto& child : drips().getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label);
        return out;
    }
    // Whatever is not a label is taken to be an arrow. A new kind of child under the manager would
    // be counted here too.
    std::size_t arrows() const { return drips().getChildrenCount() - labels().size(); }
};

TEST_F(DripTest, TheManagerSitsBetweenTheCloudsAndTheGround) {
    launchInKorean(2, 2);
    EXPECT_EQ(drips().getParent(), game_);
    EXPECT_EQ(drips().getLocalZOrder(), DripManager::kZOrder);
    EXPECT_FALSE(drips().GetRows(static_cast<int>(Drip::drip_boss)).empty()) << "the table is read";
    // kNeverShown is what an occasion reports until its first showing, and that sets it apart from
    // 0, which means shown just now.
    for (int occasion = 0; occasion < DripManager::kOccasionCount; ++occasion)
        EXPECT_EQ(drips().GetSecondsSinceShown(static_cast<Drip>(occasion)),
                  DripManager::kNeverShown);
}

TEST_F(DripTest, InEnglishNoTextAndNoArrowEverShows) {
    eng::SettingsStore::shared().setInt(TextManager::kLanguageKey, lang_english);
    launchOn(2, 1);
    // Asks for every occasion outright, so nothing depends on the day or on waiting. The language
    // check has to come before the gap is spent.
    for (int occasion = 0; occasion < DripManager::kOccasionCount; ++occasion)
        drips().display(static_cast<Drip>(occasion));
    EXPECT_EQ(drips().getChildrenCount(), 0u);
    EXPECT_EQ(drips().GetSecondsSinceShown(Drip::drip_boss), DripManager::kNeverShown)
        << "no gap spent either";
}

TEST_F(DripTest, EachOccasionWaitsItsGap) {
    launchInKorean(20, 2);
    struct Case {
        Drip occasion;
        float apart;
        bool again;
    };
    // The pairs close in on each gap from both sides: a fast tap is refused 3.9 s after the last
    // one and allowed after 4.1 s. Occasions listed with 0 s have no gap and may repeat at once.
    const Case cases[] = {
        {Drip::drip_boss, 10.f, false},        {Drip::drip_boss, 13.f, true},
        {Drip::drip_tap_fast, 3.9f, false},    {Drip::drip_tap_fast, 4.1f, true},
        {Drip::drip_dash_fast, 2.9f, false},   {Drip::drip_dash_fast, 3.1f, true},
        {Drip::drip_idle, 29.f, false},        {Drip::drip_idle, 31.f, true},
        {Drip::drip_dog, 11.f, false},         {Drip::drip_snow, 12.5f, true},
        {Drip::drip_menu_rental, 11.f, false}, {Drip::drip_menu_upgrade, 0.f, true},
        {Drip::drip_new_day, 0.f, true},       {Drip::drip_stage3, 0.f, true},
        {Drip::drip_extra, 0.f, true},
    };
    for (const Case& c : cases) {
        // Init clears the times of earlier cases, so the first question of every case is answered
        // with yes.
        drips().Init(game_);
        // This call is more than a question: a yes also starts the gap that the second call is
        // measured against.
        EXPECT_TRUE(drips().okToDisplayType(c.occasion)) << static_cast<int>(c.occasion);
        drips().Update(c.apart);
        EXPECT_EQ(drips().okToDisplayType(c.occasion), c.again)
            << static_cast<int>(c.occasion) << " after " << c.apart << " s";
    }
    // A refused check does not start the gap again.
    drips().Init(game_);
    drips().okToDisplayType(Drip::drip_boss);
    drips().Update(10.f);
    drips().okToDisplayType(Drip::drip_boss);
    drips().Update(2.5f);
    // 10 + 2.5 = 12.5 s have passed since the accepted check. Had the refusal at 10 s restarted
    // the gap, only 2.5 s would count and the answer would be no.
    EXPECT_TRUE(drips().okToDisplayType(Drip::drip_boss));
}

TEST_F(DripTest, RowsShowOnlyWithinTheirDays) {
    struct Case {
        int dayMin, dayMax, day;
        bool shown;
    };
    // Both limits belong to the range: 31 to 100 still shows on day 100 but not on 101. A limit of
    // 0 or -1 leaves that side open, so 10 with 0 means from day 10 on.
    const Case cases[] = {
        {10, 0, 9, false},    {10, 0, 10, true},     {10, 0, 299, true},  {0, 5, 1, true},
        {0, 5, 5, true},      {0, 5, 6, false},      {-1, -1, 150, true}, {31, 100, 30, false},
        {31, 100, 100, true}, {31, 100, 101, false},
    };
    for (const Case& c : cases) {
        launchInKorean(c.day, 2);
        EXPECT_EQ(drips().okToDisplayData(Drip::drip_boss, {c.dayMin, c.dayMax, "x"}), c.shown)
            << c.dayMin << ".." << c.dayMax << " on day " << c.day;
        // Each case needs a game on its own day, so the old one is closed before the next launch.
        quit();
    }
}

TEST_F(DripTest, SomeOccasionsShowEachRowOnlyByChance) {
    launchInKorean(20, 2);
    // A fixed seed gives the same draws on every run, so the measured shares cannot pass one time
    // and fail the next.
    vuxutil::Random::seedWith(5);
    struct Case {
        Drip occasion;
        double share;
    };
    const Case cases[] = {{Drip::drip_tap_fast, 0.10},
                          {Drip::drip_dash_fast, 0.25},
                          {Drip::drip_reward, 0.60},
                          {Drip::drip_boss, 1.0}};
    // With 4000 draws a share of 0.60 has a standard deviation of about 0.008, so the tolerance of
    // 0.03 is nearly four times that.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        int shown = 0;
        for (int i = 0; i < kDraws; ++i) shown += drips().okToDisplayData(c.occasion, {0, 0, "x"});
        EXPECT_NEAR(static_cast<double>(shown) / kDraws, c.share, 0.03)
            << static_cast<int>(c.occasion);
    }
}

// Starts one stage early, so the texts come from the real step to stage 10 and not from a direct
// call to display.
TEST_F(DripTest, TheBossAndTheGoldBoxHintOfDayThreeShowTogetherWithTheArrow) {
    launchInKorean(3, 9);
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayLevel(), 10);
    // The expected texts are the table rows that pass the manager's own day check, so the test
    // still holds when the wording of the table changes. Comparing sets leaves the order out.
    std::set<std::string> expected;
    for (Drip occasion : {Drip::drip_boss, Drip::drip_menu_goldbox})
        for (const dripdata& row : drips().GetRows(static_cast<int>(occasion)))
            if (drips().okToDisplayData(occasion, row)) expected.insert(row.text);
    std::set<std::string> shown;
    for (const eng::Label* label : labels()) shown.insert(label->getString());
    EXPECT_EQ(shown, expected);
    EXPECT_GE(expected.size(), 2u);
    ASSERT_EQ(arrows(), 1u) << "the gold box hint points at its button";

    const eng::Vec2 button = game_->GetMenuButtonPosition(2);
    const eng::Node* arrow = nullptr;
    // The count above has shown that there is exactly one arrow, so the one child that is not a
    // label is the arrow.
    for (const auto& child : drips().getChildren())
        if (!dynamic_cast<eng::Label*>(child.get())) arrow = child.get();
    EXPECT_EQ(arrow->getPosition(), button + eng::Vec2(0.f, -170.f));
    EXPECT_EQ(arrow->getRotation(), 270.f);
    EXPECT_EQ(arrow->getColor(), (eng::Color3B{230, 0, 0}));
    for (const eng::Label* label : labels()) {
        // The hint is recognised by its green colour; the boss texts are skipped because they have
        // other places and sizes.
        if (label->getColor() != eng::Color3B{0, 230, 0}) continue;
        EXPECT_EQ(label->getPosition(), button + eng::Vec2(0.f, -255.f)) << "the hint's place";
        EXPECT_EQ(label->getFontSize(), 30.f);
    }

    // The hint hops five times in its 10 s and fades; the arrow bobs eight times and fades.
    play(0.3f);
    EXPECT_EQ(arrows(), 1u);
    // Together with the 0.3 s before, 11.4 s have passed. The arrow is gone by then, and the hint
    // gets another 0.3 s before it is looked for.
    play(11.1f, 0.05f);
    EXPECT_EQ(arrows(), 0u);
    play(0.3f, 0.05f);
    for (const eng::Label* label : labels())
        EXPECT_NE(label->getColor(), (eng::Color3B{0, 230, 0})) << "the hint is gone";
    play(15.f, 0.05f);
    EXPECT_TRUE(labels().empty()) << "every boss text has come and gone";
}

TEST_F(DripTest, LabelsOfEachOccasion) {
    launchInKorean(20, 2);
    const eng::Vec2 hero = game_->getDaddy()->getPosition();
    const float w = game_->getVisibleWidth(), h = game_->getVisibleHeight();
    for (int occasion = 0; occasion < DripManager::kOccasionCount; ++occasion) {
        const Drip d = static_cast<Drip>(occasion);
        eng::Ref<eng::Label> label = drips().getLabel(d, "텍스트");
        EXPECT_EQ(label->getOpacity(), 0) << occasion;
        EXPECT_EQ(label->getFont(), TextManager::getInstance()->GetCurrentFont());
        const bool leftAnchored =
            d == Drip::drip_extra || d == Drip::drip_menu_upgrade || d == Drip::drip_menu_rental;
        EXPECT_EQ(label->getAnchorPoint().x, leftAnchored ? 0.f : 0.5f) << occasion;
        const float size = label->getFontSize();
        const eng::Vec2 at = label->getPosition();
        const eng::Color3B colour = label->getColor();
        switch (d) {
            case Drip::drip_stage3:
                EXPECT_EQ(size, 29.f);
                EXPECT_EQ(at, hero + eng::Vec2(0.f, 30.f));
                EXPECT_EQ(colour, (eng::Color3B{0, 230, 0}));
                break;
            case Drip::drip_extra:
                EXPECT_EQ(size, 28.f);
                EXPECT_EQ(colour, (eng::Color3B{255, 140, 60}));
                break;
            case Drip::drip_menu_upgrade:
                EXPECT_EQ(at, game_->GetMenuButtonPosition(0) + eng::Vec2(-30.f, -255.f));
                break;
            case Drip::drip_menu_rental:
                EXPECT_EQ(at, game_->GetMenuButtonPosition(1) + eng::Vec2(-50.f, -255.f));
                break;
            case Drip::drip_menu_goldbox:
                EXPECT_EQ(size, 30.f);
                break;
            default:
                EXPECT_GE(size, 25.f) << occasion;
                EXPECT_LE(size, 35.f) << occasion;
                EXPECT_GE(at.x, 0.f);
                EXPECT_LT(at.x, w);
                EXPECT_GE(at.y, 0.35f * h);
                EXPECT_LT(at.y, 0.85f * h);
                break;
        }
    }
}

// Going from stage 2 to stage 3 brings the text out. It has climbed 160 units and is fully visible
// after 3.2 s, and it is gone by 8.7 s.
TEST_F(DripTest, TheStageThreeTextRisesFromAboveTheHero) {
    launchInKorean(20, 2);
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayLevel(), 3);
    ASSERT_FALSE(labels().empty());
    const eng::Label* text = labels().front();
    const float start = text->getPositionY();
    play(3.2f, 0.05f);
    EXPECT_NEAR(text->getPositionY(), start + 160.f, 0.01f);
    EXPECT_EQ(text->getOpacity(), 255);
    play(5.5f, 0.05f);
    EXPECT_TRUE(labels().empty());
}

TEST_F(DripTest, WithoutTheTableTheHintsStillSpendTheirGapAndPointTheirArrows) {
    launchInKorean(5, 2);
    // With no folders to search, reading the table finds no file and leaves no rows. The folders
    // are put back straight afterwards, because other assets are looked up through them too.
    eng::FileUtils::instance().clearSearchFolders();
    drips().readCsvFile();
    AppShell::addSearchFolders();
    EXPECT_TRUE(drips().GetRows(static_cast<int>(Drip::drip_menu_rental)).empty());
    drips().display(Drip::drip_menu_rental);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(arrows(), 1u);
    EXPECT_EQ(drips().GetSecondsSinceShown(Drip::drip_menu_rental), 0.f);
    // The boss occasion has neither a row nor an arrow now, so it only spends its gap, and the one
    // child left is the rental arrow.
    drips().display(Drip::drip_boss);
    EXPECT_EQ(drips().GetSecondsSinceShown(Drip::drip_boss), 0.f);
    EXPECT_EQ(drips().getChildrenCount(), 1u);
}

TEST_F(DripTest, AnIdlePlayerHearsFromTheGameEveryThreeMinutes) {
    launchInKorean(20, 2);
    // Just past 180 s the first idle text has come, under a second ago.
    play(180.5f, 0.25f);
    EXPECT_LT(drips().GetSecondsSinceShown(Drip::drip_idle), 1.f);
    EXPECT_FALSE(labels().empty());
    // 359.5 s in total, just short of the second round, so the time since the first text is still
    // growing. The 2 s that follow cross 360 s and set it back.
    play(179.f, 0.25f);
    EXPECT_GT(drips().GetSecondsSinceShown(Drip::drip_idle), 178.f);
    play(2.f, 0.25f);
    EXPECT_LT(drips().GetSecondsSinceShown(Drip::drip_idle), 2.f);
}

}  // namespace
