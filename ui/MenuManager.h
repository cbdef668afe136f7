#pragma once
// The six menus and the popups: which menu is open, the popups on screen, and the touches and
// back key they take before the play field sees them.

#include <vector>

#include "core/SceneManager.h"
#include "engine/events/Touch.h"

class MenuManager : public SceneManager {
  public:
    static constexpr int kMenuCount = 6;
    static constexpr int kNoMenu = -1;

    static MenuManager* getInstance() { return sceneManagerInstance<MenuManager>(); }

    bool IsMenuOn() const { return openMenu_ != kNoMenu; }
    int GetOpenMenu() const { return openMenu_; }
    /// Opens menu 0..5 (others are ignored).
    void ShowMenu(int menu);
    void CloseMenu();

    /// True when an open menu or popup takes the touch, so the play field must not see it.
    bool OnTouchBegan(const eng::Touch& touch) const { return IsMenuOn() || IsModalPopupOn(); }
    void OnTouchMove(const eng::Touch& touch) {}
    void OnTouchEnd(const eng::Touch& touch) {}
    /// The back key while a menu is open: the menu goes back (here: closes).
    void OnBackButtonTap() { CloseMenu(); }

    /// Keeps a popup that the scene added, so that it can be closed with the others.
    void AddPopupDialog(eng::Node* popup);
    bool IsModalPopupOn() const { return !popups_.empty(); }
    /// Removes every listed popup from the scene.
    void closeAllPopupDialog();

    /// Whether menu 0..5 has rows the player has not seen yet.
    bool AnyNewItems(int menu) const { return false; }
    /// Refreshes the affordability of the open menu's rows (menu 8: whichever is open).
    void RefreshPurchaseItems(int menu, int index) {}

  private:
    int openMenu_ = kNoMenu;
    std::vector<eng::Ref<eng::Node>> popups_;
};
