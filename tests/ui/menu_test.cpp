// SPDX-License-Identifier: MIT
// The menus as a player uses them: opening and closing, row taps that pay or do not, the scroll,
// the back key, the popups and their OK actions, the options and the languages.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "MenuFixture.h"
#include "battle/Daddy.h"
#include "core/BigNum.h"
#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "engine/app/WindowActivity.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "ui/BuyAmountSwitch.h"
#include "ui/BackgroundOptions.h"
#include "ui/Hud.h"
#include "ui/PopupDialog.h"

namespace {

// Registers the popup with the MenuManager and then puts it into the scene, which replaces a popup
// opened before. The returned pointer is borrowed and lasts as long as something else holds the
// popup.
PopupDialog* openPopup(GameScene& scene, popuptype kind) {
    PopupDialog* popup = PopupDialog::create(kind);
    popup->setPosition(500.f, 800.f);
    MenuManager::getInstance()->AddPopupDialog(popup);
    scene.addChild(popup);
    return popup;
}

// Null stands for no popup, for two or more and for a node of another type, so
// ASSERT_TRUE(onlyPopup()) demands exactly one.
PopupDialog* onlyPopup() {
    const auto& popups = MenuManager::getInstance()->getPopups();
    return popups.size() == 1 ? dynamic_cast<PopupDialog*>(popups.front().get()) : nullptr;
}

class MenuTest : public MenuFixture {
  protected:
    // Taps the first button with this tag. A missing tag is recorded without stopping the test, so
    // later checks may fail in its wake.
    void tapButton(const PopupDialog& popup, int tag) {
        for (RectButton* button : popup.getButtons())
            if (button->getTag() == tag) return tap(onScreen(*button));
        ADD_FAILURE() << "no button " << tag;
    }
};

TEST_F(MenuTest, EachMenuCoversTheFieldWithCurrentCountersAndTheFieldWorksAgainAfterClosing) {
    data().AddCoin(BigInteger(1234567));
    for (_menu menu :
         {menu_daddy, menu_rental, menu_goldbox, menu_cubeshop, menu_friend, menu_option}) {
        // The same point is tapped twice per pass: no strike while the menu is open, exactly one
        // after it closes. The second tap proves that the point does reach the food, so the zero
        // before it is the menu's doing.
        heroBesideTheFood();
        strikes_ = 0;
        menus().ShowMenu(menu);
        ASSERT_TRUE(menus().IsMenuOn()) << menu;
        EXPECT_EQ(menus().GetCurrentMenu(), menu);
        EXPECT_TRUE(menus().getChildByTag(tag_cover)->isVisible());
        EXPECT_TRUE(menus().getScrollView(menu)->isVisible());
        for (const eng::Node* node : scene_->getHud().getNodes())
            EXPECT_FALSE(node->isVisible()) << menu;
        EXPECT_EQ(menus().getCoinCounter()->getString(), data().GetCurrentCoinInFormatString());
        EXPECT_EQ(menus().getCubeCounter()->getString(), data().GetCurrentCubeInString());

        tap({500.f, 450.f});
        EXPECT_EQ(strikes_, 0) << "the field under menu " << menu;

        tapClose();
        EXPECT_FALSE(menus().IsMenuOn()) << menu;
        EXPECT_EQ(menus().GetCurrentMenu(), menu_none);
        EXPECT_FALSE(menus().getChildByTag(tag_cover)->isVisible());
        EXPECT_FALSE(menus().getScrollView(menu)->isVisible());
        for (const eng::Node* node : scene_->getHud().getNodes()) EXPECT_TRUE(node->isVisible());
        heroBesideTheFood();
        tap({500.f, 450.f});
        EXPECT_EQ(strikes_, 1) << "after menu " << menu;
    }
}

TEST_F(MenuTest, ADamageRowTapPaysWhenTheCoinsSufficeAndDoesNothingOtherwise) {
    menus().ShowMenu(menu_daddy);
    // Tries both sides of the limit: price - 1 buys nothing and keeps the coins, and one coin more
    // makes the exact price and leaves 0.
    const BigInteger price = damagePrice();
    ASSERT_GT(price, 0);
    data().AddCoin(price - 1);
    menus().RefreshPurchaseItems(menu_daddy, -1);
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 1) << "one coin short";
    EXPECT_EQ(data().GetCoin(), price - 1);

    data().AddCoin(BigInteger(1));
    menus().RefreshPurchaseItems(menu_daddy, -1);
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 2);
    EXPECT_EQ(data().GetCoin(), 0);
    // The purchase must reach the store and be flushed at once, so that level and balance cannot
    // drift apart if the game ends right after.
    EXPECT_EQ(saved().getInt(savekey::kDaddyLevels[0]), 2);
    EXPECT_EQ(saved().getText(savekey::kCoin), "0");
    EXPECT_FALSE(saved().hasUnflushedChanges());
    // The name reads like "Sword Lv 1", so a '2' in it comes from the level.
    EXPECT_NE(dynamic_cast<eng::Label*>(
                  menus().getButtonByIndex(0)->getChildByTag(RectButton::kDaddyNameTag))
                  ->getString()
                  .find('2'),
              std::string::npos)
        << "the row shows its new level";
}

TEST_F(MenuTest, RowTapsFollowTheScrolledList) {
    // Pays for one level and no more. The stray tap below must leave the coins untouched for the
    // tap that follows the row.
    data().AddCoin(damagePrice());
    menus().ShowMenu(menu_daddy);
    const eng::Vec2 unscrolled = rowOnScreen(0);
    eng::ScrollView* list = menus().getCurrentScrollView();
    // Half a row: the old place of row 0 now lies between rows 0 and 1.
    list->setInnerContainerPosition(list->getInnerContainerPosition() + eng::Vec2(0.f, 120.f));
    ASSERT_FLOAT_EQ(rowOnScreen(0).y, unscrolled.y + 120.f);
    // Tapping the old place must buy neither row 0, now 120 units higher, nor row 1 below it.
    tap(unscrolled);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 1)
        << "a row scrolled away is not where it was";
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 2);
}

TEST_F(MenuTest, HoldingAGoldBoxRowBuysAsManyLevelsAsTheCoinsPayFor) {
    GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    if (boxes.GetGoldBoxPrice(0, 0) == 0) GTEST_SKIP() << "gold box prices are not built yet";
    data().AddCoin(BigInteger(30));
    menus().ShowMenu(menu_goldbox);
    // Holding past the threshold buys while the coins last: 10 + 11 = 21 of the 30 are spent, and
    // the 9 left do not pay for the third level. Three more coins make its price of 12, which the
    // plain tap spends.
    hold(rowOnScreen(0), MenuManager::kBuyMaxHoldSeconds + 0.2f);
    EXPECT_EQ(boxes.GetGoldBoxLevel(0), 2) << "10 + 11 coins";
    EXPECT_EQ(data().GetCoin(), 9);
    data().AddCoin(BigInteger(3));
    menus().RefreshPurchaseItems(menu_goldbox, -1);
    tapRow(0);
    EXPECT_EQ(boxes.GetGoldBoxLevel(0), 3) << "a plain tap buys one level";
    EXPECT_EQ(data().GetCoin(), 0);
}

TEST_F(MenuTest, TheBackKeyLeavesTheLanguagesForTheOptionsClosesMenusThenPopupsThenAsksToExit) {
    menus().ShowMenu(menu_option);
    // Row 5 of the options opens the languages. From there each press of the back key undoes one
    // layer: languages, options, popup, and with nothing left open it asks whether to exit.
    tapRow(5);
    ASSERT_EQ(menus().GetCurrentMenu(), menu_language);
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(menus().GetCurrentMenu(), menu_option);
    EXPECT_TRUE(menus().IsMenuOn());
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus().IsMenuOn());

    PopupDialog* popup = openPopup(*scene_, popuptype::popup_review);
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_TRUE(menus().getPopups().empty());
    EXPECT_EQ(popup->getParent(), nullptr);

    scene_->onKeyReleased(eng::KeyCode::Back);
    ASSERT_TRUE(onlyPopup());
    EXPECT_EQ(onlyPopup()->getKind(), popuptype::popup_really_exit);
    EXPECT_EQ(onlyPopup()->getParent(), scene_.get());
}

TEST_F(MenuTest, TheBackKeyClosesOnlyTheTopLayer) {
    // A question over a menu: back takes the question away and leaves the menu.
    menus().ShowMenu(menu_option);
    tapRow(3);
    ASSERT_TRUE(onlyPopup());
    EXPECT_EQ(onlyPopup()->getKind(), popuptype::popup_cloud_save);
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_TRUE(menus().getPopups().empty());
    EXPECT_TRUE(menus().IsMenuOn());
    EXPECT_EQ(menus().GetCurrentMenu(), menu_option);
    // The statistics page likewise.
    tapRow(kMenuOptionStatistics);
    ASSERT_TRUE(onlyPopup());
    EXPECT_EQ(onlyPopup()->getKind(), popuptype::popup_statistics);
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(menus().GetCurrentMenu(), menu_option);
    // The rebirth question over the hero menu, and its second question.
    scene_->onKeyReleased(eng::KeyCode::Back);
    ASSERT_FALSE(menus().IsMenuOn());
    menus().ShowMenu(menu_daddy);
    menus().onButtonTapped(buttontype::btn_daddy, 5);
    menus().OnRebirthOk();
    ASSERT_TRUE(onlyPopup());
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_TRUE(menus().getPopups().empty());
    EXPECT_EQ(menus().GetCurrentMenu(), menu_daddy);
    // Then the menu, then the question to quit.
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(menus().IsMenuOn());
    scene_->onKeyReleased(eng::KeyCode::Back);
    ASSERT_TRUE(onlyPopup());
    EXPECT_EQ(onlyPopup()->getKind(), popuptype::popup_really_exit);
}

TEST_F(MenuTest, TheNotationOptionMovesOnAndEveryAmountFollowsSaved) {
    data().AddCoin(BigInteger(1234567) - data().GetCoin());
    menus().ShowMenu(menu_option);
    tapRow(kMenuOptionNotation);
    EXPECT_EQ(saved().getInt(savekey::kNotation), 1);
    EXPECT_EQ(menus().getCoinCounter()->getString(), "1.234M");
    EXPECT_EQ(dynamic_cast<eng::Label*>(scene_->getChildByTag(Hud::kCoinLabelTag))->getString(),
              "1.234M");
    EXPECT_EQ(MenuManager::OptionCaption(kMenuOptionNotation), "Numbers 1.234B");
    tapRow(kMenuOptionNotation);
    EXPECT_EQ(menus().getCoinCounter()->getString(), "1.234e6");
    tapRow(kMenuOptionNotation);
    EXPECT_EQ(menus().getCoinCounter()->getString(), "1.234B") << "round to the letters again";
    EXPECT_EQ(saved().getInt(savekey::kNotation), 0);
}

TEST_F(MenuTest, TheBuyAmountIsChosenPerMenuSavedAndShownOnEachRow) {
    menus().ShowMenu(menu_daddy);
    BuyAmountSwitch* amounts = menus().getBuyAmountSwitch();
    ASSERT_TRUE(amounts);
    EXPECT_TRUE(amounts->isVisible());
    // Tap x10 on the switch.
    tap(onScreen(*amounts->getButton(BuyAmount::ten)));
    EXPECT_EQ(menus().GetBuyAmount(menu_daddy), BuyAmount::ten);
    EXPECT_EQ(saved().getInt(savekey::kBuyAmounts[0]), 1);
    EXPECT_EQ(menus().GetBuyAmount(menu_friend), BuyAmount::one) << "each menu its own";
    RectButton* sword = menus().getButtonByIndex(0);
    const PurchasePlan plan =
        data().PlanDaddyLevels(daddy_button_type::basic_damage, BuyAmount::ten);
    EXPECT_EQ(
        dynamic_cast<eng::Label*>(sword->getChildByTag(RectButton::kPriceTextTag))->getString(),
        vuxutil::BigNum::getString(plan.cost))
        << "the price of all ten levels";
    auto* line = dynamic_cast<eng::Label*>(sword->getChildByTag(MenuManager::kPlanTextTag));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getString(), "x10: Lv 1 → 11");
    // Enough for the ten: one tap buys them all.
    data().AddCoin(plan.cost);
    menus().RefreshPurchaseItems(menu_daddy, -1);
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 11);
    menus().CloseMenu();
    EXPECT_FALSE(amounts->isVisible());
    menus().ShowMenu(menu_cubeshop);
    EXPECT_FALSE(amounts->isVisible()) << "the cube shop sells no levels";
}

TEST_F(MenuTest, OpeningAPopupClosesTheOthersAndOnlyTheBuffInformationIsNotModal) {
    PopupDialog* offline = openPopup(*scene_, popuptype::popup_offline);
    offline->AddOfflineInfo(BigInteger(500), 3600);
    EXPECT_TRUE(menus().IsModalPopupOn());
    const BigInteger before = data().GetCoin();
    // Opening the second popup detaches the first without its OK being pressed. The offline coins
    // are paid on OK, so the balance must still be the same after the wait.
    PopupDialog* buff = openPopup(*scene_, popuptype::popup_buff);
    EXPECT_EQ(offline->getParent(), nullptr);
    EXPECT_EQ(onlyPopup(), buff);
    EXPECT_FALSE(menus().IsModalPopupOn());
    advance(6.f);
    EXPECT_EQ(data().GetCoin(), before) << "a replaced offline popup pays nothing";
}

TEST_F(MenuTest, ATappedBuffIconOpensItsInformationWhichClosesItselfAfterFourSeconds) {
    scene_->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::rebirth_buff), -1, 1.f});
    ASSERT_EQ(scene_->getHud().getBuffIcons().size(), 1u);
    std::vector<popuptype> closed;
    gameevent::listen<popuptype>(
        gameevent::kPopupClose, [&](popuptype& kind) { closed.push_back(kind); }, 0);
    scene_->checkTapOnBuffIcon(scene_->getHud().getBuffIcons()[0]->getPosition());
    ASSERT_TRUE(onlyPopup());
    EXPECT_EQ(onlyPopup()->getKind(), popuptype::popup_buff);
    EXPECT_LT(onlyPopup()->getPositionX(), 500.f) << "beside the icons on the left";
    // Stops 0.1 s short of the end of the fade: the popup is still listed and no close event has
    // come. The next step covers that 0.1 s, the closing fade and a small margin, after which
    // exactly one event has arrived.
    advance(PopupDialog::kBuffShowSeconds + PopupDialog::kBuffFadeSeconds - 0.1f);
    EXPECT_TRUE(onlyPopup());
    EXPECT_TRUE(closed.empty());
    advance(0.1f + PopupDialog::kCloseFadeSeconds + 0.05f);
    EXPECT_TRUE(menus().getPopups().empty());
    EXPECT_EQ(closed, std::vector<popuptype>{popuptype::popup_buff});
}

TEST_F(MenuTest, DraggingAMenuListIsNoSwipeOfTheHero) {
    heroBesideTheFood();
    scene_->getDaddy()->setPositionX(200.f);  // a dash away from the food, on its left
    menus().ShowMenu(menu_daddy);
    auto finger = eng::make<eng::Touch>(1, eng::Vec2(600.f, 700.f));
    scene_->onTouchesBegan({finger.get()});
    // Up the list and to the right: on the field, a swipe toward the food.
    for (float step : {60.f, 140.f, 220.f}) {
        finger->moveTo({600.f + step, 700.f + step});
        scene_->onTouchesMoved({finger.get()});
    }
    // The two checks complement each other: no strike shows that the food was not hit, and the
    // animation would betray a dash that started but fell short.
    scene_->onTouchesEnded({finger.get()});
    EXPECT_EQ(strikes_, 0) << "no dash through the food";
    EXPECT_NE(scene_->getDaddy()->getCurrentAnimation(), eANIMATION::dash_right);
}

TEST_F(MenuTest, WhileAModalPopupIsOpenOnlyThePopupSeesTouches) {
    // With the price in hand, nothing but the popup can keep the row tap from buying. The second
    // half repeats the check with the field instead of a menu beneath the popup.
    data().AddCoin(damagePrice());
    menus().ShowMenu(menu_daddy);
    openPopup(*scene_, popuptype::popup_review);
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 1);
    menus().CloseMenu();
    heroBesideTheFood();
    openPopup(*scene_, popuptype::popup_review);
    tap({500.f, 450.f});
    EXPECT_EQ(strikes_, 0) << "the field under the popup";
}

TEST_F(MenuTest, OkClosesTheInformationPopupsAndChainsTheQuestions) {
    // A row either closes its popup and leaves none open, or names the kind that must be the
    // single popup open after OK, as popup_rebirth leads to popup_rebirth_sure.
    struct Case {
        popuptype kind;
        bool closes;
        std::optional<popuptype> next;
    };
    const Case cases[] = {
        {popuptype::popup_no_cloud_data, true, std::nullopt},
        {popuptype::popup_save_done, true, std::nullopt},
        {popuptype::popup_review, true, std::nullopt},  // no review page in this build
        {popuptype::popup_rebirth, false, popuptype::popup_rebirth_sure},
        {popuptype::popup_cloud_save, false, popuptype::popup_save_done},
    };
    for (const Case& c : cases) {
        PopupDialog* popup = openPopup(*scene_, c.kind);
        advance(1.f);
        tapButton(*popup, PopupDialog::kOkTag);
        advance(0.3f);
        if (c.closes) {
            EXPECT_TRUE(menus().getPopups().empty()) << static_cast<int>(c.kind);
        }
        if (c.next) {
            ASSERT_TRUE(onlyPopup()) << static_cast<int>(c.kind);
            EXPECT_EQ(onlyPopup()->getKind(), *c.next);
            // Clears the follow-up question, so that the next case starts without a popup.
            menus().closeAllPopupDialog();
        }
    }
}

TEST_F(MenuTest, CancelClosesAQuestionAndDoesNothingElse) {
    PopupDialog* popup = openPopup(*scene_, popuptype::popup_really_exit);
    advance(1.f);
    tapButton(*popup, PopupDialog::kCancelTag);
    advance(0.3f);
    EXPECT_TRUE(menus().getPopups().empty());
    // OK on this same question ends the application, so Cancel is checked against that effect.
    EXPECT_FALSE(eng::Director::instance().hasEnded());
}

TEST_F(MenuTest, TheRebirthAndCloudLoadConfirmationsCloseTheMenu) {
    for (popuptype kind : {popuptype::popup_rebirth_sure, popuptype::popup_cloud_load}) {
        // Each question is asked over the menu it belongs to. No time passes after the tap, so
        // menu and popup must both be gone at once, not after a closing fade.
        menus().ShowMenu(kind == popuptype::popup_rebirth_sure ? menu_daddy : menu_option);
        PopupDialog* popup = openPopup(*scene_, kind);
        advance(1.f);
        tapButton(*popup, PopupDialog::kOkTag);
        EXPECT_FALSE(menus().IsMenuOn()) << static_cast<int>(kind);
        EXPECT_TRUE(menus().getPopups().empty());
    }
}

TEST_F(MenuTest, TheOfflineOkShowersExactlyTheAmountShownAndSaysSo) {
    int closes = 0;
    gameevent::listen(
        gameevent::kOfflinePopupClose, [&] { ++closes; }, 0);
    const BigInteger before = data().GetCoin();
    PopupDialog* popup = openPopup(*scene_, popuptype::popup_offline);
    popup->AddOfflineInfo(BigInteger(100), 2 * 3600);
    advance(1.f);
    tapButton(*popup, PopupDialog::kOkTag);
    // The close event comes with the tap, while the coins may take time to arrive. After 10 s the
    // balance must have grown by exactly the 100 shown, whatever it was before.
    EXPECT_EQ(closes, 1);
    advance(10.f);
    EXPECT_EQ(data().GetCoin() - before, 100);
    EXPECT_TRUE(menus().getPopups().empty());
}

TEST_F(MenuTest, TheReallyExitOkSavesAndEndsTheApplication) {
    // Gives the exit something to save, so that the check for unflushed changes means something.
    data().AddCoin(BigInteger(7));
    PopupDialog* popup = openPopup(*scene_, popuptype::popup_really_exit);
    advance(1.f);
    tapButton(*popup, PopupDialog::kOkTag);
    EXPECT_TRUE(eng::Director::instance().hasEnded());
    EXPECT_FALSE(saved().hasUnflushedChanges());
}

TEST_F(MenuTest, BalanceChangesRefreshAnOpenMenuAtMostEveryTwoSeconds) {
    menus().ShowMenu(menu_daddy);
    // The timer holds the time since the last refresh. The gain at 1 s leaves it running, and the
    // one at 2.2 s refreshes the menu and sets it back to 0, so the counter then shows both gains.
    ASSERT_EQ(menus().GetRefreshTimer(), 0.f);
    advance(1.f);
    BigInteger gain(5);
    gameevent::dispatch(gameevent::kCoinGain, gain);
    EXPECT_GT(menus().GetRefreshTimer(), 0.9f) << "within 2 s: no refresh";
    advance(1.2f);
    gameevent::dispatch(gameevent::kCoinGain, gain);
    EXPECT_EQ(menus().GetRefreshTimer(), 0.f);
    EXPECT_EQ(menus().getCoinCounter()->getString(), data().GetCurrentCoinInFormatString());
}

TEST_F(MenuTest, TheMuteOptionsTakeEffectAndAreSaved) {
    menus().ShowMenu(menu_option);
    advance(1.f);
    SoundManager& sound = *SoundManager::getInstance();
    // The music may start on or off, so its row is checked against this value. The second pair of
    // taps brings both settings back, since SoundManager outlives the test.
    const bool music = sound.IsMusicMuted();
    tapRow(1);
    EXPECT_EQ(sound.IsMusicMuted(), !music);
    EXPECT_EQ(saved().getBool(savekey::kBgmMute), !music);
    tapRow(2);
    EXPECT_TRUE(sound.IsEffectsMuted());
    EXPECT_TRUE(saved().getBool(savekey::kSfxMute));
    tapRow(1);
    tapRow(2);
    EXPECT_EQ(sound.IsMusicMuted(), music);
    EXPECT_FALSE(saved().getBool(savekey::kSfxMute));
    EXPECT_FALSE(saved().hasUnflushedChanges());
}

TEST_F(MenuTest, ALanguageChoiceIsSavedAndTheSubmenuReopensInIt) {
    menus().ShowMenu(menu_option);
    tapRow(5);
    ASSERT_EQ(menus().GetCurrentMenu(), menu_language);
    // Rows of the language menu are indexed by the language's own value, so the enum serves as row
    // number here and for the button below. The background colour marks the chosen language.
    tapRow(lang_korean);
    EXPECT_EQ(TextManager::getInstance()->GetCurrentLanguage(), lang_korean);
    EXPECT_EQ(saved().getInt(savekey::kLanguage), lang_korean);
    EXPECT_EQ(menus().GetCurrentMenu(), menu_language);
    EXPECT_EQ(menus().getButtonByIndex(lang_korean)->getBgColor(), (eng::Color3B{30, 0, 30}));
    // Back in the options, the caption of the close button shows that the texts outside the
    // submenu changed language too.
    scene_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(
        dynamic_cast<eng::Label*>(menus().getCloseButton()->getChildByTag(RectButton::kTitleTag))
            ->getString(),
        "닫기");
    TextManager::getInstance()->SetLanguage(lang_english);
}

TEST_F(MenuTest, TheOptionGridLeavesTheSpecialBlockToItselfAndEndsWithTheLaterOptions) {
    const auto& buttons = menus().getElements(menu_option);
    ASSERT_EQ(buttons.size(), 12u);
    const float inner = menus().getScrollView(menu_option)->getInnerContainerSize().height;
    std::set<std::pair<int, int>> cells;
    for (const RectButton* b : buttons) {
        if (b->getIndex() == 0) {
            EXPECT_FLOAT_EQ(b->getPositionX(), 375.f);
            EXPECT_FLOAT_EQ(b->getPositionY(), inner - 275.f);
            continue;
        }
        cells.insert(
            {static_cast<int>(b->getPositionX()), static_cast<int>(inner - b->getPositionY())});
    }
    // The background options, then the notation and the statistics, fill the last cells.
    const std::set<std::pair<int, int>> expected{
        {750, 150}, {750, 400}, {250, 650},  {500, 650},  {750, 650},
        {250, 900}, {500, 900}, {750, 900},  {250, 1150}, {500, 1150},
        {750, 1150}};
    EXPECT_EQ(cells, expected);
}

TEST_F(MenuTest, TheBackgroundOptionsTurnOverAreSavedAndReachTheWindow) {
    // At first: muted behind another window, not paused.
    EXPECT_TRUE(eng::WindowActivity::rules().muteWhenUnfocused);
    EXPECT_FALSE(eng::WindowActivity::rules().pauseWhenUnfocused);
    menus().ShowMenu(menu_option);
    tapRow(kMuteInBackgroundOption);
    EXPECT_FALSE(saved().getBool(savekey::kBackgroundMute, true));
    EXPECT_FALSE(eng::WindowActivity::rules().muteWhenUnfocused);
    tapRow(kPauseInBackgroundOption);
    EXPECT_TRUE(saved().getBool(savekey::kBackgroundPause));
    EXPECT_TRUE(eng::WindowActivity::rules().pauseWhenUnfocused);
    EXPECT_FALSE(saved().hasUnflushedChanges());
    // The next start reads them back.
    ASSERT_TRUE(startRunningGame());
    EXPECT_FALSE(eng::WindowActivity::rules().muteWhenUnfocused);
    EXPECT_TRUE(eng::WindowActivity::rules().pauseWhenUnfocused);
    menus().ShowMenu(menu_option);
    tapRow(kMuteInBackgroundOption);
    tapRow(kPauseInBackgroundOption);
    EXPECT_EQ(eng::WindowActivity::rules().muteWhenUnfocused, true);
    EXPECT_EQ(eng::WindowActivity::rules().pauseWhenUnfocused, false);
}

TEST_F(MenuTest, RowTextsOfTheRebirthRowAndOfFriendsNotHired) {
    // The rebirth row counts rebirths where the sword row shows a level, and a friend not yet
    // hired has a name without any level.
    EXPECT_EQ(MenuManager::GetDaddyLevelupNameText(5), "Rebirth 0");
    EXPECT_EQ(MenuManager::GetDaddyLevelupDescText(5), "Reach day 101 to be reborn.");
    EXPECT_EQ(MenuManager::GetFriendLevelupNameText(0), "Bow Guy");
    EXPECT_EQ(MenuManager::GetDaddyLevelupNameText(0), "Sword Lv 1");
}

TEST_F(MenuTest, ANewlyAffordableHeroRowIsReportedOnce) {
    // Asking has a side effect: a true answer marks the row as reported, so the same question
    // right after gives false. The first call shows that nothing was affordable before the coins
    // came.
    EXPECT_FALSE(menus().AnyNewItems(menu_daddy));
    data().AddCoin(damagePrice());
    EXPECT_TRUE(menus().AnyNewItems(menu_daddy));
    EXPECT_FALSE(menus().AnyNewItems(menu_daddy));
    EXPECT_FALSE(menus().AnyNewItems(menu_option));
}

}  // namespace
