#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "app/ServiceBoardOverlay.h"
#include "battle/BattleTypes.h"
#include "battle/Daddy.h"
#include "core/BigInteger.h"
#include "engine/app/Director.h"
#include "state/DamageEventData.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "ui/MenuManager.h"

namespace {

using Steps = std::vector<std::string>;

eng::Ref<eng::Touch> touchAt(int id, float x, float y) {
    return eng::make<eng::Touch>(id, eng::Vec2(x, y));
}

TEST_F(SceneFixture, ManagersInitialiseInTheirFixedOrder) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(
        stepsStartingWith("init"),
        (Steps{"init text", "init food", "init data", "init day", "init present", "init goldbox",
               "init rental", "init menu", "init shop", "init coin", "init sound", "init drip"}));
}

TEST_F(SceneFixture, TheTickDrivesManagersThenTheHeroThenTheFriends) {
    GameScene* scene = startGame();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->getDaddy()) << "the hero's first frame must be among the generated assets";
    steps_.clear();
    scene->update(1.f / 60.f);
    Steps expected = {"update menu",    "update present", "update food",
                      "update goldbox", "update rental",  "update day",
                      "update sound",   "update drip",    "update hero"};
    for (int i = 0; i < 5; ++i)
        if (scene->getFriend(i)) expected.push_back("update friend " + std::to_string(i));
    EXPECT_EQ(stepsStartingWith("update"), expected);
}

TEST_F(SceneFixture, InactivityShowsTheIdleTextEvery180Seconds) {
    GameScene* scene = startGame();
    for (int i = 0; i < 181; ++i) scene->update(1.f);
    EXPECT_EQ(stepsStartingWith("drip idle").size(), 1u);
    for (int i = 0; i < 181; ++i) scene->update(1.f);
    EXPECT_EQ(stepsStartingWith("drip idle").size(), 2u);
}

TEST_F(SceneFixture, DamageEventsCountTowardTheRightTimers) {
    struct Case {
        _damagetype kind;
        bool isAuto;
        std::size_t hits, dashes;
    };
    const Case cases[] = {
        {_damagetype::normal, false, 1, 0},     {_damagetype::critical, false, 1, 0},
        {_damagetype::dash, false, 0, 1},       {_damagetype::dash, true, 0, 1},
        {_damagetype::normal, true, 0, 0},      {_damagetype::friend_arrow, false, 0, 0},
        {_damagetype::friend_air, false, 0, 0}, {_damagetype::friend_early, false, 0, 0},
        {_damagetype::dog, false, 1, 0},
    };
    for (const Case& c : cases) {
        GameScene* scene = startGame();
        DamageEventData hit{c.kind, c.isAuto};
        gameevent::dispatch(gameevent::kDamage, hit);
        EXPECT_EQ(scene->getHitTimerCount(), c.hits)
            << static_cast<int>(c.kind) << " auto " << c.isAuto;
        EXPECT_EQ(scene->getDashTimerCount(), c.dashes)
            << static_cast<int>(c.kind) << " auto " << c.isAuto;
        eng::EventDispatcher::instance().removeAllListeners();
    }
}

TEST_F(SceneFixture, ATouchTakenByTheMenusStillResetsInactivity) {
    GameScene* scene = startGame();
    scene->update(5.f);
    MenuManager::getInstance()->ShowMenu(menu_daddy);
    auto t = touchAt(0, 500, 400);
    scene->onTouchesBegan({t.get()});
    MenuManager::getInstance()->CloseMenu();
    EXPECT_EQ(scene->getInactivitySeconds(), 0.f);
    EXPECT_EQ(stepsStartingWith("began"), Steps{"began taken by menu 0"})
        << "neither hero nor friends see it";
}

TEST_F(SceneFixture, BeginAndMoveRouteTwoTouchesEndRoutesAll) {
    GameScene* scene = startGame();
    ASSERT_TRUE(scene->getDaddy());
    auto a = touchAt(0, 100, 100), b = touchAt(1, 200, 100), c = touchAt(2, 300, 100);
    const std::vector<eng::Touch*> three = {a.get(), b.get(), c.get()};
    scene->onTouchesBegan(three);
    EXPECT_EQ(stepsStartingWith("began hero"), (Steps{"began hero 0", "began hero 1"}));
    scene->onTouchesMoved(three);
    EXPECT_EQ(stepsStartingWith("moved menu"), (Steps{"moved menu 0", "moved menu 1"}));
    scene->onTouchesEnded(three);
    EXPECT_EQ(stepsStartingWith("ended menu"),
              (Steps{"ended menu 0", "ended menu 1", "ended menu 2"}));
}

TEST_F(SceneFixture, OneDragSwipesOnceUntilItTurns) {
    GameScene* scene = startGame();
    auto t = touchAt(0, 100, 300);
    scene->onTouchesBegan({t.get()});
    for (float x : {150.f, 260.f, 400.f}) {  // right, further right, further right
        t->moveTo({x, 300});
        scene->onTouchesMoved({t.get()});
    }
    t->moveTo({300, 300});  // then left
    scene->onTouchesMoved({t.get()});
    t->moveTo({360, 360});  // a diagonal step counts as right
    scene->onTouchesMoved({t.get()});
    EXPECT_EQ(stepsStartingWith("swipe"), (Steps{"swipe 1", "swipe 2", "swipe 1"}));
}

TEST_F(SceneFixture, TheBackKeyGoesToTheMenuThenThePopupsThenAsksToExit) {
    GameScene* scene = startGame();
    MenuManager* menus = MenuManager::getInstance();
    menus->ShowMenu(menu_goldbox);
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus->IsMenuOn());

    eng::Node* popup = eng::Node::create();
    scene->addChild(popup);
    menus->AddPopupDialog(popup);
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus->IsModalPopupOn());
    EXPECT_EQ(popup->getParent(), nullptr);

    scene->onKeyReleased(eng::KeyCode::Enter);  // other keys are ignored
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(stepsStartingWith("back"), (Steps{"back menu", "back popups", "back exit"}));
}

TEST_F(SceneFixture, UpsideDownIsStrictlyAbove0925) {
    GameScene* scene = startGame();
    Daddy* hero = scene->getDaddy();
    ASSERT_TRUE(hero);
    scene->onAcceleration({0.0, 0.93, 0.0, 0.0});
    EXPECT_TRUE(hero->AlreadyHaveThisBuffType(bufftype::upsidedown));
    EXPECT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::auto_attack), 8)
        << "rebirth level 1 + 7 attacks a second";
    scene->onAcceleration({0.0, 0.925, 0.0, 0.0});
    EXPECT_FALSE(hero->AlreadyHaveThisBuffType(bufftype::upsidedown));
}

TEST_F(SceneFixture, BalanceEventsMoveTheWalletAndAreSaved) {
    startGame();
    BigInteger gain = 7;
    gameevent::dispatch(gameevent::kCoinGain, gain);
    BigInteger spend = 3;
    gameevent::dispatch(gameevent::kCoinUse, spend);
    BigInteger cubes = 2;
    gameevent::dispatch(gameevent::kCubeGain, cubes);
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), BigInteger(4));
    EXPECT_EQ(DataManager::getInstance()->GetCube(), BigInteger(2));
    EXPECT_EQ(eng::SettingsStore::shared().getText("vux_CoinData"), "4");
}

TEST_F(SceneFixture, TheGameServiceCallbackUsesOnlySuccessfulLoads) {
    GameScene* scene = startGame();
    scene->onGameData("load", "gamedata", "{}", "network down");
    scene->onGameData("save", "gamedata", "", "");
    scene->onGameData("load", "other", "x", "");
    scene->onGameData("load", "gamedata", "{}", "");
    scene->onGameData("load", "savetime", "1", "");
    EXPECT_EQ(stepsStartingWith("cloud"), (Steps{"cloud gamedata", "cloud savetime"}));
}

TEST_F(SceneFixture, AppActiveEventRunsTheOfflineCheckOncePerReturn) {
    // At launch the event goes out before any listener exists.
    gameevent::dispatch(gameevent::kAppActive);
    startGame();
    EXPECT_EQ(stepsStartingWith("offline check").size(), 1u) << "the scene's own start-up check";
    AppShell shell;
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    EXPECT_EQ(stepsStartingWith("offline check").size(), 3u);
}

TEST_F(SceneFixture, TheServiceBoardIsAPopupClosedByATapOrTheBackKey) {
    eng::Scene* root = eng::Scene::create({1000, 1600});
    eng::Ref<eng::Scene> keep(root);
    GameScene* scene = startGame();
    root->addChild(scene);
    root->onEnter();
    eng::Director::instance().runWithScene(root);

    ServiceBoardOverlay::present({"Achievements", {"10 Tap  - locked"}});
    EXPECT_TRUE(MenuManager::getInstance()->IsModalPopupOn());
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());

    ServiceBoardOverlay::present({"Max Day", {"Best: 12"}});
    const eng::TouchPoint finger{0, {500, 500}};
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
    EXPECT_TRUE(stepsStartingWith("began").empty())
        << "the board takes the tap, the field does not";
    eng::Director::instance().shutdown();
}

}  // namespace
