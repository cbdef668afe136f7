// SPDX-License-Identifier: MIT
// Every text a player needs, at the smallest play area we lay out for (405 x 720, the window of a
// 1366 x 768 laptop): capitals at least 9 pixels tall and 4.5 : 1 against what lies behind.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "KnownGameFixture.h"
#include "RealSaveFight.h"
#include "TextLegibility.h"
#include "app/ServiceBoardOverlay.h"
#include "core/TextManager.h"
#include "platform/BoardText.h"
#include "platform/CloudSaveObject.h"
#include "platform/LocalGameService.h"
#include "state/BuffTypes.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"

namespace {

constexpr int kSmallWidth = 405;
constexpr int kSmallHeight = 720;
constexpr float kLeastCapPixels = 9.f;
constexpr double kLeastContrast = 4.5;
constexpr const char* kLanguageNames[] = {"en", "ko", "ja"};
// The options' row that opens the languages.
constexpr int kLanguageRow = 5;

/// Draws `root` at `width` x `height` and reads its texts; with YARVEL_LEGIBILITY_SHOTS naming a
/// folder, the frame is kept there as `name`-WxH.png to look at.
std::vector<legibility::TextReading> readFrame(eng::Node& root, const std::string& name, int width,
                                               int height) {
    auto renderer = eng::SdlRenderer::forSurface(width, height);
    EXPECT_TRUE(renderer);
    if (!renderer) return {};
    const eng::Size frame = eng::Screen::instance().frameSize();
    eng::Screen::instance().setFrameSize(eng::Size(width, height));
    eng::Director::instance().beginFrame(*renderer);
    root.visit(*renderer, eng::DrawState{});
    renderer->present();
    auto readings = legibility::readTexts(root, renderer->surface());
    eng::Screen::instance().setFrameSize(frame);
    if (const char* folder = std::getenv("YARVEL_LEGIBILITY_SHOTS")) {
        const std::string file = std::string(folder) + "/" + name + "-" + std::to_string(width) +
                                 "x" + std::to_string(height) + ".png";
        IMG_SavePNG(renderer->surface(), file.c_str());
    }
    return readings;
}

/// Every text of the frame `root` draws is big and clear enough at the small play area;
/// YARVEL_LEGIBILITY=1 prints them all, and YARVEL_LEGIBILITY_SHOTS keeps the phone's frame too.
void expectLegibleFrame(eng::Node& root, const std::string& what) {
    if (std::getenv("YARVEL_LEGIBILITY_SHOTS")) readFrame(root, what, 540, 960);
    const auto readings = readFrame(root, what, kSmallWidth, kSmallHeight);
    ASSERT_FALSE(readings.empty()) << what;
    const auto smallest =
        std::min_element(readings.begin(), readings.end(),
                         [](const auto& a, const auto& b) { return a.capPixels < b.capPixels; });
    const auto faintest =
        std::min_element(readings.begin(), readings.end(),
                         [](const auto& a, const auto& b) { return a.contrast < b.contrast; });
    if (std::getenv("YARVEL_LEGIBILITY"))
        std::cout << "== " << what << ": smallest capital " << smallest->capPixels << " px (\""
                  << smallest->text << "\"), lowest contrast " << faintest->contrast << " (\""
                  << faintest->text << "\")\n"
                  << legibility::describe(readings);
    EXPECT_GE(smallest->capPixels, kLeastCapPixels) << what << "\n"
                                                    << legibility::describe(readings);
    EXPECT_GE(faintest->contrast, kLeastContrast) << what << "\n" << legibility::describe(readings);
}

class Legibility : public KnownGameFixture {
  protected:
    void expectLegible(const std::string& what) const { expectLegibleFrame(*root_, what); }

    void openPopup(popuptype kind) {
        PopupDialog* popup = PopupDialog::create(kind);
        if (kind == popuptype::popup_buff)
            popup->AddBuffInfo({static_cast<std::int32_t>(bufftype::present_damage), -1, 65.f});
        popup->setPosition(scene_->getVisibleWidth() / 2.f, scene_->getVisibleHeight() / 2.f);
        MenuManager::getInstance()->AddPopupDialog(popup);
        scene_->addChild(popup);
        if (kind == popuptype::popup_cloud_conflict)
            popup->AddCloudConflict(cloud::writeSaveObject(
                {1767225600.0, "laptop", R"({"vux_DayNumberData":9,"vux_CoinData":"777"})"}));
    }
};

TEST_F(Legibility, EveryMenuReadsInEveryLanguage) {
    for (const langs language : {lang_english, lang_korean, lang_japanese}) {
        TextManager::getInstance()->SetLanguage(language);
        for (const _menu menu :
             {menu_daddy, menu_rental, menu_goldbox, menu_cubeshop, menu_friend, menu_option}) {
            MenuManager::getInstance()->ShowMenu(menu);
            advance(1.0f);
            hideTheField();
            expectLegible("menu" + std::to_string(menu) + "-" + kLanguageNames[language]);
            MenuManager::getInstance()->CloseMenu();
            advance(0.5f);
        }
        // The languages are a page of the options, opened from its row.
        MenuManager::getInstance()->ShowMenu(menu_option);
        MenuManager::getInstance()->onButtonTapped(buttontype::btn_option, kLanguageRow);
        ASSERT_EQ(MenuManager::getInstance()->GetCurrentMenu(), menu_language);
        advance(1.0f);
        hideTheField();
        expectLegible("menu" + std::to_string(menu_language) + "-" + kLanguageNames[language]);
        MenuManager::getInstance()->CloseMenu();
        advance(0.5f);
    }
}

TEST_F(Legibility, EveryPopupReadsInEveryLanguage) {
    for (const langs language : {lang_english, lang_korean, lang_japanese}) {
        TextManager::getInstance()->SetLanguage(language);
        for (int kind = 1; kind <= static_cast<int>(popuptype::popup_cloud_conflict); ++kind) {
            openPopup(static_cast<popuptype>(kind));
            advance(1.5f);
            // The popup alone: what the cover hides is not to be read.
            for (const auto& child : scene_->getChildren())
                child->setVisible(dynamic_cast<PopupDialog*>(child.get()));
            expectLegible("popup" + std::to_string(kind) + "-" + kLanguageNames[language]);
            for (const auto& child : scene_->getChildren()) child->setVisible(true);
            MenuManager::getInstance()->CloseMenu();
            advance(0.5f);
        }
    }
}

TEST_F(Legibility, TheBoardAndTheAchievementsReadInEveryLanguage) {
    for (const langs language : {lang_english, lang_korean, lang_japanese}) {
        TextManager::getInstance()->SetLanguage(language);
        std::vector<std::string> achievements;
        for (const std::string& name : LocalGameService::achievementCatalogue())
            achievements.push_back(boardtext::achievement(name, name == "10 Tap"));
        const GameServiceBoard boards[] = {
            {boardtext::title("Max Day"), boardtext::ranking({{"ada", 42}, {"bo", 7}}, "bo", 10)},
            {boardtext::title("Max Day"), {boardtext::best(12), boardtext::unreachable()}},
            {boardtext::title("Achievements"), achievements}};
        int shown = 0;
        for (const GameServiceBoard& board : boards) {
            ServiceBoardOverlay* overlay = ServiceBoardOverlay::create(board);
            scene_->addChild(overlay, ServiceBoardOverlay::kZOrder);
            advance(0.5f);
            // The board alone: what it covers is not to be read.
            for (const auto& child : scene_->getChildren()) child->setVisible(child == overlay);
            expectLegible("board" + std::to_string(++shown) + "-" + kLanguageNames[language]);
            for (const auto& child : scene_->getChildren()) child->setVisible(true);
            overlay->removeFromParent();
        }
    }
}

TEST_F(Legibility, TheHudReadsOverTheField) {
    advance(2.0f);
    expectLegible("hud");
}

// The busiest field: a player of the kept saves tapping five times a second, the friends hitting,
// the numbers, coins and their texts flying; read after the fight has run a while in each
// language in turn.
class FightLegibility : public RealSaveFight {};

TEST_F(FightLegibility, ABusyFightOnDays150And250ReadsInEveryLanguage) {
    struct Fight {
        const char* save;
        const char* name;
        int friendLevel;
    };
    for (const Fight f :
         {Fight{"day150.json", "fight-day150", 3}, Fight{"day250.json", "fight-day250", 0}}) {
        ASSERT_NO_FATAL_FAILURE(startFromSave(f.save, f.friendLevel));
        fight(2.f, 5.f);
        for (const langs language : {lang_english, lang_korean, lang_japanese}) {
            TextManager::getInstance()->SetLanguage(language);
            fight(1.5f, 5.f);
            expectLegibleFrame(*root_, std::string(f.name) + "-" + kLanguageNames[language]);
        }
    }
}

}  // namespace
