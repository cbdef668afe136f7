// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "HudFixture.h"
#include "battle/Daddy.h"
#include "core/TextManager.h"
#include "core/TimeText.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "platform/Adverts.h"
#include "state/DataManager.h"
#include "ui/RectButton.h"

namespace {

// The cast gives null both when no child carries the tag and when the child is not a label. Assert
// on the result first where the label's presence is itself in question, as most callers here
// dereference it directly.
eng::Label* labelOf(const RectButton& button, int tag) {
    return dynamic_cast<eng::Label*>(button.getChildByTag(tag));
}

class RectButtonTest : public HudFixture {
  protected:
    /// A button of `type` at (500, 500) in the running scene.
    RectButton* addButton(buttontype type = buttontype::btn_plain) {
        RectButton* button = RectButton::create(type, 100, 100, 100);
        // Tests aim their touches at (500, 500), so moving this position means changing their
        // coordinates too.
        button->setPosition(500.f, 500.f);
        scene_->addChild(button);
        return button;
    }

    void SetUp() override {
        HudFixture::SetUp();
        // A fatal assertion in SetUp makes gtest skip the test body, so no test runs without a
        // started game.
        ASSERT_TRUE(startRunningGame());
    }
};

TEST_F(RectButtonTest, CheckTapHoldsInsideTheCircleAndTheBandAndNotPastTheirEdges) {
    RectButton* wide = addButton();
    wide->SetSize(600.f, 100.f);
    // The limits come from the edge sprite's real bounding box rather than the requested 600 by
    // 100, so they hold whatever margin the edge adds. The 10 added below is how far past the edge
    // a touch still counts.
    const eng::Rect box = wide->getEdge()->getBoundingBox();
    const float reach = box.size.width / 2.f + 10.f;  // distance from the centre
    const float band = box.size.height / 2.f + 10.f;  // above and below the centre
    // Probes sit slightly to either side of each limit, so float rounding at the exact boundary
    // cannot decide the result.
    constexpr float e = 0.05f;
    struct Case {
        float dx, dy;
        bool on;
    };
    const Case cases[] = {
        {0, 0, true},
        {reach - e, 0, true},
        {reach + e, 0, false},
        {-(reach - e), 0, true},
        {-(reach + e), 0, false},
        {0, band - e, true},
        {0, band + e, false},
        {0, -(band - e), true},
        {0, -(band + e), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wide->CheckTap({500.f + c.dx, 500.f + c.dy}), c.on) << c.dx << ", " << c.dy;

    // The distance test is a circle: on a tall button a point inside the rectangle but out to
    // the side of the circle is off.
    RectButton* tall = addButton();
    tall->SetSize(100.f, 600.f);
    const eng::Rect tallBox = tall->getEdge()->getBoundingBox();
    // Straight up by half the width is inside the circle, whose radius is half the width plus 10.
    // The next point is inside the rectangle but off: for an edge of exactly 100 by 600 it lies 49
    // across and 200 up, about 206 from the centre against a radius of 60.
    EXPECT_TRUE(tall->CheckTap({500.f, 500.f + tallBox.size.width / 2.f}));
    EXPECT_FALSE(tall->CheckTap(
        {500.f + tallBox.size.width / 2.f - 1.f, 500.f + tallBox.size.height / 3.f}));
}

TEST_F(RectButtonTest, APressThatSlidesOffEndsWithoutATapAndDoesNotPressAgain) {
    RectButton* button = addButton();
    button->SetSize(100.f);
    auto touch = eng::make<eng::Touch>(0, eng::Vec2(500, 500));
    EXPECT_TRUE(button->CheckTapBegin(*touch, {}));
    EXPECT_TRUE(button->isPressed());
    touch->moveTo({505, 505});
    // CheckTapMove returns true only for the move that ends the press. Staying on the button gives
    // false, and so does any move once the press is over, which is why the return to the centre
    // below gives false as well.
    EXPECT_FALSE(button->CheckTapMove(*touch, {})) << "still on the button";
    touch->moveTo({900, 900});
    EXPECT_TRUE(button->CheckTapMove(*touch, {})) << "slid off: the press ends";
    EXPECT_FALSE(button->isPressed());
    touch->moveTo({500, 500});
    EXPECT_FALSE(button->CheckTapMove(*touch, {}));
    EXPECT_FALSE(button->isPressed()) << "sliding back does not press again";
    touch->moveTo({501, 501});
    EXPECT_FALSE(button->CheckTapEnd(*touch, {})) << "no tap";

    // A touch that stays on is a confirmed tap, and the offset moves the touch into place.
    auto tap = eng::make<eng::Touch>(1, eng::Vec2(400, 300));
    // The offset is added to the touch: (400, 300) plus (100, 200) lands on the centre (500, 500),
    // and the later move lands on (502, 501). Without the offset the touch would be well off the
    // button.
    EXPECT_TRUE(button->CheckTapBegin(*tap, {100, 200}));
    tap->moveTo({402, 301});
    EXPECT_TRUE(button->CheckTapEnd(*tap, {100, 200}));
    EXPECT_FALSE(button->isPressed());
}

TEST_F(RectButtonTest, AHeldButtonLooksPressedUntilReleasedOrSlidOff) {
    const eng::Texture* raised = eng::TextureCache::instance().get("frame_button.png");
    const eng::Texture* sunken = eng::TextureCache::instance().get("frame_button_pressed.png");
    ASSERT_TRUE(raised && sunken);
    RectButton* button = addButton();
    button->SetSize(300.f, 120.f);
    button->SetTitle("Go", eng::Color3B::white());
    eng::Node* title = button->getChildByTag(RectButton::kTitleTag);
    ASSERT_TRUE(title);
    eng::NineSlice* frame = button->getFrame();
    ASSERT_TRUE(frame);
    // The rim covers exactly the tap area, whatever its size.
    const eng::Rect box = button->getEdge()->getBoundingBox();
    EXPECT_FLOAT_EQ(frame->getContentSize().width, box.size.width);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, box.size.height);
    EXPECT_EQ(frame->getTexture(), raised);

    struct Case {
        const char* name;
        eng::Vec2 liftedAt;
        bool slides;  // off the button before lifting: a cancelled press
    };
    for (const Case& c :
         {Case{"released on it", {502, 501}, false}, Case{"slid off", {900, 900}, true}}) {
        SCOPED_TRACE(c.name);
        auto touch = eng::make<eng::Touch>(0, eng::Vec2(500, 500));
        ASSERT_TRUE(button->CheckTapBegin(*touch, {}));
        advance(0.05f);  // the face's darkening runs
        EXPECT_EQ(frame->getTexture(), sunken);
        EXPECT_LT(button->getBackground()->getColor().r, 100) << "a darker face";
        EXPECT_LT(title->getPositionY(), 0.f) << "the caption sinks";
        touch->moveTo(c.liftedAt);
        if (c.slides)
            EXPECT_TRUE(button->CheckTapMove(*touch, {}));
        else
            EXPECT_TRUE(button->CheckTapEnd(*touch, {}));
        advance(0.05f);
        EXPECT_EQ(frame->getTexture(), raised);
        EXPECT_EQ(button->getBackground()->getColor(), (eng::Color3B{100, 100, 100}));
        EXPECT_EQ(title->getPositionY(), 0.f);
    }

    // A row that cannot be paid does not look pressed.
    ASSERT_TRUE(DataManager::getInstance()->UseCoin(DataManager::getInstance()->GetCoin()));
    button->SetPurchaseValue(paytype::pay_coin, 1000);
    button->CheckCanAfford();
    button->PressBegin();
    EXPECT_EQ(frame->getTexture(), raised);
    button->PressEnd(true);
}

TEST_F(RectButtonTest, AGoldBoxBarNeverPresses) {
    RectButton* bar = RectButton::createGoldBoxProgress(3, 400.f, 40.f);
    bar->setPosition(500.f, 500.f);
    scene_->addChild(bar);
    EXPECT_EQ(bar->getTag(), RectButton::kGoldBoxBarTag);
    auto touch = eng::make<eng::Touch>(0, eng::Vec2(500, 500));
    EXPECT_TRUE(bar->CheckTap({500, 500})) << "the touch is on it";
    EXPECT_FALSE(bar->CheckTapBegin(*touch, {}));
    EXPECT_FALSE(bar->isPressed());
    // PressBegin skips the hit test that CheckTapBegin makes, so this shows that the bar's refusal
    // does not rest on CheckTapBegin alone.
    bar->PressBegin();  // even forced, move and end ignore it
    EXPECT_FALSE(bar->CheckTapEnd(*touch, {}));
}

TEST_F(RectButtonTest, PressAndTapFlashOnlyWhenPressable) {
    RectButton* button = addButton();
    button->SetSize(100.f);
    const std::size_t before = scene_->getChildrenCount();
    button->PressBegin();
    button->PressEnd(false);
    EXPECT_EQ(scene_->getChildrenCount(), before + 2) << "a flash on press and one on the tap";
    advance(0.6f);
    EXPECT_EQ(scene_->getChildrenCount(), before) << "the flashes remove themselves";

    ASSERT_TRUE(DataManager::getInstance()->UseCoin(DataManager::getInstance()->GetCoin()));
    button->SetPurchaseValue(paytype::pay_coin, 1000);
    button->CheckCanAfford();
    ASSERT_FALSE(button->isPressable());
    button->PressBegin();
    button->PressEnd(false);
    EXPECT_EQ(scene_->getChildrenCount(), before) << "no feedback on a row that cannot be paid";
}

TEST_F(RectButtonTest, AHeroRowAtItsMaximumShowsDashesAndTheDarkCover) {
    saved().setInt("vux_DaddyCriChanceData", 15);  // critical chance stops at level 15
    startRunningGame();
    DataManager::getInstance()->AddCoin(BigInteger(1000000));
    RectButton* row = addButton(buttontype::btn_daddy);
    row->setIndex(static_cast<int>(daddy_button_type::cri_chance));
    row->SetSize(800.f, 150.f);
    ASSERT_TRUE(row->isMaxLevelReached());
    row->SetPurchaseValue(paytype::pay_coin, 10);
    EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getString(), "--");
    row->CheckCanAfford();
    EXPECT_FALSE(row->isAffordable());
    advance(1.f);
    const eng::Node* bar = row->getChildByTag(RectButton::kPriceBarTag);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 150.f) << "the bar covers the whole row";
    EXPECT_EQ(bar->getOpacity(), 210);
    EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getOpacity(), 200)
        << "dimmed, but the price still reads";
}

TEST_F(RectButtonTest, AnAffordableRowShrinksTheBarToAStripUnderThePrice) {
    DataManager::getInstance()->AddCoin(BigInteger(5000));
    RectButton* row = addButton(buttontype::btn_daddy);
    row->setIndex(static_cast<int>(daddy_button_type::basic_damage));
    row->SetSize(800.f, 150.f);
    row->SetPurchaseValue(paytype::pay_coin, 1234);
    EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getString(), "1.234A");
    row->CheckCanAfford();
    EXPECT_TRUE(row->isAffordable());
    advance(1.f);
    const eng::Node* bar = row->getChildByTag(RectButton::kPriceBarTag);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 150.f * 0.225f);
    EXPECT_EQ(bar->getOpacity(), 195);
    EXPECT_EQ(row->getChildByTag(RectButton::kPayIconTag)->getColor(), eng::Color3B::white());

    // The coins spent: the row darkens, and is new again once they are back.
    ASSERT_TRUE(DataManager::getInstance()->UseCoin(BigInteger(5000)));
    row->CheckCanAfford();
    EXPECT_FALSE(row->isAffordable());
    EXPECT_FALSE(row->IsNewItem());
    DataManager::getInstance()->AddCoin(BigInteger(1234));
    EXPECT_TRUE(row->IsNewItem());
    row->ShowNewText();
    row->ShowNewText();  // one mark at a time
    int marks = 0;
    for (const auto& child : row->getChildren())
        marks += child->getTag() == RectButton::kNewTextTag;
    EXPECT_EQ(marks, 1);
    advance(3.5f);
    EXPECT_FALSE(row->getChildByTag(RectButton::kNewTextTag)) << "the mark goes away";
}

TEST_F(RectButtonTest, AVideoRowIsAlwaysAffordableAndWithoutAdvertsFreeWithNoVideoIcon) {
    ASSERT_TRUE(DataManager::getInstance()->UseCoin(DataManager::getInstance()->GetCoin()));
    RectButton* row = addButton(buttontype::btn_cube);
    row->SetPurchaseValue(paytype::pay_video, BigInteger(1000000));
    row->CheckCanAfford();
    EXPECT_TRUE(row->isAffordable());
    const bool ads = adverts::available();
    EXPECT_EQ(
        labelOf(*row, RectButton::kPriceTextTag)->getString(),
        TextManager::getInstance()->GetString("generic", "generic", ads ? "Watch Ad" : "Free"));
    row->RefreshDisplayInfo();
    if (!ads) {
        EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getString(), "Free");
    }
    auto* icon = dynamic_cast<eng::Sprite*>(row->getChildByTag(RectButton::kPayIconTag));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->getTexture()) << "icon_video.png is among the assets";
    EXPECT_EQ(icon->isVisible(), ads) << "the video icon shows only where a video plays";
}

TEST_F(RectButtonTest, TheRebirthRowIsAffordableFromDay101) {
    // Day 100 is just short of the price of 101, day 101 meets it exactly and day 150 is past it.
    // The day is read from the settings, so each pass saves it, restarts the game and only then
    // builds its row.
    for (int day : {100, 101, 150}) {
        saved().setInt("vux_DayNumberData", day);
        startRunningGame();
        RectButton* row = addButton(buttontype::btn_daddy);
        row->setIndex(static_cast<int>(daddy_button_type::rebirth));
        row->SetPurchaseValue(paytype::pay_day, 101);
        EXPECT_FALSE(row->getChildByTag(RectButton::kPayIconTag)->isVisible());
        row->CheckCanAfford();
        EXPECT_EQ(row->isAffordable(), day >= 101) << "day " << day;
        row->RefreshDisplayInfo();
        EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getString(), "Rebirth");
        EXPECT_EQ(labelOf(*row, RectButton::kPriceTextTag)->getFont(),
                  TextManager::getInstance()->GetCurrentFont());
    }
}

TEST(TimerText, CountdownsReadOnceAtEveryLength) {
    const std::pair<float, const char*> cases[] = {
        {3.f, "3.0 s"},      {2.96f, "2.9 s"},     {59.99f, "59.9 s"},    {0.f, "0.0 s"},
        {60.f, "1:00"},      {65.5f, "1:05"},      {3599.f, "59:59"},     {3600.f, "1:00:00"},
        {3950.f, "1:05:50"}, {3725.9f, "1:02:05"}, {90000.f, "25:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text) << seconds;
    EXPECT_EQ(BuffTimerText(65.f, false), "1:05");
    EXPECT_EQ(BuffTimerText(1.f, true), "\u221e");
}

TEST(TimerText, PeriodsInTheirLargestWholeUnit) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 s"},      {3, "3 s"},       {60, "60 s"},  {90, "90 s"},   {120, "2 min"},
        {600, "10 min"}, {5400, "90 min"}, {7200, "2 h"}, {150, "150 s"}, {-4, "0 s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PeriodText(seconds), text) << seconds;
}

TEST(TimerText, ATimeNoCountdownCanHoldShowsAtTheEdgeOfTheRange) {
    // A damaged save's buff of 1e37 seconds (found by the saved-blobs fuzzer) once went through
    // an undefined float-to-int conversion on its way to the icon.
    EXPECT_EQ(BuffTimerText(1.06338e37f, false), "596523:14:07");
    EXPECT_EQ(BuffTimerText(std::numeric_limits<float>::infinity(), false), "596523:14:07");
    EXPECT_EQ(BuffTimerText(std::numeric_limits<float>::quiet_NaN(), false), "0.0 s");
    EXPECT_EQ(BuffTimerText(-5.f, false), "0.0 s");
    EXPECT_EQ(CountdownText(-0.5f), "0.0 s");
}

TEST_F(RectButtonTest, BuffIconsShowTheirBuffsTimeLeft) {
    Daddy* hero = scene_->getDaddy();
    ASSERT_TRUE(hero);
    hero->AddBuff({static_cast<std::int32_t>(bufftype::present_damage), -1, 3725.5f});
    hero->AddBuff({static_cast<std::int32_t>(bufftype::rebirth_buff), -1, 1.f});
    struct Case {
        int slot;
        const char* text;
    };
    for (const Case c : {Case{0, "1:02:05"}, Case{1, "\u221e"}, Case{7, "0.0 s"}}) {
        RectButton* icon = addButton(buttontype::btn_buff);
        icon->setIndex(c.slot);
        icon->RefreshBuffText();
        EXPECT_EQ(labelOf(*icon, RectButton::kBuffTimeTag)->getString(), c.text) << c.slot;
    }
}

TEST_F(RectButtonTest, TheGoldBoxBarShowsTimeAndFill) {
    RectButton* bar = RectButton::createGoldBoxProgress(0, 400.f, 40.f);
    scene_->addChild(bar);
    bar->ShowGoldBoxProgress(65.5f, 3, 0.25f);
    EXPECT_EQ(labelOf(*bar, RectButton::kGoldBoxTimerTag)->getString(), "1:05");
    EXPECT_FLOAT_EQ(bar->getBackground()->getScaleX(), 300.f);
    EXPECT_EQ(bar->getBackground()->getOpacity(), static_cast<int>(0.75f * 255.f + 10.f));

    const std::size_t children = bar->getChildrenCount();
    bar->ShowGoldBoxProgress(10.f, 3, 0.05f);  // nearly full: no flash yet
    bar->ShowGoldBoxProgress(10.f, 3, 0.95f);  // paid out and started again: a flash
    EXPECT_EQ(bar->getChildrenCount(), children + 1);
    advance(0.5f);
    EXPECT_EQ(bar->getChildrenCount(), children);

    // Each frame the bar reads its box: a box not bought yet shows an empty bar and its full
    // cycle.
    bar->setIndex(2);
    bar->getBackground()->setScaleX(100.f);
    bar->Update(1.f / 60.f);
    EXPECT_EQ(labelOf(*bar, RectButton::kGoldBoxTimerTag)->getString(),
              CountdownText(GoldBoxManager::getInstance()->GetMaxTime(2)));
    EXPECT_EQ(bar->getBackground()->getScaleX(), 0.f);

    bar->ShowGoldBoxProgress(10.f, 0, 0.5f);  // a box not bought yet
    EXPECT_EQ(bar->getBackground()->getScaleX(), 0.f);
    EXPECT_EQ(bar->getBackground()->getOpacity(), 0);
}

TEST_F(RectButtonTest, AGoldBoxRowAtLevel500IsComplete) {
    RectButton* row = addButton(buttontype::btn_goldbox);
    row->setIndex(4);
    EXPECT_FALSE(row->isMaxLevelReached());
    std::vector<int> levels(GoldBoxManager::kBoxCount, 1);
    levels[4] = 500;
    GoldBoxManager::getInstance()->LoadSavedData(levels, {});
    EXPECT_TRUE(row->isMaxLevelReached());
    // An index of -1 must be answered without being used to look up a level.
    row->setIndex(-1);
    EXPECT_FALSE(row->isMaxLevelReached()) << "a row that stands for no box";
    // The manager is shared through getInstance and not owned by the fixture, so box 4 is not left
    // at level 500.
    GoldBoxManager::getInstance()->LoadSavedData(std::vector<int>(GoldBoxManager::kBoxCount, 0),
                                                 {});
}

TEST_F(RectButtonTest, AGoldBoxRowShowsItsLevelAndPayoutsDimmedButReadableUntilOwned) {
    RectButton* row = addButton(buttontype::btn_goldbox);
    row->setIndex(0);
    // The menu adds the two texts; the row fills them.
    for (int tag : {RectButton::kGoldBoxLevelTag, RectButton::kGoldBoxRewardTag})
        row->addChild(eng::Label::create("", "dohyun.ttf", 20.f), 151, tag);
    struct Case {
        int level;
        const char* levelText;
        const char* rewardText;
        int opacity;
    };
    for (const Case c : {Case{0, "Coin Jar Lv 0", "Pays 5 every 1 s once bought", 180},
                         Case{3, "Coin Jar Lv 3", "Pays 15 every 1 s (next: 20)", 220}}) {
        std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
        levels[0] = c.level;
        GoldBoxManager::getInstance()->LoadSavedData(levels, {});
        row->RefreshDisplayInfo();
        const eng::Label* level = labelOf(*row, RectButton::kGoldBoxLevelTag);
        const eng::Label* reward = labelOf(*row, RectButton::kGoldBoxRewardTag);
        EXPECT_EQ(level->getString(), c.levelText);
        EXPECT_EQ(reward->getString(), c.rewardText);
        EXPECT_EQ(level->getOpacity(), c.opacity);
        EXPECT_EQ(reward->getOpacity(), c.opacity);
        EXPECT_EQ(level->getFont(), TextManager::getInstance()->GetCurrentFont());
    }
}

TEST_F(RectButtonTest, TheGoldBoxBarFillsAsItsBoxCountsDown) {
    RectButton* bar = RectButton::createGoldBoxProgress(1, 400.f, 40.f);
    scene_->addChild(bar);
    std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
    levels[1] = 1;
    std::vector<float> times(GoldBoxManager::kBoxCount, 1.f);
    times[1] = 0.75f;  // a quarter of box 1's 3 s left
    GoldBoxManager::getInstance()->LoadSavedData(levels, times);
    ASSERT_FLOAT_EQ(GoldBoxManager::getInstance()->GetPercent(1), 0.25f);
    bar->Update(1.f / 60.f);
    EXPECT_FLOAT_EQ(bar->getBackground()->getScaleX(), 300.f);
    EXPECT_EQ(labelOf(*bar, RectButton::kGoldBoxTimerTag)->getString(), "0.7 s");
}

TEST_F(RectButtonTest, ColoursOpacityAndMuting) {
    RectButton* button = addButton();
    button->SetBgColor(255, 200, 10);
    EXPECT_EQ(button->getEdgeColor(), (eng::Color3B{255, 255, 80}));
    EXPECT_EQ(button->getBgColor(), (eng::Color3B{255, 200, 10}));
    advance(0.1f);
    EXPECT_EQ(button->getEdge()->getColor(), (eng::Color3B{255, 255, 80}));
    EXPECT_EQ(button->getBackground()->getColor(), (eng::Color3B{255, 200, 10}));

    button->SetBgOpacity(10);
    EXPECT_EQ(button->getEdge()->getOpacity(), 0);
    EXPECT_EQ(button->getBackground()->getOpacity(), 10);

    button->SetTitle("Music", eng::Color3B::white());
    button->SetSprite("option_music.png", 10.f, {0, 10});
    button->DisableBtn(true);
    EXPECT_TRUE(button->isDisabled());
    EXPECT_FALSE(button->isPressable());
    EXPECT_EQ(button->getChildByTag(RectButton::kTitleTag)->getOpacity(), 170)
        << "dim but readable";
    EXPECT_EQ(button->getBackground()->getOpacity(), 40);
    EXPECT_FLOAT_EQ(button->getBackground()->getScaleX(), 752.f);
    button->DisableBtn(false);
    EXPECT_EQ(button->getChildByTag(RectButton::kPictureTag)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(button->getEdge()->getScaleX(), 815.f);
}

TEST_F(RectButtonTest, BuffIconsHaveTheirColoursAndTimeText) {
    RectButton* item = addButton(buttontype::btn_item_buff);
    RectButton* other = addButton(buttontype::btn_buff);
    EXPECT_EQ(item->getBgColor(), (eng::Color3B{79, 191, 249}));
    EXPECT_EQ(item->getEdge()->getColor(), (eng::Color3B{255, 255, 85}));
    EXPECT_EQ(other->getEdge()->getColor(), (eng::Color3B{170, 170, 170}));
    ASSERT_TRUE(labelOf(*other, RectButton::kBuffTimeTag));
    EXPECT_EQ(labelOf(*other, RectButton::kBuffTimeTag)->getFont(), "04b.ttf");
    EXPECT_TRUE(other->isScheduled("updateBuffIcon"));
}

}  // namespace
