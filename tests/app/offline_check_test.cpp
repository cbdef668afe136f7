// The check for time away on a running game scene, and the backups the scene keeps while it runs.
#include <gtest/gtest.h>

#include <memory>

#include "app/SceneProbe.h"
#include "engine/app/Director.h"
#include "engine/time/Clock.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveBackups.h"
#include "state/SaveKeys.h"
#include "tests/app/SceneFixture.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

namespace {

constexpr double kNow = 1767000000.0;

class OfflineCheckTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::Clock::instance().useVirtualTime(kNow);
    }
    void TearDown() override {
        eng::Clock::instance().useSystemTime();
        SceneFixture::TearDown();
    }

    /// The game started after `away` seconds (none: never played).
    GameScene* startAfter(std::optional<double> away) {
        if (away) eng::SettingsStore::shared().setDouble(savekey::kLastPlayTime, kNow - *away);
        return startGame();
    }
    static double lastPlayTime() {
        return eng::SettingsStore::shared().getDouble(savekey::kLastPlayTime);
    }
};

TEST_F(OfflineCheckTest, WithoutIncomeNoPopupOpensAndTheTimeIsSavedWhateverTheAbsence) {
    struct Case {
        const char* name;
        std::optional<double> away;
    } const cases[] = {{"a fresh game", std::nullopt},
                       {"four minutes away", 240.0},
                       {"three days away", 3 * 86400.0},
                       {"a clock set back", -1000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::EventDispatcher::instance().removeAllListeners();
        steps_.clear();
        ASSERT_NE(startAfter(c.away), nullptr);
        EXPECT_TRUE(stepsStartingWith("offline popup").empty());
        EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
        EXPECT_EQ(stepsStartingWith("offline check").size(), 1u);
        EXPECT_DOUBLE_EQ(lastPlayTime(), kNow) << "saved at the end of every check";
    }
}

TEST_F(OfflineCheckTest, TheOfflinePopupClosedByTheBackKeyPaysNothing) {
    GameScene* scene = startAfter(60.0);
    const BigInteger before = DataManager::getInstance()->GetCoin();
    int closes = 0;
    gameevent::listen(
        gameevent::kOfflinePopupClose, [&] { ++closes; }, 0);
    PopupDialog* popup = PopupDialog::create(popuptype::popup_offline);
    popup->setPosition(scene->getVisibleWidth() / 2.f, scene->getVisibleHeight() / 2.f);
    MenuManager::getInstance()->AddPopupDialog(popup);
    scene->addChild(popup);
    popup->AddOfflineInfo(BigInteger(5000), 8 * 3600);

    scene->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(stepsStartingWith("back popups").size(), 1u);
    EXPECT_FALSE(MenuManager::getInstance()->IsModalPopupOn());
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
        for (double t = 0.0; t < seconds; t += 30.0) eng::Director::instance().tick(30.f);
    };
    play(1770.0);
    EXPECT_TRUE(SavedGameBackups().list().empty());
    play(60.0);
    EXPECT_EQ(SavedGameBackups().list().size(), 1u);
    play(1800.0);
    EXPECT_EQ(SavedGameBackups().list().size(), 2u);
    eng::Director::instance().shutdown();
}

}  // namespace
