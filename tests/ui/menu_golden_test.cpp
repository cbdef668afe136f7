// SPDX-License-Identifier: MIT
// The hero menu in English and in Korean with a known store, and the rebirth question in
// Japanese, held against their pictures.

#include <gtest/gtest.h>

#include <vector>

#include "KnownGameFixture.h"
#include "MenuFixture.h"
#include "core/TextManager.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "ui/PopupDialog.h"

namespace {

class MenuGolden : public KnownGameFixture {
  protected:
    /// At the phone's 540 x 960 and at the laptop window's 405 x 720 (golden name + "_405x720").
    void expectPicture(const std::string& golden) {
        hideTheField();
        expectFrameMatches(golden);
        expectFrameMatches(golden + "_405x720", 405, 720);
    }
};

TEST_F(MenuGolden, TheHeroMenuInEnglishAndKoreanMatchesItsPictures) {
    for (const auto& [language, golden] :
         {std::pair{lang_english, "menu_hero_en"}, std::pair{lang_korean, "menu_hero_ko"}}) {
        TextManager::getInstance()->SetLanguage(language);
        MenuManager::getInstance()->ShowMenu(menu_daddy);
        // The lines have grown and the looks of the prices have settled; the hero marker is lit.
        HudFixture::advance(1.0f);
        expectPicture(golden);
        MenuManager::getInstance()->CloseMenu();
    }
}

TEST_F(MenuGolden, TheGoldBoxMenuWithALockedRowInJapaneseMatchesItsPictures) {
    // The first box bought, the second not yet: dimmed, but its name, payout and price read.
    std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
    levels[0] = 3;
    GoldBoxManager::getInstance()->LoadSavedData(levels, {});
    TextManager::getInstance()->SetLanguage(lang_japanese);
    MenuManager::getInstance()->ShowMenu(menu_goldbox);
    HudFixture::advance(1.0f);
    expectPicture("menu_goldbox_locked_ja");
}

TEST_F(MenuGolden, TheRebirthQuestionInJapaneseMatchesItsPicture) {
    TextManager::getInstance()->SetLanguage(lang_japanese);
    MenuManager::getInstance()->ShowMenu(menu_daddy);
    PopupDialog* rebirth = PopupDialog::create(popuptype::popup_rebirth);
    rebirth->setPosition(scene_->getVisibleWidth() / 2.f, scene_->getVisibleHeight() / 2.f);
    MenuManager::getInstance()->AddPopupDialog(rebirth);
    scene_->addChild(rebirth);
    HudFixture::advance(1.0f);
    expectPicture("popup_rebirth_ja");
}

}  // namespace

TEST_F(MenuGolden, TheCloudLoadQuestionShowsTheCloudCopysTimeBesideThisDevicesPlay) {
    const char* savedZone = std::getenv("TZ");
    const std::string zone = savedZone ? savedZone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    saved().setDouble("vux_CloudSaveTimeData", 1766448000.0);
    saved().setDouble("vux_LastPlayTimeData", 1767000000.0);
    MenuManager::getInstance()->ShowMenu(menu_option);
    PopupDialog* load = PopupDialog::create(popuptype::popup_cloud_load);
    load->setPosition(scene_->getVisibleWidth() / 2.f, scene_->getVisibleHeight() / 2.f);
    MenuManager::getInstance()->AddPopupDialog(load);
    scene_->addChild(load);
    HudFixture::advance(1.0f);
    expectPicture("popup_cloud_load_en");
    if (savedZone)
        setenv("TZ", zone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
