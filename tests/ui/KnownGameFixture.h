// SPDX-License-Identifier: MIT
#pragma once
// The running game from a known store, to draw its menus and popups: day 12, a million coins,
// 42 cubes, the sword at level 7 and one friend hired.

#include "GoldenFrameFixture.h"
#include "core/TextManager.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

class KnownGameFixture : public GoldenFrameFixture {
  protected:
    void SetUp() override {
        GoldenFrameFixture::SetUp();
        saved().setInt("vux_DayNumberData", 12);
        saved().setText("vux_CoinData", "1234567");
        saved().setText("vux_CubeData", "42");
        saved().setInt("vux_DaddyDmgData", 7);
        saved().setInt("vux_DaddyFriend1Data", 1);
        ASSERT_TRUE(startRunningGame());
    }
    void TearDown() override {
        TextManager::getInstance()->SetLanguage(lang_english);
        GoldenFrameFixture::TearDown();
    }

    /// The menus and the popups alone: the field under the cover moves with the clock.
    void hideTheField() const {
        for (const auto& child : scene_->getChildren())
            child->setVisible(child.get() == MenuManager::getInstance() ||
                              dynamic_cast<PopupDialog*>(child.get()));
    }
};
