// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SceneFixture.h"
#include "app/AppShell.h"
#include "app/ServiceBoardOverlay.h"
#include "battle/BattleTypes.h"
#include "battle/Daddy.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/BigInteger.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "platform/CloudSaveObject.h"
#include "state/DamageEventData.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "tests/battle/daddy_coin_fixture.h"
#include "tests/ui/HudFixture.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"
#include "world/DayManager.h"

namespace {

// The handlers take raw pointers, so the returned reference has to be kept in a local for as long
// as the touch is in use.
eng::Ref<eng::Touch> touchAt(int id, eng::Vec2 at) {
    return eng::make<eng::Touch>(id, at);
}

// The save is written before startGame because the managers read it while the scene is being
// built; values set later would not be picked up by this start.
TEST_F(SceneFixture, ManagersStartInTheOrderTheirDataNeeds) {
    // A saved game in the middle of day 4, its food already wounded.
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setInt(savekey::kDayNumber, 4);
    store.setInt(savekey::kDayLevel, 3);
    store.setText(savekey::kLastFoodHP, "5");
    ASSERT_TRUE(startGame());
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    ASSERT_TRUE(food) << "the day puts its food on a field the food manager has already cleared";
    EXPECT_EQ(food->GetMaxHp(), DataManager::getInstance()->GetFoodHP(4, 3))
        << "the food's hit points come from the table the data manager has already read";
    // Without this, a day whose food has just 5 hit points would pass the next check even if the
    // saved wound were ignored.
    EXPECT_GT(food->GetMaxHp(), BigInteger(5));
    EXPECT_EQ(food->GetHp(), BigInteger(5)) << "the saved wound is put on the day's food";
    EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), 4);
    EXPECT_EQ(DayManager::getInstance()->GetDayLevel(), 3);
}

TEST_F(BattleScene, OneTickSettlesTheFieldBeforeTheHeroMoves) {
    // A beaten food within the hero's reach; the next one will stand at the middle, out of reach.
    Food& beaten = foodAt(200.f);
    heroAt(300.f);
    beaten.initFood(BigInteger(0), BigInteger(1));
    // Read before the tick, since that one frame both settles the beaten food and raises the
    // stage.
    const int stage = DayManager::getInstance()->GetDayLevel();
    frame();
    EXPECT_EQ(DayManager::getInstance()->GetDayLevel(), stage + 1);
    const Food* next = FoodManager::getInstance()->GetCurrentFood();
    ASSERT_TRUE(next);
    EXPECT_NE(next, &beaten);
    // 150 is the reach allowed for here. If the new food stood nearer, the hero would have no need
    // to run and the next checks would prove nothing.
    ASSERT_GT(next->getPositionX(), 300.f + 150.f);
    // Had he moved first he would have stood by the beaten food.
    EXPECT_FLOAT_EQ(hero().getPositionX(), 308.f) << "he sets off toward the new food at once";
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::run);
}

// The limit is strict: a count of exactly 180 stays, and the 181st second goes past it and sets
// the count to 0. No remainder is carried over, so the next round takes 181 seconds again. Whole
// seconds add up exactly in a float, which allows the exact comparison.
TEST_F(SceneFixture, InactivityCountsTo180SecondsThenStartsOver) {
    GameScene* scene = startGame();
    for (int i = 0; i < 180; ++i) scene->update(1.f);
    EXPECT_EQ(scene->getInactivitySeconds(), 180.f) << "not yet past the limit";
    scene->update(1.f);
    EXPECT_EQ(scene->getInactivitySeconds(), 0.f)
        << "the idle text's moment; the count starts over";
    for (int i = 0; i < 181; ++i) scene->update(1.f);
    EXPECT_EQ(scene->getInactivitySeconds(), 0.f) << "and comes round again 181 seconds later";
}

TEST_F(SceneFixture, DamageEventsCountTowardTheRightTimers) {
    struct Case {
        _damagetype kind;
        bool isAuto;
        std::size_t hits, dashes;
    };
    // The auto flag matters only for a normal hit, which then counts toward neither timer; a dash
    // counts either way. The dog's hit counts like the player's own, the friends' hits do not
    // count at all.
    const Case cases[] = {
        {_damagetype::normal, false, 1, 0},     {_damagetype::critical, false, 1, 0},
        {_damagetype::dash, false, 0, 1},       {_damagetype::dash, true, 0, 1},
        {_damagetype::normal, true, 0, 0},      {_damagetype::friend_arrow, false, 0, 0},
        {_damagetype::friend_air, false, 0, 0}, {_damagetype::friend_early, false, 0, 0},
        {_damagetype::dog, false, 1, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case starts both timers from zero, so the expected counts are for
        // this one event.
        GameScene* scene = startGame();
        DamageEventData hit{c.kind, c.isAuto};
        gameevent::dispatch(gameevent::kDamage, hit);
        EXPECT_EQ(scene->getHitTimerCount(), c.hits)
            << static_cast<int>(c.kind) << " auto " << c.isAuto;
        EXPECT_EQ(scene->getDashTimerCount(), c.dashes)
            << static_cast<int>(c.kind) << " auto " << c.isAuto;
        // The next case builds another scene in the same test, before TearDown runs. Listeners
        // left from this one would still hear the next event.
        eng::EventDispatcher::instance().removeAllListeners();
    }
}

TEST_F(BattleScene, ATouchTakenByTheMenusStillResetsInactivityButDoesNotStrike) {
    Food& food = foodAt(500.f);
    heroAt(420.f);
    // Raises the inactivity count first; otherwise the 0 expected below would hold even if the
    // touch reset nothing.
    game_->update(5.f);
    MenuManager::getInstance()->ShowMenu(menu_daddy);
    auto taken = touchAt(0, food.getPosition());
    game_->onTouchesBegan({taken.get()});
    MenuManager::getInstance()->CloseMenu();
    EXPECT_EQ(game_->getInactivitySeconds(), 0.f);
    EXPECT_TRUE(hits_.empty()) << "the hero does not see it";

    // The control: hero, food and place are unchanged and only the menu is gone, so the missing
    // strike above was the menu's doing and not a matter of reach.
    auto seen = touchAt(1, food.getPosition());
    game_->onTouchesBegan({seen.get()});
    EXPECT_EQ(hits_.size(), 1u) << "the same touch with no menu open strikes";
}

// A began or moved call looks at its first two touches only, while an ended call goes through all
// of them. The order of the touches in each list is therefore part of what is tested.
TEST_F(HudFixture, BeginAndMoveRouteTwoTouchesEndRoutesAll) {
    GameScene* scene = startRunningGame();
    ASSERT_TRUE(scene);
    const auto at = [scene](int menu) { return scene->GetMenuButtonPosition(menu); };
    const auto pressed = [scene](int menu) { return scene->getMenuButton(menu)->isPressed(); };
    // Below the buttons, still in the band where they are offered touches.
    const auto below = [&](int menu) { return at(menu) - eng::Vec2(0.f, 120.f); };
    // Makes sure the lower points really miss the buttons, so that moving a touch there counts as
    // dragging it off.
    for (int menu : {0, 1, 2}) ASSERT_FALSE(scene->getMenuButton(menu)->CheckTap(below(menu)));

    // Pressed in a call of its own, where it is the first touch. Sent along with two others it
    // would be passed over, as the fourth touch is below.
    auto third = touchAt(2, at(2));
    scene->onTouchesBegan({third.get()});
    ASSERT_TRUE(pressed(2));

    auto first = touchAt(0, at(0)), second = touchAt(1, at(1)), fourth = touchAt(3, at(3));
    scene->onTouchesBegan({first.get(), second.get(), fourth.get()});
    EXPECT_TRUE(pressed(0));
    EXPECT_TRUE(pressed(1));
    EXPECT_FALSE(pressed(3)) << "a third touch in one began is not looked at";

    first->moveTo(below(0));
    second->moveTo(below(1));
    // This touch has left its button too, but it is third in the list, so the button is not told
    // and stays pressed.
    third->moveTo(below(2));
    scene->onTouchesMoved({first.get(), second.get(), third.get()});
    EXPECT_FALSE(pressed(0)) << "dragged off, the press ends";
    EXPECT_FALSE(pressed(1));
    EXPECT_TRUE(pressed(2)) << "a third touch in one move is not looked at";

    // Brings the touch back onto the button before it ends. The first two end below theirs, so
    // only this one can open a menu.
    third->moveTo(at(2));
    third->moveTo(at(2) + eng::Vec2(3.f, 3.f));
    scene->onTouchesEnded({first.get(), second.get(), third.get()});
    EXPECT_EQ(MenuManager::getInstance()->GetCurrentMenu(), menu_goldbox)
        << "the third touch ends on its button";
    MenuManager::getInstance()->CloseMenu();
}

// A drag gives a new dash only when its direction changes, however many moves it is made of. From
// x = 100, the moves to 150, 260 and 400 are one swipe to the right, the move back to 300 is a
// second, and the move to (360, 360) is a third.
TEST_F(BattleScene, OneDragSwipesOnceUntilItTurns) {
    Food& food = foodAt(500.f);
    // Hit points enough to outlast every dash, so the same food is there for each step.
    food.initFood(BigInteger(1000000), BigInteger(1));
    heroAt(200.f);
    auto finger = touchAt(0, {100.f, 300.f});
    game_->onTouchesBegan({finger.get()});
    ASSERT_TRUE(hits_.empty()) << "the food is out of reach of a tap";
    // Each step of the drag, the hero placed where a dash that way would reach the food, and the
    // dash hits counted so far.
    struct Step {
        eng::Vec2 to;
        float heroX;
        std::size_t dashes;
    };
    const Step steps[] = {
        {{150.f, 300.f}, 200.f, 1},  // right: a swipe
        {{260.f, 300.f}, 200.f, 1},  // further right: the same swipe going on
        {{400.f, 300.f}, 200.f, 1}, {{300.f, 300.f}, 800.f, 2},  // left: it turned
        {{360.f, 360.f}, 200.f, 3},                              // a diagonal step counts as right
    };
    for (const Step& step : steps) {
        // A dash that reaches nothing would leave no hit to count. The food is at 500, so the hero
        // stands at 200 for a dash to the right and at 800 for one to the left.
        heroAt(step.heroX);
        finger->moveTo(step.to);
        game_->onTouchesMoved({finger.get()});
        EXPECT_EQ(hits_.size(), step.dashes) << "to " << step.to.x << ", " << step.to.y;
    }
    // The sizes above count hits of every kind; this shows that none of them was a tap.
    for (const DamageEventData& hit : hits_) EXPECT_EQ(hit.type, _damagetype::dash);
}

TEST_F(SceneFixture, TheBackKeyGoesToTheMenuThenThePopupsThenAsksToExit) {
    GameScene* scene = startGame();
    MenuManager* menus = MenuManager::getInstance();
    menus->ShowMenu(menu_goldbox);
    scene->onKeyReleased(eng::KeyCode::Enter);
    EXPECT_TRUE(menus->IsMenuOn()) << "Enter over a menu only shows the highlight";
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus->IsMenuOn());

    eng::Node* popup = eng::Node::create();
    scene->addChild(popup);
    menus->AddPopupDialog(popup);
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus->IsModalPopupOn());
    EXPECT_EQ(popup->getParent(), nullptr);

    // With nothing open the key asks whether to leave; the game plays on meanwhile.
    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus->IsMenuOn());
    ASSERT_EQ(menus->getPopups().size(), 1u);
    const auto* question = dynamic_cast<const PopupDialog*>(menus->getPopups().front().get());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->getKind(), popuptype::popup_really_exit);
    EXPECT_FALSE(eng::Director::instance().hasEnded());
}

// A tilt of 0.93 gives the buff and exactly 0.925 takes it away again, so the second reading tests
// both the strict limit and the removal.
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

TEST_F(SceneFixture, GainsAndPaymentsMoveTheWalletOnceAndAreSaved) {
    startGame();
    std::vector<BigInteger> paid;
    const auto record = [&paid](BigInteger& amount) { paid.push_back(amount); };
    gameevent::listen<BigInteger>(gameevent::kCoinUse, record, 2);
    gameevent::listen<BigInteger>(gameevent::kCubeUse, record, 2);
    DataManager& data = *DataManager::getInstance();

    BigInteger gain = 7;
    gameevent::dispatch(gameevent::kCoinGain, gain);
    EXPECT_TRUE(data.Pay(paytype::pay_coin, 3));
    EXPECT_FALSE(data.Pay(paytype::pay_coin, 5)) << "four coins do not pay five";
    EXPECT_FALSE(data.Pay(paytype::pay_cube, 1)) << "no cubes yet";
    BigInteger cubes = 2;
    gameevent::dispatch(gameevent::kCubeGain, cubes);
    EXPECT_TRUE(data.Pay(paytype::pay_cube, 2));

    EXPECT_EQ(data.GetCoin(), BigInteger(4));
    EXPECT_EQ(data.GetCube(), BigInteger(0));
    EXPECT_EQ(eng::SettingsStore::shared().getText("vux_CoinData"), "4");
    EXPECT_EQ(paid, (std::vector<BigInteger>{3, 2})) << "only what was paid is told, once";
}

// The scene's log lines while `act` runs.
std::vector<std::string> sceneLogOf(const std::function<void()>& act) {
    std::vector<std::string> received;
    const eng::LogLevel level = eng::logLevel();
    eng::setLogLevel(eng::LogLevel::Info);
    eng::setLogSink([&](eng::LogLevel, std::string_view tag, std::string_view message) {
        if (tag == "scene") received.emplace_back(message);
    });
    act();
    eng::setLogSink({});
    eng::setLogLevel(level);
    return received;
}

TEST_F(SceneFixture, TheGameServiceCallbackUsesOnlySuccessfulLoads) {
    GameScene* scene = startGame();
    const std::vector<std::string> received = sceneLogOf([scene] {
        scene->onGameData("load", "gamedata", "{}", "network down");
        scene->onGameData("save", "gamedata", "", "");
        scene->onGameData("load", "other", "x", "");
        scene->onGameData("load", "gamedata", "{}", "");
        scene->onGameData("load", "savetime", "1", "");
    });
    EXPECT_EQ(received, (std::vector<std::string>{"cloud gamedata received (2 bytes)",
                                                  "cloud savetime received (1 bytes)"}));
}

// The popups on the scene of one kind.
std::vector<PopupDialog*> popupsOf(GameScene* scene, popuptype kind) {
    std::vector<PopupDialog*> found;
    for (const auto& child : scene->getChildren())
        if (auto* popup = dynamic_cast<PopupDialog*>(child.get());
            popup && popup->getKind() == kind)
            found.push_back(popup);
    return found;
}

TEST_F(SceneFixture, ACloudConflictWaitsUntilTheOpenQuestionIsAnswered) {
    GameScene* scene = startGame();
    // The offline payout's question is open: it must not close unpaid.
    PopupDialog* offline = PopupDialog::create(popuptype::popup_offline);
    MenuManager::getInstance()->AddPopupDialog(offline);
    scene->addChild(offline);
    const std::string theirs = R"({"vux_DayNumberData":9,"vux_CoinData":"777"})";
    scene->onGameData("conflict", "gamedata",
                      cloud::writeSaveObject({1767225600.0, "laptop", theirs}), "");
    EXPECT_TRUE(popupsOf(scene, popuptype::popup_cloud_conflict).empty())
        << "an open question is not closed for it";
    EXPECT_EQ(popupsOf(scene, popuptype::popup_offline).size(), 1u);
    scene->onKeyReleased(eng::KeyCode::Back);
    scene->showPendingCloudConflict();
    const auto shown = popupsOf(scene, popuptype::popup_cloud_conflict);
    ASSERT_EQ(shown.size(), 1u);

    EXPECT_TRUE(MenuManager::getInstance()->IsModalPopupOn());
}

// The other device's copy (day 9, 777 coins) answered as a conflict, and its question up.
PopupDialog* conflictShown(GameScene* scene, const std::string& theirs) {
    scene->onGameData("conflict", "gamedata",
                      cloud::writeSaveObject({1767225600.0, "laptop", theirs}), "");
    scene->showPendingCloudConflict();
    const auto shown = popupsOf(scene, popuptype::popup_cloud_conflict);
    return shown.size() == 1 ? shown[0] : nullptr;
}

/// A finger down on `button`'s middle and up a little further on, through the scene.
void tapOn(GameScene* scene, const eng::Node& button) {
    const eng::Vec2 at = button.convertToWorldSpace({0.f, 0.f});
    auto touch = eng::make<eng::Touch>(7, at);
    scene->onTouchesBegan({touch.get()});
    touch->moveTo(at + eng::Vec2(2.f, 2.f));
    scene->onTouchesEnded({touch.get()});
}

// At the game's own picture scale (the buttons side by side, apart), as a player taps it.
TEST_F(HudFixture, KeepMineKeepsThisSaveAndPutsTheCloudCopyInTheBackups) {
    saved().setInt(savekey::kDayNumber, 4);
    saved().setText(savekey::kCoin, "1234");
    GameScene* scene = startRunningGame();
    ASSERT_TRUE(scene);
    const std::string theirs = R"({"vux_DayNumberData":9,"vux_CoinData":"777"})";
    PopupDialog* popup = conflictShown(scene, theirs);
    ASSERT_TRUE(popup);
    const eng::Node* keep = popup->getChildByTag(PopupDialog::kCancelTag);
    ASSERT_TRUE(keep);
    tapOn(scene, *keep);
    advance(1.f);

    EXPECT_TRUE(popupsOf(scene, popuptype::popup_cloud_conflict).empty());
    EXPECT_EQ(saved().getInt(savekey::kDayNumber, 0), 4);
    EXPECT_EQ(saved().getText(savekey::kCoin, ""), "1234");
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(dataDir_ / "backups"))
        if (e.path().filename().string().rfind("cloud-", 0) == 0) {
            std::ifstream in(e.path(), std::ios::binary);
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    EXPECT_EQ(kept, std::vector<std::string>{theirs}) << "the cloud copy, once, as it was";
}

TEST_F(SceneFixture, ACloudNoticeIsShownAndOtherFailuresAreNot) {
    GameScene* scene = startGame();
    const std::vector<std::string> received = sceneLogOf([scene] {
        scene->onGameData("save", "gamedata", "", "the server cannot be reached");
        scene->onGameData("notice", "gamedata", "", "the server cannot be reached");
        scene->onGameData("conflict", "gamedata", "{}", "some error");
    });
    EXPECT_EQ(received, (std::vector<std::string>{"cloud: the server cannot be reached"}));
}

TEST_F(SceneFixture, EveryReturnToTheAppIsAnnouncedOnce) {
    // At launch the event goes out before any listener exists.
    gameevent::dispatch(gameevent::kAppActive);
    startGame();
    int returns = 0;
    // Counting starts after the launch event, so the two trips to the background below must give
    // exactly 2.
    gameevent::listen(
        gameevent::kAppActive, [&returns] { ++returns; }, 2);
    AppShell shell;
    shell.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::instance().isAnimating()) << "no frames while away";
    shell.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::instance().isAnimating());
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    EXPECT_EQ(returns, 2);
}

TEST_F(BattleScene, TheServiceBoardIsAPopupClosedByATapOrTheBackKey) {
    Food& food = foodAt(500.f);
    heroAt(420.f);
    ServiceBoardOverlay::present({"Achievements", {"10 Tap  - locked"}});
    EXPECT_TRUE(MenuManager::getInstance()->IsModalPopupOn());
    game_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());

    ServiceBoardOverlay::present({"Max Day", {"Best: 12"}});
    // These touches go through the dispatcher, not straight to the scene as in other tests,
    // because only there can the board take them before the hero does.
    const eng::TouchPoint finger{0, food.getPosition()};
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
    EXPECT_TRUE(hits_.empty()) << "the board takes the tap, the hero does not strike";

    frame();
    // The same finger at the same place now strikes, so the food was within reach all along and
    // the board alone kept the first tap from it.
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
    eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
    EXPECT_EQ(hits_.size(), 1u) << "with the board gone the same tap strikes";
}

TEST_F(BattleScene, SpaceTapsTheMiddleOfTheFoodAsAFingerWould) {
    Food& food = foodAt(500.f);
    heroAt(420.f);
    std::vector<eng::Vec2> began;
    // Listens beside the game and only notes where touches begin, which shows that the key becomes
    // a real touch and not a direct call to the hero.
    auto* watcher = eng::TouchListener::create();
    watcher->onTouchesBegan = [&began](const std::vector<eng::Touch*>& touches) {
        for (const eng::Touch* t : touches) began.push_back(t->getLocation());
    };
    eng::EventDispatcher::instance().addListener(watcher, 100);
    game_->onKeyReleased(eng::KeyCode::Space);
    ASSERT_EQ(began.size(), 1u) << "one touch, through the engine like any other";
    const eng::Rect box = food.getBoundingBox();
    EXPECT_FLOAT_EQ(began[0].x, box.midX());
    EXPECT_FLOAT_EQ(began[0].y, box.midY());
    EXPECT_EQ(hits_.size(), 1u) << "the hero strikes, as at a tap";

    // Whatever would take a finger's tap takes this one: the service board closes, no strike.
    frame();
    ServiceBoardOverlay::present({"Max Day", {"Best: 12"}});
    game_->onKeyReleased(eng::KeyCode::Space);
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
    EXPECT_EQ(hits_.size(), 1u);

    // No food, no tap.
    FoodManager::getInstance()->OnDataReload();
    began.clear();
    game_->onKeyReleased(eng::KeyCode::Space);
    EXPECT_TRUE(began.empty());
    // The listener writes into `began`, a local of this test, so it is removed here and not left
    // to TearDown, which runs after the local is gone.
    eng::EventDispatcher::instance().removeListener(watcher);
}

TEST_F(SceneFixture, MTurnsMusicAndEffectsOffTogetherAndOnAgainAndSavesIt) {
    GameScene* scene = startGame();
    SoundManager& sound = *SoundManager::getInstance();
    eng::SettingsStore& store = eng::SettingsStore::shared();
    MenuManager* menus = MenuManager::getInstance();
    menus->ShowMenu(menu_option);
    const auto row = [menus](int option) { return menus->getButtonByIndex(option); };
    // The check below follows these pointers without testing them, so the test stops here if the
    // menu lacks either row.
    ASSERT_TRUE(row(1) && row(2));
    // A muted row's title is dimmed.
    const auto dimmed = [&row](int option) {
        const eng::Node* title = row(option)->getChildByTag(RectButton::kTitleTag);
        return title && title->getOpacity() < 255;
    };
    ASSERT_FALSE(dimmed(1) || dimmed(2));

    scene->onKeyReleased(eng::KeyCode::M);
    EXPECT_TRUE(sound.IsMusicMuted());
    EXPECT_TRUE(sound.IsEffectsMuted());
    EXPECT_TRUE(store.getBool(savekey::kBgmMute));
    EXPECT_TRUE(store.getBool(savekey::kSfxMute));
    EXPECT_TRUE(dimmed(1) && dimmed(2)) << "the option rows show it, as after their taps";

    scene->onKeyReleased(eng::KeyCode::M);
    EXPECT_FALSE(sound.IsMusicMuted());
    EXPECT_FALSE(sound.IsEffectsMuted());
    // The default given is true, so a missing key would fail: the unmuted state must really have
    // been stored as false.
    EXPECT_FALSE(store.getBool(savekey::kBgmMute, true));
    EXPECT_FALSE(store.getBool(savekey::kSfxMute, true));
    EXPECT_FALSE(dimmed(1) || dimmed(2));

    // Only the music off: M turns the effects off too, rather than the music back on.
    sound.SetMusicMuted(true);
    // M turns the sound back on only from the state where both are muted; with one still playing
    // it mutes, so the two always end up alike.
    scene->onKeyReleased(eng::KeyCode::M);
    EXPECT_TRUE(sound.IsMusicMuted());
    EXPECT_TRUE(sound.IsEffectsMuted());
}

}  // namespace
