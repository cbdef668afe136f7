// SPDX-License-Identifier: MIT
// The check for time away on a running game scene, and the backups the scene keeps while it runs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/app/Director.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveBackups.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/app/SceneFixture.h"
#include "tests/state/RecordingAnalytics.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

namespace {

// The virtual clock starts here and stored last play times are offsets from it, so the time away
// is exactly the number of seconds a test names.
constexpr double kNow = 1767000000.0;

class OfflineCheckTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::Clock::instance().useVirtualTime(kNow);
        Analytics::install(std::make_unique<RecordingAnalytics>(events_, dispatches_));
    }
    void TearDown() override {
        Analytics::install(nullptr);
        eng::Clock::instance().useSystemTime();
        SceneFixture::TearDown();
    }

    /// Box 0 at level 5: the idle income the time away pays half of.
    static void ownBoxZeroAtLevelFive() {
        // One entry for each of 31 boxes; only box 0 gets a level above zero.
        std::vector<std::int32_t> levels(31, 0);
        levels[0] = 5;
        eng::SettingsStore& store = eng::SettingsStore::shared();
        // The levels go into the store and not into the manager, so a test calls this before
        // startAfter(), which lets the game load them as it starts.
        store.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(levels));
        store.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(std::vector(31, 1.f)));
    }
    static BigInteger income() { return GoldBoxManager::getInstance()->GetCoinGainPerSecond(); }

    /// The offline popup on the scene, or nullptr.
    PopupDialog* offlinePopup() const {
        for (const auto& child : scene_->getChildren()) {
            // Children of other types give a null pointer here and are passed over; popups of
            // another kind fail the next test.
            auto* popup = dynamic_cast<PopupDialog*>(child.get());
            if (popup && popup->getKind() == popuptype::popup_offline) return popup;
        }
        return nullptr;
    }
    /// The rental items on offer, in their order.
    static std::vector<int> rentalOffer() {
        // The order is kept on purpose: the same items shuffled into another order count as
        // another offer.
        std::vector<int> items;
        for (const itemdata& item : RentalManager::getInstance()->GetOffer())
            items.push_back(item.index);
        return items;
    }
    /// The offline earnings events logged so far.
    std::vector<LoggedEvent> offlineEvents() const {
        std::vector<LoggedEvent> out;
        for (const LoggedEvent& e : events_)
            if (e.category == "offline earning") out.push_back(e);
        return out;
    }

    std::vector<LoggedEvent> events_;
    int dispatches_ = 0;

    /// The game started after `away` seconds (none: never played).
    GameScene* startAfter(std::optional<double> away) {
        // An away of 240 stores kNow - 240, and -1000 stores a time 1000 s ahead of the clock.
        // Without a value the key is not touched, so "never played" holds only while nothing has
        // saved it yet.
        if (away) eng::SettingsStore::shared().setDouble(savekey::kLastPlayTime, kNow - *away);
        return startGame();
    }
    static double lastPlayTime() {
        return eng::SettingsStore::shared().getDouble(savekey::kLastPlayTime);
    }
};

TEST_F(OfflineCheckTest, WithoutIncomeNoPopupOpensAndTheRentalsAreNewAfterFiveMinutes) {
    struct Case {
        const char* name;
        std::optional<double> away;
        bool newRentals;
    } const cases[] = {
        {"a fresh game", std::nullopt, true},   {"four minutes away", 240.0, false},
        {"five minutes away", 300.0, false},    {"a second more", 301.0, true},
        {"three days away", 3 * 86400.0, true}, {"a clock set back", -1000.0, false}};
    // Each start shuffles the first offer from the same seed; only a second shuffle, the
    // offline check's, makes the offer another one.
    std::map<bool, std::set<std::vector<int>>> offers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::EventDispatcher::instance().removeAllListeners();
        eng::seedRandomEngine(42);
        ASSERT_NE(startAfter(c.away), nullptr);
        EXPECT_EQ(offlinePopup(), nullptr);
        EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
        // Saved at the end of every check, and never back: a clock set back keeps the later time.
        EXPECT_DOUBLE_EQ(lastPlayTime(), c.away && *c.away < 0 ? kNow - *c.away : kNow);
        offers[c.newRentals].insert(rentalOffer());
    }
    EXPECT_EQ(offers[false].size(), 1u) << "five minutes or less leave the offer as it was";
    EXPECT_EQ(offers[true].size(), 1u);
    EXPECT_NE(offers[true], offers[false]) << "more than five minutes away make a new offer";
}

TEST_F(OfflineCheckTest, FiveMinutesAwayPayNothingAndOneSecondMorePaysHalfTheIncome) {
    ownBoxZeroAtLevelFive();
    ASSERT_NE(startAfter(300.0), nullptr);
    // Guards the next check: with no income the popup would stay away whatever the limit is.
    ASSERT_GT(income(), 0);
    EXPECT_EQ(offlinePopup(), nullptr);
    EXPECT_TRUE(offlineEvents().empty());

    eng::EventDispatcher::instance().removeAllListeners();
    ASSERT_NE(startAfter(301.0), nullptr);
    const PopupDialog* popup = offlinePopup();
    ASSERT_NE(popup, nullptr);
    // The product is taken before the halving so that an odd second still counts: an income of 3
    // gives 3 * 301 / 2 = 451, while 3 * (301 / 2) would give 450.
    EXPECT_EQ(popup->getOfflineAmount(), income() * 301 / 2);
    EXPECT_EQ(popup->getOfflineSeconds(), 301);
    EXPECT_TRUE(MenuManager::getInstance()->IsModalPopupOn());
    // Whole hours are logged, so 301 seconds count as 0, and the event still goes out.
    EXPECT_EQ(offlineEvents(), (std::vector<LoggedEvent>{{"offline earning", "offline earned",
                                                          "offline earn by 0 hours", 0}}));
    EXPECT_DOUBLE_EQ(lastPlayTime(), kNow);
}

TEST_F(OfflineCheckTest, ThreeDaysAwayCountAsFortyHours) {
    ownBoxZeroAtLevelFive();
    ASSERT_NE(startAfter(3 * 86400.0), nullptr);
    const PopupDialog* popup = offlinePopup();
    ASSERT_NE(popup, nullptr);
    // The 259200 seconds away are cut to 40 * 3600 = 144000. The amount below is half of that,
    // 72000 seconds of income, and the event reports the capped hours too.
    EXPECT_EQ(popup->getOfflineSeconds(), 144000);
    EXPECT_EQ(popup->getOfflineAmount(), income() * 72000);
    EXPECT_EQ(offlineEvents(), (std::vector<LoggedEvent>{{"offline earning", "offline earned",
                                                          "offline earn by 40 hours", 40}}));
}

TEST_F(OfflineCheckTest, EachReturnToTheForegroundIsCheckedAgain) {
    ownBoxZeroAtLevelFive();
    ASSERT_NE(startAfter(10.0), nullptr);
    EXPECT_EQ(offlinePopup(), nullptr);
    eng::seedRandomEngine(42);
    const std::vector<int> firstOffer = rentalOffer();
    AppShell shell;
    // Four minutes in the background: nothing.
    shell.applicationDidEnterBackground();
    eng::Clock::instance().useVirtualTime(kNow + 240.0);
    shell.applicationWillEnterForeground();
    EXPECT_EQ(offlinePopup(), nullptr);
    EXPECT_EQ(rentalOffer(), firstOffer);
    EXPECT_DOUBLE_EQ(lastPlayTime(), kNow + 240.0);
    // Eight hours: the popup with what they earned.
    shell.applicationDidEnterBackground();
    eng::Clock::instance().useVirtualTime(kNow + 240.0 + 8 * 3600.0);
    shell.applicationWillEnterForeground();
    const PopupDialog* popup = offlinePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(rentalOffer(), firstOffer) << "a new offer after the night";
    EXPECT_EQ(popup->getOfflineSeconds(), 8 * 3600);
    EXPECT_EQ(popup->getOfflineAmount(), income() * 8 * 3600 / 2);
    // A clock set back pays nothing, leaves the popup that is open and keeps the later time, so
    // setting it forward again pays nothing a second time.
    eng::Clock::instance().useVirtualTime(kNow);
    shell.applicationWillEnterForeground();
    EXPECT_EQ(offlinePopup(), popup);
    EXPECT_DOUBLE_EQ(lastPlayTime(), kNow + 240.0 + 8 * 3600.0);
    eng::Clock::instance().useVirtualTime(kNow + 240.0 + 8 * 3600.0);
    shell.applicationWillEnterForeground();
    EXPECT_EQ(offlinePopup(), popup) << "the same absence is not paid again";
}

TEST_F(OfflineCheckTest, TheOfflinePopupClosedByTheBackKeyPaysNothing) {
    ownBoxZeroAtLevelFive();
    GameScene* scene = startAfter(8 * 3600.0);
    ASSERT_NE(offlinePopup(), nullptr);
    // Read once the game has started, so the comparison at the end covers only what closing the
    // popup does.
    const BigInteger before = DataManager::getInstance()->GetCoin();
    int closes = 0;
    gameevent::listen(
        gameevent::kOfflinePopupClose, [&] { ++closes; }, 0);

    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(offlinePopup(), nullptr);
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
    // The back key takes the popup away without sending its close event, and the coins stay as
    // they were.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), before);
}

TEST_F(OfflineCheckTest, ThePlayingSceneBacksTheSaveUpEveryThirtyMinutes) {
    eng::Scene* root = eng::Scene::create({1000, 1600});
    eng::Ref<eng::Scene> keep(root);
    GameScene* scene = startAfter(10.0);
    root->addChild(scene);
    root->onEnter();
    eng::Director::instance().runWithScene(root);
    const auto play = [](double seconds) {
        // Thirty-second frames: play(1770) makes 59 ticks, one short of half an hour.
        for (double t = 0.0; t < seconds; t += 30.0) eng::Director::instance().tick(30.f);
    };
    play(1770.0);
    EXPECT_TRUE(SavedGameBackups().list().empty());
    // Two more ticks bring the total to 1830 s, past the first backup at 1800. The next 60 ticks
    // end at 3630 s, past the second at 3600.
    play(60.0);
    EXPECT_EQ(SavedGameBackups().list().size(), 1u);
    play(1800.0);
    EXPECT_EQ(SavedGameBackups().list().size(), 2u);
    eng::Director::instance().shutdown();
}

}  // namespace
