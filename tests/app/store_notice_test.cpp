// SPDX-License-Identifier: MIT
// What the start says about the saved game: a store that cannot be written holds every touch
// until the player chooses (playing on leaves the game to the touches), and a save put back from
// a backup is said until a tap. A store with nothing to say shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/StoreNoticeOverlay.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "tests/app/SceneFixture.h"
#include "ui/RectButton.h"

namespace {

class StoreNoticeTest : public SceneFixture {
  protected:
    StoreNoticeOverlay* notice() const {
        for (const auto& child : scene_->getChildren())
            if (auto* overlay = dynamic_cast<StoreNoticeOverlay*>(child.get())) return overlay;
        return nullptr;
    }
    static void tap(eng::Vec2 where) {
        const eng::TouchPoint finger{0, where};
        eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
        eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
    }
    std::string store() const { return (dataDir_ / eng::SettingsStore::kFileName).string(); }
};

TEST_F(StoreNoticeTest, AStoreThatCannotBeWrittenWaitsForTheChoiceAndPlayingOnClosesIt) {
    eng::SettingsStore::closeShared();
    std::filesystem::create_directories(store());
    ASSERT_NE(startGame(), nullptr);
    StoreNoticeOverlay* overlay = notice();
    ASSERT_NE(overlay, nullptr);
    tap({10.f, 10.f});
    EXPECT_EQ(notice(), overlay) << "a tap beside the buttons chooses nothing";
    auto* playOn = static_cast<RectButton*>(overlay->getChildByTag(StoreNoticeOverlay::kPlayOnTag));
    ASSERT_NE(playOn, nullptr);
    ASSERT_NE(overlay->getChildByTag(StoreNoticeOverlay::kQuitTag), nullptr);
    tap(playOn->getPosition());
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(StoreNoticeTest, ASaveFromABackupIsSaidUntilATapAndAGoodStoreSaysNothing) {
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(notice(), nullptr);
    eng::SettingsStore::shared().setInt("vux_DayNumberData", 6);
    eng::SettingsStore::closeShared();
    ASSERT_FALSE(
        eng::StoreBackups(eng::backupFolderOf(store())).add(store(), 1767000000.0).empty());
    std::ofstream(store(), std::ios::trunc) << "damaged";
    ASSERT_NE(startGame(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(eng::SettingsStore::shared().getInt("vux_DayNumberData"), 6);
    tap({10.f, 10.f});
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
