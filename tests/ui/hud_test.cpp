// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "GoldenFrameFixture.h"
#include "HudFixture.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/BigNum.h"
#include "core/TextManager.h"
#include "engine/actions/Action.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Clock.h"
#include "state/DamageEventData.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SoundManager.h"
#include "ui/BuffIcons.h"
#include "ui/HitDisplay.h"
#include "ui/Hud.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"

namespace {

// Gives null both when no child carries the tag and when the node found is not a label, so callers
// that dereference the result at once need the label to exist.
eng::Label* labelByTag(const eng::Node& parent, int tag) {
    return dynamic_cast<eng::Label*>(parent.getChildByTag(tag));
}

std::string captionOf(const RectButton& button) {
    return labelByTag(button, RectButton::kTitleTag)->getString();
}

class HudTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, which would
        // otherwise work on a scene without a running game.
        ASSERT_TRUE(startRunningGame());
    }
    float width() const { return scene_->getVisibleWidth(); }
    float height() const { return scene_->getVisibleHeight(); }
};

TEST_F(HudTest, ThePermanentNodesInTheirOrder) {
    const std::vector<eng::Node*>& nodes = scene_->getHud().getNodes();
    ASSERT_EQ(nodes.size(), 13u)
        << "five counters and icons, the band, six menu buttons, the income under the coins";
    const int tags[] = {8, 9, 7, 12, 11};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(nodes[i]->getTag(), tags[i]) << i;
    EXPECT_EQ(nodes[5]->getLocalZOrder(), 149) << "the band lies under the counters";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(nodes[6 + i], scene_->getMenuButton(i));
    EXPECT_EQ(nodes[12]->getTag(), Hud::kIncomeLabelTag);
    EXPECT_EQ(nodes[2], scene_->getHud().getDayLabel());
    EXPECT_FALSE(scene_->getHud().getDayLabel()->getString().empty()) << "the day manager fills it";

    eng::Node* tapRate = scene_->getChildByTag(Hud::kTapRateTag);
    ASSERT_TRUE(tapRate);
    EXPECT_EQ(tapRate->getOpacity(), 0);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), tapRate), 0);

    scene_->HideMenuButtons();
    for (eng::Node* node : nodes) EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(tapRate->isVisible());
    scene_->ShowMenuButtons();
    for (eng::Node* node : nodes) EXPECT_TRUE(node->isVisible());
}

TEST_F(HudTest, TheCountersShowCoinsShortAndCubesInFull) {
    DataManager::getInstance()->AddCoin(BigInteger(1234567));
    scene_->refreshCoinUILabel();
    EXPECT_EQ(labelByTag(*scene_, Hud::kCoinLabelTag)->getString(), "1.234B");

    const eng::Node* cubeLabel = scene_->getChildByTag(Hud::kCubeLabelTag);
    const eng::Node* cubeIcon = scene_->getChildByTag(Hud::kCubeIconTag);
    struct Case {
        int cubes;
        const char* text;
    };
    for (const Case c : {Case{5, "5"}, Case{12345, "12345"}, Case{1234567, "1234567"}}) {
        ASSERT_TRUE(DataManager::getInstance()->UseCube(DataManager::getInstance()->GetCube()));
        DataManager::getInstance()->AddCube(BigInteger(c.cubes));
        scene_->refreshCubeUILabel();
        const std::string text = labelByTag(*scene_, Hud::kCubeLabelTag)->getString();
        EXPECT_EQ(text, c.text);
        EXPECT_FLOAT_EQ(cubeIcon->getPositionX(),
                        cubeLabel->getPositionX() - 23.f * static_cast<float>(text.size()) - 15.f)
            << "23 units further left per character";
        EXPECT_FLOAT_EQ(cubeIcon->getPositionY(), cubeLabel->getPositionY());
    }
}

TEST_F(HudTest, TheBalanceEventsRefreshTheCountersAndCubesRiseOnScreen) {
    BigInteger coins = 1500;
    gameevent::dispatch(gameevent::kCoinGain, coins);
    EXPECT_EQ(labelByTag(*scene_, Hud::kCoinLabelTag)->getString(), "1.500A");
    ASSERT_TRUE(DataManager::getInstance()->Pay(paytype::pay_coin, 500));
    EXPECT_EQ(labelByTag(*scene_, Hud::kCoinLabelTag)->getString(), "1.000A");

    BigInteger cubes = 37;
    gameevent::dispatch(gameevent::kCubeGain, cubes);
    EXPECT_EQ(labelByTag(*scene_, Hud::kCubeLabelTag)->getString(), "37");
    eng::Label* count = nullptr;
    for (const auto& child : scene_->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child.get());
            label && label->getString() == "37")
            count = label;
    ASSERT_TRUE(count);
    const eng::Ref<eng::Label> kept(count);
    EXPECT_EQ(count->getLocalZOrder(), 250);
    advance(1.f);
    EXPECT_NEAR(count->getPositionY(), height() * 0.5f + 90.f - 70.f + 180.f, 0.5f);
    advance(2.f);
    EXPECT_FALSE(count->getParent()) << "it goes once shown";
}

TEST_F(HudTest, TheMenuButtonsSitInARowWithCaptionsInTheLanguage) {
    // The buttons stand 162 units apart, so button i is at 95 + 162 * i, up to 95 + 810 = 905.
    const float xs[] = {95, 257, 419, 581, 743, 905};
    const char* captions[] = {"Level Up",  "Rental Shop", "Gold Box",
                              "Cube Shop", "Friend",      "Option"};
    TextManager* texts = TextManager::getInstance();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(scene_->GetMenuButtonPosition(i).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(scene_->GetMenuButtonPosition(i).y, height() - 160.f) << i;
        EXPECT_EQ(captionOf(*scene_->getMenuButton(i)),
                  texts->GetString("menu", "name", captions[i]));
    }
    // An index outside 0 to 5 gives the zero vector, which a caller has to read as no position.
    EXPECT_EQ(scene_->GetMenuButtonPosition(6), eng::Vec2()) << "no such menu";
    EXPECT_EQ(scene_->GetMenuButtonPosition(-1), eng::Vec2());
    EXPECT_EQ(scene_->getMenuButton(5)->getBgColor(), (eng::Color3B{79, 191, 249}));

    // Put up before the language changes, so that the switch also meets a live label outside the
    // menu buttons.
    scene_->ShowNoticeMessage("hello");
    texts->SetLanguage(lang_korean);
    for (int i = 0; i < 6; ++i) {
        const auto* caption = labelByTag(*scene_->getMenuButton(i), RectButton::kTitleTag);
        EXPECT_EQ(caption->getString(), texts->GetString("menu", "name", captions[i]));
        EXPECT_EQ(caption->getFont(), "dohyun.ttf");
    }
    EXPECT_EQ(labelByTag(*scene_, Hud::kNoticeTag)->getFont(), "dohyun.ttf");
    // TextManager outlives the test, so Korean would carry over into whatever runs next in the
    // process.
    texts->SetLanguage(lang_english);
}

TEST_F(HudTest, ATapOnAMenuButtonInTheTopBandOpensItsMenu) {
    MenuManager* menus = MenuManager::getInstance();
    const eng::Vec2 at = scene_->GetMenuButtonPosition(2);
    auto touch = eng::make<eng::Touch>(0, at);
    scene_->onTouchesBegan({touch.get()});
    EXPECT_TRUE(scene_->getMenuButton(2)->isPressed());
    touch->moveTo(at + eng::Vec2(3, 3));
    scene_->onTouchesEnded({touch.get()});
    EXPECT_EQ(menus->GetCurrentMenu(), menu_goldbox);
    menus->CloseMenu();

    // A press dragged down out of the band ends without opening anything.
    auto dragged = eng::make<eng::Touch>(2, scene_->GetMenuButtonPosition(3));
    scene_->onTouchesBegan({dragged.get()});
    dragged->moveTo({500, 400});
    scene_->onTouchesMoved({dragged.get()});
    scene_->onTouchesEnded({dragged.get()});
    EXPECT_FALSE(scene_->getMenuButton(3)->isPressed());
    EXPECT_FALSE(menus->IsMenuOn());

    // While a menu is open the buttons are not offered the touch.
    menus->ShowMenu(menu_daddy);
    auto covered = eng::make<eng::Touch>(1, scene_->GetMenuButtonPosition(4));
    scene_->onTouchesBegan({covered.get()});
    EXPECT_FALSE(scene_->getMenuButton(4)->isPressed());
    menus->CloseMenu();
}

TEST(HitDisplay, BarColoursByHealth) {
    struct Case {
        float f;
        eng::Color3B colour;
    };
    // The colours are not one straight blend: red climbs from 81 at full health to 235 at half and
    // is 0 at none. At 0.15, halfway between 0 and 0.3, red is 230 / 2 = 115 and blue 120 / 2 =
    // 60.
    const Case cases[] = {
        {1.f, {81, 255, 0}},   {0.5f, {235, 52, 0}}, {0.f, {0, 0, 120}},
        {0.55f, {230, 66, 0}}, {0.3f, {230, 0, 0}},  {0.15f, {115, 0, 60}},
    };
    for (const Case& c : cases) EXPECT_EQ(HpBarColour(c.f), c.colour) << c.f;
    // The fraction is cut to four decimals. EXPECT_FLOAT_EQ tolerates a few units in the last
    // place, so a full 0.33333 would fail here.
    EXPECT_FLOAT_EQ(HpFraction(1, 3), 0.3333f);
    EXPECT_EQ(HpFraction(5, 0), 0.f) << "no food";
    EXPECT_EQ(HpFraction(-5, 10), 0.f);
}

// Gives the display a scene of its own instead of the game's. With a width of 1000, one percent of
// health is 10 units of bar.
class HitDisplayTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        field_ = eng::make<eng::Scene>(eng::Size(1000, 1700));
        field_->onEnter();
        display_.build(field_.get(), 1000.f, 40.f);
    }
    void TearDown() override {
        field_->removeAllChildren();
        field_->onExit();
        field_.reset();
        HudFixture::TearDown();
    }
    /// What the last hit threw off, in the order they fell.
    std::vector<eng::Sprite*> chips() const {
        // Whatever in the field is not the bar, the label or the backing counts as a chip. The
        // cast to Sprite rests on this, so a test that adds another kind of node has to exclude it
        // here.
        std::vector<eng::Sprite*> out;
        for (const auto& child : field_->getChildren())
            if (child.get() != display_.getBar() && child.get() != display_.getLabel() &&
                child.get() != display_.getBacking())
                out.push_back(static_cast<eng::Sprite*>(child.get()));
        return out;
    }

    eng::Ref<eng::Scene> field_;
    HitDisplay display_;
};

TEST_F(HitDisplayTest, AHitFrom80To60PercentDropsTwoChipsOneFromEachEnd) {
    display_.refresh(80, 100, _damagetype::normal);
    advance(1.f);
    ASSERT_TRUE(chips().empty()) << "the first hit's chips have fallen and gone";
    // The centred bar shrinks from 100..900 to 200..800, and the lost 200 units become two chips
    // of 100. The left one hangs by its right edge at 200 and covers 100..200, the right one by
    // its left edge at 800 and covers 800..900.
    display_.refresh(60, 100, _damagetype::normal);
    EXPECT_FLOAT_EQ(display_.getBar()->getBoundingBox().size.width, 600.f);
    EXPECT_EQ(display_.getBar()->getColor(), HpBarColour(0.6f));
    EXPECT_EQ(display_.getLabel()->getString(), "60");
    const std::vector<eng::Sprite*> fell = chips();
    ASSERT_EQ(fell.size(), 2u);
    struct End {
        float anchorX, x;
    };
    const End ends[] = {{1.f, 200.f}, {0.f, 800.f}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(fell[i]->getBoundingBox().size.width, 100.f) << "10 % of W";
        EXPECT_EQ(fell[i]->getAnchorPoint().x, ends[i].anchorX);
        EXPECT_FLOAT_EQ(fell[i]->getPositionX(), ends[i].x);
        EXPECT_FLOAT_EQ(fell[i]->getPositionY(), 330.f - 40.f);
        EXPECT_EQ(fell[i]->getColor(), HpBarColour(0.6f));
        EXPECT_EQ(fell[i]->getOpacity(), 135);
    }
    // The chips drop 400 units, from 290 to -110, within 0.85 s. By 0.95 s they have left the
    // field, so the pointers in fell must not be used after the second advance.
    advance(0.85f);
    EXPECT_NEAR(fell[0]->getPositionY(), 290.f - 400.f, 0.5f);
    advance(0.1f);
    EXPECT_TRUE(chips().empty());

    // hud_refresh redraws the bar without a hit: health rises from 60 to 100 and nothing falls. A
    // maximum of 0 means no food and leaves an empty label and a bar without width.
    display_.refresh(100, 100, _damagetype::hud_refresh);
    EXPECT_TRUE(chips().empty()) << "a new food at full health throws nothing";
    display_.refresh(0, 0, _damagetype::hud_refresh);
    EXPECT_EQ(display_.getLabel()->getString(), "");
    EXPECT_EQ(display_.getBar()->getScaleX(), 0.f);
}

TEST_F(HitDisplayTest, TheBarLiesOnADarkBackingThatFramesItsWholeLength) {
    display_.refresh(100, 100, _damagetype::hud_refresh);
    const eng::Sprite* bar = display_.getBar();
    const eng::Sprite* backing = display_.getBacking();
    ASSERT_TRUE(backing);
    EXPECT_EQ(bar->getColor(), (eng::Color3B{81, 255, 0})) << "the bar keeps its colours";
    EXPECT_EQ(bar->getOpacity(), 175);
    // Under the bar in drawing order, as long as a full bar and a little taller on both sides.
    EXPECT_EQ(backing->getLocalZOrder(), bar->getLocalZOrder());
    // Gives a node's position among the field's children. At equal z-order the earlier child is
    // drawn first, so a smaller index lies further behind.
    const auto drawnAt = [this](const eng::Node* node) {
        const auto& children = field_->getChildren();
        return std::find_if(children.begin(), children.end(),
                            [node](const auto& child) { return child.get() == node; }) -
               children.begin();
    };
    EXPECT_LT(drawnAt(backing), drawnAt(bar));
    // Taken at 100 percent health, so it stays the measure of the whole bar after the hit below
    // shortens it.
    const eng::Rect full = bar->getBoundingBox();
    const eng::Rect under = backing->getBoundingBox();
    EXPECT_FLOAT_EQ(under.size.width, full.size.width);
    EXPECT_FLOAT_EQ(under.midX(), full.midX());
    EXPECT_FLOAT_EQ(under.midY(), full.midY());
    EXPECT_GT(under.minY(), full.minY() - 15.f);
    EXPECT_LT(under.minY(), full.minY());
    EXPECT_GT(under.maxY(), full.maxY());
    const eng::Color3B dark = backing->getColor();
    EXPECT_LT(dark.r + dark.g + dark.b, 3 * 64);
    EXPECT_GT(backing->getOpacity(), 200);
    // A hit shortens the bar and leaves the backing whole.
    display_.refresh(40, 100, _damagetype::normal);
    EXPECT_FLOAT_EQ(backing->getBoundingBox().size.width, full.size.width);
    // The backing has to follow the display's visibility, or a dark strip would stay behind when
    // the bar is hidden.
    display_.setVisible(false);
    EXPECT_FALSE(backing->isVisible());
    display_.setVisible(true);
    EXPECT_TRUE(backing->isVisible());
}

TEST_F(HitDisplayTest, ChipsTakeTheColourOfTheKindOfHit) {
    struct Case {
        _damagetype kind;
        eng::Color3B colour;
        std::size_t actions;  // the fall, plus a blink or a lift
    };
    // Critical, doom and dog hits have colours of their own, while dash and friend_arrow chips
    // take the bar's colour at the health left, here 0.5. An action added to a chip changes the
    // counts in this table.
    const Case cases[] = {
        {_damagetype::critical, {255, 0, 250}, 2},
        {_damagetype::doom, {24, 20, 37}, 2},
        {_damagetype::dog, {80, 50, 15}, 1},
        {_damagetype::dash, HpBarColour(0.5f), 1},
        {_damagetype::friend_arrow, HpBarColour(0.5f), 2},
    };
    for (const Case& c : cases) {
        // Brings the bar back to full without chips. The wait after it lets the previous case's
        // chips leave, since chips() cannot tell old from new.
        display_.refresh(100, 100, _damagetype::hud_refresh);
        advance(1.f);
        display_.refresh(50, 100, c.kind);
        for (eng::Sprite* chip : chips()) {
            EXPECT_EQ(chip->getColor(), c.colour) << static_cast<int>(c.kind);
            EXPECT_EQ(chip->getNumberOfRunningActions(), c.actions) << static_cast<int>(c.kind);
        }
    }
}

TEST_F(HudTest, TheHitDisplayFollowsTheCurrentFood) {
    const HitDisplay& hits = scene_->getHud().getHitDisplay();
    ASSERT_TRUE(hits.isBuilt());
    EXPECT_EQ(hits.getBar()->getLocalZOrder(), 107);
    EXPECT_FLOAT_EQ(hits.getLabel()->getPositionY(), hits.getBar()->getPositionY() - 1.f);
    scene_->OnFoodDie();
    EXPECT_FALSE(hits.getBar()->isVisible());
    EXPECT_FALSE(hits.getLabel()->isVisible());
    scene_->OnFoodAdd();
    EXPECT_TRUE(hits.getBar()->isVisible());
    DamageEventData hit{_damagetype::normal, false};
    gameevent::dispatch(gameevent::kDamage, hit);
    // The food's health is not fixed here, so the colour is checked against the fraction the
    // display last drew.
    EXPECT_EQ(hits.getBar()->getColor(), HpBarColour(hits.getLastFraction()));
}

TEST(BuffIconLayout, ItemBuffsFromTheRightOthersFromTheLeft) {
    const auto buff = [](bufftype type) { return buffdata{static_cast<std::int32_t>(type), 1, 9}; };
    const std::vector<buffdata> buffs = {
        buff(bufftype::rental_item), buff(bufftype::snow),        buff(bufftype::rental_item),
        buff(bufftype::time_buff),   buff(bufftype::rental_item),
    };
    // The two sides count separately: item buffs take 1000 - 60 = 940, then 840 and 740, the
    // others 60 and 160. The places keep the order of the input, so place i belongs to buff i.
    const std::vector<BuffIconPlace> places = layoutBuffIcons(buffs, 1000.f, 25.f);
    ASSERT_EQ(places.size(), 5u);
    const float xs[] = {940, 60, 840, 160, 740};
    const buttontype types[] = {buttontype::btn_item_buff, buttontype::btn_buff,
                                buttontype::btn_item_buff, buttontype::btn_buff,
                                buttontype::btn_item_buff};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(places[i].position.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(places[i].position.y, 240.f) << i;
        EXPECT_EQ(places[i].type, types[i]) << i;
    }
    EXPECT_EQ(buffIconImage(buff(bufftype::time_buff)).file, "buff_time.png");
    EXPECT_EQ(buffIconImage(buff(bufftype::time_buff)).scale, 10.f);
    // Type 0 is a rental item here, and its second field picks the picture: 17 gives
    // "rental_17.png".
    EXPECT_EQ(buffIconImage({0, 17, 60}).file, "rental_17.png");
    EXPECT_EQ(buffIconImage(buff(bufftype::snow)).file, "buff_snow.png");
    EXPECT_EQ(buffIconImage(buff(bufftype::snow)).scale, 14.f);
}

TEST_F(HudTest, BuffIconsAreRebuiltOnEachBuffChangeAndTapped) {
    auto backend = std::make_unique<eng::SilentAudio>();
    // Taken before the move, because install() receives the pointer and leaves backend empty. The
    // reference is good until another backend is installed, so the test does that after its last
    // count.
    const eng::SilentAudio& audio = *backend;
    eng::Audio::install(std::move(backend));
    SoundManager::getInstance()->SetEffectsMuted(false);
    Daddy* hero = scene_->getDaddy();
    ASSERT_TRUE(hero);
    hero->AddBuff({static_cast<std::int32_t>(bufftype::rental_item), 4, 600});
    hero->AddBuff({static_cast<std::int32_t>(bufftype::present_damage), -1, 25});
    ASSERT_EQ(scene_->getHud().getBuffIcons().size(), 2u);
    // Both AddBuff calls rebuild the icons; one left over from the first call would make 1 + 2 = 3
    // tagged children.
    int tagged = 0;
    for (const auto& child : scene_->getChildren()) tagged += child->getTag() == kBuffIconTag;
    EXPECT_EQ(tagged, 2) << "the old icons went";
    const RectButton* item = scene_->getHud().getBuffIcons()[0];
    EXPECT_EQ(item->getType(), buttontype::btn_item_buff);
    EXPECT_FLOAT_EQ(item->getPositionX(), width() - 60.f);
    EXPECT_EQ(labelByTag(*item, RectButton::kBuffTimeTag)->getString(), "10:00");

    const std::vector<eng::Ref<eng::Node>>& popups = MenuManager::getInstance()->getPopups();
    scene_->checkTapOnBuffIcon(scene_->getHud().getBuffIcons()[1]->getPosition());
    ASSERT_EQ(popups.size(), 1u);
    const auto* info = dynamic_cast<const PopupDialog*>(popups.front().get());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getKind(), popuptype::popup_buff);
    EXPECT_FLOAT_EQ(info->getPositionX(), width() * 0.5f - 205.f)
        << "the second icon's buff, one of the hero's own, opens on the left";
    EXPECT_EQ(audio.effectPlays("info.wav"), 1);
    scene_->checkTapOnBuffIcon({width() * 0.5f, height() * 0.5f});
    EXPECT_EQ(audio.effectPlays("info.wav"), 1) << "a tap beside the icons opens nothing";
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().get(), info);

    hero->RemoveBuff(bufftype::rental_item);
    ASSERT_EQ(scene_->getHud().getBuffIcons().size(), 1u);
    EXPECT_FLOAT_EQ(scene_->getHud().getBuffIcons()[0]->getPositionX(), 60.f);
    MenuManager::getInstance()->ShowMenu(menu_rental);
    // The handler is called directly and not through a touch, so the refusal has to come from the
    // handler itself.
    scene_->checkTapOnBuffIcon(scene_->getHud().getBuffIcons()[0]->getPosition());
    MenuManager::getInstance()->CloseMenu();
    EXPECT_EQ(audio.effectPlays("info.wav"), 1) << "not while a menu is open";
    // The earlier popup may still be listed or already gone; both pass, as long as no other has
    // joined.
    for (const auto& popup : popups)
        EXPECT_EQ(popup.get(), info) << "no new popup while a menu is open";
    eng::Audio::install(std::make_unique<eng::SilentAudio>());
}

TEST_F(HudTest, ASecondNoticeReplacesTheFirst) {
    scene_->ShowNoticeMessage("first");
    advance(0.2f);
    scene_->ShowNoticeMessage("second");
    // Counts by tag, because getChildByTag returns a single node and would hide a leftover notice.
    int notices = 0;
    for (const auto& child : scene_->getChildren()) notices += child->getTag() == Hud::kNoticeTag;
    EXPECT_EQ(notices, 1);
    const eng::Label* notice = labelByTag(*scene_, Hud::kNoticeTag);
    EXPECT_EQ(notice->getString(), "second");
    EXPECT_EQ(notice->getOpacity(), 0) << "it starts its own animation";
    advance(0.5f);
    EXPECT_NEAR(notice->getPositionY(), height() * 0.73f, 0.5f);
    advance(3.f);
    EXPECT_FALSE(scene_->getChildByTag(Hud::kNoticeTag));
}

TEST_F(HudTest, TheTapRateLabelCountsTheLastSecondsHits) {
    auto* rate = labelByTag(*scene_, Hud::kTapRateTag);
    struct Case {
        int hits;
        const char* text;
        eng::Color3B colour;
    };
    for (const Case c : {Case{25, "25 tap/s", {255, 85, 0}}, Case{31, "31 tap/s", {230, 0, 0}},
                         Case{20, "20 tap/s", {255, 255, 255}}}) {
        // Lets the previous case's hits run out of the one-second window; otherwise the 31 hits
        // would come on top of the 25.
        advance(1.f);
        DamageEventData hit{_damagetype::normal, false};
        for (int i = 0; i < c.hits; ++i) gameevent::dispatch(gameevent::kDamage, hit);
        // A short step after which all the hits are still live, with one timer for each. The text
        // is read a full second later.
        advance(0.02f);
        ASSERT_EQ(scene_->getHitTimerCount(), static_cast<std::size_t>(c.hits));
        advance(1.f);
        EXPECT_EQ(rate->getString(), c.text);
        EXPECT_EQ(rate->getColor(), c.colour) << c.text;
        EXPECT_GT(rate->getOpacity(), 0);
    }
}

TEST_F(HudTest, TheDayFadeCoversEverythingForASecond) {
    scene_->ShowFadeIn();
    eng::Node* cover = scene_->getChildren().back().get();
    // Keeps the cover readable after the scene has removed it.
    const eng::Ref<eng::Node> kept(cover);
    EXPECT_EQ(cover->getLocalZOrder(), 1000);
    EXPECT_EQ(cover->getColor(), eng::Color3B::black());
    EXPECT_FLOAT_EQ(cover->getBoundingBox().size.width, width());
    EXPECT_FLOAT_EQ(cover->getBoundingBox().size.height, height());
    EXPECT_EQ(cover->getBoundingBox().origin, eng::Vec2());
    advance(0.5f);
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_TRUE(cover->getParent()) << "invisible, but there for another half second";
    advance(0.55f);
    EXPECT_FALSE(cover->getParent());
}

TEST_F(HudTest, TheRentalShopMarksItsButtonNew) {
    scene_->ShowNewTextOnRentalMenu();
    EXPECT_TRUE(scene_->getMenuButton(1)->getChildByTag(RectButton::kNewTextTag));
    EXPECT_FALSE(scene_->getMenuButton(0)->getChildByTag(RectButton::kNewTextTag));
}

TEST_F(HudTest, TheCoinTargetIsTheMiddleOfTheCoinIcon) {
    const eng::Node* icon = scene_->getChildByTag(Hud::kCoinIconTag);
    const eng::Vec2 target = scene_->GetCoinUIPosition();
    EXPECT_FLOAT_EQ(target.x, 35.f + icon->getBoundingBox().size.width * 0.5f);
    EXPECT_FLOAT_EQ(target.y, height() - 29.f);
}

// The game in a known state, the HUD alone (the field hidden) on a phone and the whole game in a
// landscape window.
class HudGolden : public GoldenFrameFixture {
  protected:
    /// Hides every child of the scene that is not part of the HUD.
    void hideTheField() const {
        // getNodes() leaves out the tap rate label, the parts of the hit display and the buff
        // icons, so they are added by hand. A new HUD node kept outside that list has to be added
        // here too, or it will be missing from the picture.
        std::set<const eng::Node*> hud(scene_->getHud().getNodes().begin(),
                                       scene_->getHud().getNodes().end());
        hud.insert(scene_->getChildByTag(Hud::kTapRateTag));
        hud.insert(scene_->getHud().getHitDisplay().getBacking());
        hud.insert(scene_->getHud().getHitDisplay().getBar());
        hud.insert(scene_->getHud().getHitDisplay().getLabel());
        hud.insert(scene_->getHud().getBuffIcons().begin(), scene_->getHud().getBuffIcons().end());
        for (const auto& child : scene_->getChildren())
            child->setVisible(hud.count(child.get()) > 0);
    }
    /// Day 12, its boss at half health, a rental item and the rebirth buff, a million coins and
    /// 42 cubes, in English.
    void startTheKnownState() {
        // Starts the game twice: the first run is there to learn the boss's full hit points, half
        // of them are saved, and the second start takes up the fight from that value.
        saved().setInt("vux_DayNumberData", 12);
        saved().setInt("vux_DayLevelData", 10);
        ASSERT_TRUE(startRunningGame());
        const Food* boss = FoodManager::getInstance()->GetCurrentFood();
        ASSERT_TRUE(boss);
        saved().setText("vux_LastFoodHPData", (boss->GetMaxHp() / 2).toString());
        ASSERT_TRUE(startRunningGame());
        // This is the bar's colour at half health, so it shows that the saved hit points were
        // restored.
        ASSERT_EQ(scene_->getHud().getHitDisplay().getBar()->getColor(),
                  (eng::Color3B{235, 52, 0}));
        DataManager::getInstance()->AddCoin(BigInteger(1234567));
        DataManager::getInstance()->AddCube(BigInteger(42));
        scene_->refreshCoinUILabel();
        scene_->refreshCubeUILabel();
        scene_->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::rental_item), 3, 600.f});
        scene_->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::rebirth_buff), -1, 1.f});
        advance(1.f);  // the chips of the restored hit points fall away
    }
};

TEST_F(HudGolden, TheHudInAKnownStateMatchesItsPicture) {
    // An ASSERT inside a helper ends the helper and not the test; this wrapper stops the test as
    // well. Hiding comes afterwards, because hideTheField() takes the buff icons that exist at
    // that moment.
    ASSERT_NO_FATAL_FAILURE(startTheKnownState());
    hideTheField();
    expectFrameMatches("hud_day12_boss_two_buffs");
}

TEST_F(HudGolden, ALandscapeWindowShowsTheWholeGameBetweenBars) {
    // A window made wider after the start: the same phone-shaped picture, scaled to the window's
    // height, nothing of the HUD cut off (only a window wider than tall at start gets a panel).
    // The scene seeds its draws from the clock: a clock that stands still puts the clouds where
    // they were when the picture was drawn.
    eng::Clock::instance().useVirtualTime(1767100000.0);
    // Not wrapped as in the test above, since returning on failure here would leave the clock
    // standing still for later tests. The clock is reset first and the failure looked at
    // afterwards.
    startTheKnownState();
    eng::Clock::instance().useSystemTime();
    if (HasFatalFailure()) return;
    expectFrameMatches("game_day12_boss_1280x720", 1280, 720);
}

}  // namespace
