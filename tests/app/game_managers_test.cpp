// SPDX-License-Identifier: MIT
// The managers of one game: each getInstance() is the living game's own, a game made inside
// another stands in for it until it ends, and a scene that goes leaves nothing pointing at it.
#include <gtest/gtest.h>

#include <optional>

#include "SceneFixture.h"
#include "app/GameManagers.h"
#include "battle/CoinManager.h"
#include "battle/HourWatch.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

namespace {

using GameManagersTest = SceneFixture;

TEST_F(GameManagersTest, AGameInsideAnotherStandsInForItUntilItEnds) {
    DataManager* outer = DataManager::getInstance();
    ASSERT_TRUE(outer) << "the fresh player's game";
    std::optional<GameManagers> inner;
    inner.emplace();
    DataManager* own = DataManager::getInstance();
    EXPECT_NE(own, outer);
    // Every part is the inner game's, seen as a manager and through the parts' interfaces.
    EXPECT_EQ(DayProgress::current(), DayManager::getInstance());
    EXPECT_EQ(GoldBoxProgress::current(), GoldBoxManager::getInstance());
    own->AddCoin(BigInteger(5));
    inner.reset();
    EXPECT_EQ(DataManager::getInstance(), outer) << "the outer game is current again";
    EXPECT_EQ(DayProgress::current(), DayManager::getInstance());
    EXPECT_NE(HourWatch::shared(), nullptr);
}

TEST_F(GameManagersTest, EndedManagersLeaveTheSceneTreeAndStopBeingCurrent) {
    player_.reset();
    EXPECT_EQ(DataManager::getInstance(), nullptr);
    EXPECT_EQ(MenuManager::getInstance(), nullptr);
    EXPECT_EQ(FieldFood::current(), nullptr);
    EXPECT_EQ(HourWatch::shared(), nullptr);
    player_.emplace(YARVEL_ASSET_DIR);
    EXPECT_NE(DataManager::getInstance(), nullptr) << "a new player, a new game";
}

TEST_F(GameManagersTest, ASceneThatGoesLeavesNoManagerPointingAtIt) {
    GameScene* scene = startGame();
    ASSERT_TRUE(scene);
    DataManager& data = *DataManager::getInstance();
    EXPECT_EQ(data.getScene(), scene);
    EXPECT_TRUE(data.GetHero()) << "the scene hands its hero over";
    const eng::Ref<MenuManager> menus(MenuManager::getInstance());
    EXPECT_EQ(menus->getParent(), scene);

    eng::EventDispatcher::instance().removeAllListeners();
    scene_.reset();
    eng::ReleasePool::current().drain();
    EXPECT_EQ(data.getScene(), nullptr);
    EXPECT_EQ(data.GetHero(), nullptr);
    EXPECT_EQ(CoinManager::getInstance()->getScene(), nullptr);
    EXPECT_EQ(DayManager::getInstance()->getScene(), nullptr);
    EXPECT_EQ(menus->getParent(), nullptr);
}

}  // namespace
