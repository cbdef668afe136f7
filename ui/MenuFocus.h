// SPDX-License-Identifier: MIT
#pragma once
// The highlight that the arrow keys and a game controller move over what a finger could tap:
// the menu bar's buttons, the open menu's close button and rows, the buttons of the popup on
// top. Choosing taps the highlighted button as a finger would, through the same road. It shows
// at the first arrow, moves to the first row or button of each menu or popup that opens, and
// goes away with the last of them (the field is then tapped again).

#include <vector>

#include "engine/events/Input.h"
#include "engine/scene/Node.h"

class Hud;
class RectButton;

class MenuFocus : public eng::Node {
  public:
    /// Above the menus and the popups.
    static constexpr int kZOrder = 990;
    /// The touch a choice makes; far from the mouse's, the fingers' and the Space key's.
    static constexpr int kTouchId = 1001;

    /// A highlight over `hud`'s menu bar and the menus, drawn in `layer`.
    static MenuFocus* addTo(eng::Node& layer, const Hud& hud);

    /// An arrow: shows the highlight, or moves it to the nearest button that way.
    void move(eng::KeyCode arrow);
    /// Taps the highlighted button; false (nothing done) when none is highlighted.
    bool choose();
    /// Takes the highlight away; false when none was shown on what is open now.
    bool hide();
    RectButton* current() const { return current_; }

    /// Follows the button (lists scroll, menus and popups open and close).
    void update(float dt) override;

    explicit MenuFocus(const Hud& hud) : hud_(hud) {}

  private:
    /// What can be highlighted now, and which menu or popup that is.
    std::vector<RectButton*> targets() const;
    const void* context() const;
    bool isMenuBarButton(const RectButton* button) const;
    void highlight(RectButton* button);
    void buildFrame();
    void placeFrame();

    const Hud& hud_;
    RectButton* current_ = nullptr;
    /// Where the highlight was when a popup came over it, to go back to.
    RectButton* beforePopup_ = nullptr;
    const void* context_ = nullptr;
    bool inPopup_ = false;
    std::vector<eng::Node*> edges_;
};
