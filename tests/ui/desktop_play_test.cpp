// SPDX-License-Identifier: MIT
// The game as a desktop plays it: a landscape window's side panel, where the menus open while the
// field plays on; the wheel over a menu list; the highlight the arrows and a game controller
// move, and a level bought with a controller's buttons alone.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "MenuFixture.h"
#include "app/SidePanel.h"
#include "engine/app/AccelerometerFeed.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "ui/MenuFocus.h"
#include "ui/PopupDialog.h"

namespace {

/// The game laid out for a window of `width` x `height` at start.
void layOutFor(float width, float height) {
    eng::Screen& screen = eng::Screen::instance();
    screen.layOutFor(eng::Size(width, height));
    screen.setFrameSize(eng::Size(width, height));
}

/// The game in a 1280 x 720 window: the field and the side panel beside it.
class Landscape : public MenuFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        layOutFor(1280.f, 720.f);
        ASSERT_TRUE(startRunningGame());
    }
    void TearDown() override {
        MenuFixture::TearDown();
        layOutFor(540.f, 960.f);
    }
    /// The middle of the current food, where a finger would strike it.
    static eng::Vec2 foodOnScreen() {
        const Food* food = FoodManager::getInstance()->GetCurrentFood();
        if (!food || !food->getParent()) return {};
        const eng::Rect box = food->getBoundingBox();
        return food->getParent()->convertToWorldSpace(eng::Vec2(box.midX(), box.midY()));
    }
};

TEST_F(Landscape, AMenuOpensInThePanelWhileTheFieldAndItsMenuBarPlayOn) {
    ASSERT_TRUE(menus().IsBesideTheField());
    EXPECT_FLOAT_EQ(scene_->getVisibleWidth(), 1000.f) << "the field is laid out as on a phone";
    data().AddCoin(damagePrice());
    menus().ShowMenu(menu_daddy);
    ASSERT_TRUE(menus().IsMenuOn());
    EXPECT_FALSE(menus().CoversTheField());
    EXPECT_TRUE(scene_->getMenuButton(menu_daddy)->isVisible()) << "the HUD stays";
    EXPECT_GT(rowOnScreen(0).x, 1000.f) << "the rows are in the panel";

    // A touch on the food strikes, as with no menu open, and leaves the menu open.
    heroBesideTheFood();
    tap(foodOnScreen());
    EXPECT_GT(strikes_, 0);
    EXPECT_TRUE(menus().IsMenuOn());

    // The panel's rows answer their touches where they are.
    tapRow(0);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 2);

    // The menu bar switches to another menu, and its own button closes it.
    tap(onScreen(*scene_->getMenuButton(menu_goldbox)));
    EXPECT_EQ(menus().GetCurrentMenu(), menu_goldbox);
    tap(onScreen(*scene_->getMenuButton(menu_goldbox)));
    EXPECT_FALSE(menus().IsMenuOn());
}

TEST_F(Landscape, AMenusPopupHoldsThePanelsTouchesButNotTheFields) {
    menus().ShowMenu(menu_option);
    menus().openMenuPopup(popuptype::popup_cloud_save);
    ASSERT_TRUE(menus().IsModalPopupOn());
    EXPECT_GT(menus().getPopups().front()->getPositionX(), 1000.f) << "it opens in the panel";
    heroBesideTheFood();
    tap(foodOnScreen());
    EXPECT_GT(strikes_, 0) << "the field plays on under no popup";
    const int before = strikes_;
    // A popup raised from the field holds every touch, as on a phone.
    menus().closeAllPopupDialog();
    PopupDialog* exit = PopupDialog::create(popuptype::popup_really_exit);
    exit->setPosition(500.f, 900.f);
    menus().AddPopupDialog(exit);
    scene_->addChild(exit);
    heroBesideTheFood();
    tap(foodOnScreen());
    EXPECT_EQ(strikes_, before);
}

TEST_F(Landscape, ThePanelSaysWhatItIsForUntilAMenuOpens) {
    const SidePanel* panel = nullptr;
    for (const auto& child : scene_->getChildren())
        if (auto* p = dynamic_cast<const SidePanel*>(child.get())) panel = p;
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 1000.f);
    advance(0.05f);
    EXPECT_TRUE(panel->getHint()->isVisible());
    menus().ShowMenu(menu_friend);
    advance(0.05f);
    EXPECT_FALSE(panel->getHint()->isVisible());
}

class DesktopMenus : public MenuFixture {};

TEST_F(DesktopMenus, APortraitWindowHasNoPanelAndItsMenusCoverTheField) {
    EXPECT_FALSE(menus().IsBesideTheField());
    for (const auto& child : scene_->getChildren())
        EXPECT_FALSE(dynamic_cast<const SidePanel*>(child.get()));
    menus().ShowMenu(menu_daddy);
    EXPECT_TRUE(menus().CoversTheField());
    EXPECT_LT(rowOnScreen(0).x, 1000.f);
}

TEST_F(DesktopMenus, TheWheelOverAMenuListScrollsIt) {
    menus().ShowMenu(menu_goldbox);
    eng::ScrollView* list = menus().getCurrentScrollView();
    ASSERT_TRUE(list);
    // As long as a player far on has it.
    list->setInnerContainerSize({list->getContentSize().width, 3000.f});
    list->jumpToTop();
    const float top = list->getInnerContainerPosition().y;
    const eng::Size size = list->getContentSize();
    const eng::Vec2 over = list->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    eng::EventDispatcher::instance().dispatchScroll(over, -1.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, top + eng::ScrollView::kWheelStep);
    eng::EventDispatcher::instance().dispatchScroll(over, 1.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, top);
}

TEST_F(DesktopMenus, TheArrowsAndEnterMoveAndChooseTheHighlight) {
    MenuFocus& focus = *scene_->getMenuFocus();
    data().AddCoin(damagePrice());
    // Enter with nothing highlighted taps the food.
    heroBesideTheFood();
    scene_->onKeyReleased(eng::KeyCode::Enter);
    EXPECT_GT(strikes_, 0);
    // The first arrow shows the highlight on the first menu button; right moves along the bar.
    scene_->onKeyReleased(eng::KeyCode::Down);
    EXPECT_EQ(focus.current(), scene_->getMenuButton(0));
    scene_->onKeyReleased(eng::KeyCode::Right);
    EXPECT_EQ(focus.current(), scene_->getMenuButton(1));
    scene_->onKeyReleased(eng::KeyCode::Left);
    EXPECT_EQ(focus.current(), scene_->getMenuButton(0));
    // Enter opens that menu; the highlight goes to its first row, and down to the next.
    scene_->onKeyReleased(eng::KeyCode::Enter);
    ASSERT_EQ(menus().GetCurrentMenu(), menu_daddy);
    advance(1.f / 60.f);
    EXPECT_EQ(focus.current(), menus().getButtonByIndex(0));
    scene_->onKeyReleased(eng::KeyCode::Down);
    EXPECT_EQ(focus.current(), menus().getButtonByIndex(1));
    scene_->onKeyReleased(eng::KeyCode::Up);
    scene_->onKeyReleased(eng::KeyCode::Enter);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 2);
    // Back closes the menu; the highlight goes with it, and Enter taps the food again.
    scene_->onKeyReleased(eng::KeyCode::Back);
    advance(1.f / 60.f);
    EXPECT_FALSE(menus().IsMenuOn());
    EXPECT_EQ(focus.current(), nullptr);
    // The menu key opens the options, and closes them again.
    scene_->onKeyReleased(eng::KeyCode::Menu);
    EXPECT_EQ(menus().GetCurrentMenu(), menu_option);
    scene_->onKeyReleased(eng::KeyCode::Menu);
    EXPECT_FALSE(menus().IsMenuOn());
}

TEST_F(DesktopMenus, ThePopupsButtonsTakeTheHighlightAndGiveItBack) {
    MenuFocus& focus = *scene_->getMenuFocus();
    menus().ShowMenu(menu_option);
    scene_->onKeyReleased(eng::KeyCode::Down);
    RectButton* row = focus.current();
    ASSERT_TRUE(row);
    PopupDialog* popup = menus().openMenuPopup(popuptype::popup_cloud_save);
    advance(1.f / 60.f);
    ASSERT_FALSE(popup->getButtons().empty());
    EXPECT_EQ(focus.current(), popup->getButtons().front());
    menus().closeAllPopupDialog();
    advance(1.f / 60.f);
    EXPECT_EQ(focus.current(), row);
}

// --- A game controller, through SDL's virtual joystick --------------------------------------

class NoApp : public eng::AppDelegate {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class Gamepad : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0)
            << SDL_GetError();
        view_ = eng::View::create("pad", true, 540, 960);
        ASSERT_TRUE(view_);
        input_ = std::make_unique<eng::DesktopInput>(app_, accelerometer_);
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        stick_ = SDL_JoystickOpen(device_);
        ASSERT_TRUE(stick_) << SDL_GetError();
        pump();
    }
    void TearDown() override {
        input_.reset();  // closes the controller first
        if (stick_) SDL_JoystickClose(stick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        view_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        MenuFixture::TearDown();
        layOutFor(540.f, 960.f);
    }
    void pump() {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        input_->pollEvents(*view_);
    }
    /// Pressed and let go, with a frame of the world after each.
    void press(SDL_GameControllerButton button) {
        for (const Uint8 state : {Uint8{1}, Uint8{0}}) {
            ASSERT_EQ(SDL_JoystickSetVirtualButton(stick_, button, state), 0) << SDL_GetError();
            pump();
            advance(1.f / 60.f);
        }
    }
    std::size_t pads() const { return input_->gamepads().count(); }

    NoApp app_;
    eng::AccelerometerFeed accelerometer_;
    std::unique_ptr<eng::View> view_;
    std::unique_ptr<eng::DesktopInput> input_;
    int device_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

TEST_F(Gamepad, BuysALevelWithButtonsAloneAndComesAndGoes) {
    EXPECT_EQ(pads(), 1u) << "plugged in while the game runs";
    data().AddCoin(damagePrice());
    heroBesideTheFood();
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_GT(strikes_, 0) << "A taps the food while nothing is highlighted";
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(scene_->getMenuFocus()->current(), scene_->getMenuButton(menu_daddy));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(menus().GetCurrentMenu(), menu_daddy);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::basic_damage), 2);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(menus().IsMenuOn()) << "B is back";
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(menus().GetCurrentMenu(), menu_option) << "Start opens the options";

    // The stick moves the highlight too: held over, it repeats.
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTY, 32767), 0);
    pump();
    EXPECT_TRUE(scene_->getMenuFocus()->current());

    ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
    device_ = -1;
    SDL_JoystickClose(stick_);
    stick_ = nullptr;
    pump();
    EXPECT_EQ(pads(), 0u) << "pulled out";
}

}  // namespace
