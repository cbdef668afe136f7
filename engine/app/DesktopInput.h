// SPDX-License-Identifier: MIT
#pragma once
// Desktop events to the game's input: the left mouse button is touch 0 and each SDL finger another
// touch (positions in design units; a touch starts only on the play area, not in the bars around
// it); the mouse wheel and a touchpad's scrolling are scroll events at the pointer; Escape,
// Backspace and the Android back key are the back key, and Space, Enter and M reach the game too
// (each on release), the arrows on each press and repeat; holding U holds the device upside
// down; F11 toggles full screen; game controllers are keys too (GamepadInput). Minimising the
// window and losing the focus go to the WindowActivity.

#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/app/GamepadInput.h"
#include "engine/app/WindowActivity.h"

namespace eng {

class AccelerometerFeed;
class AppDelegate;
class View;

class DesktopInput {
  public:
    DesktopInput(AppDelegate& delegate, AccelerometerFeed& accelerometer)
        : accelerometer_(accelerometer), activity_(delegate) {}

    /// Handles every pending SDL event (a quit ends the app through the Director).
    void pollEvents(View& view);
    /// The held stick's repeats; dt in seconds of real time.
    void advance(double dt) { gamepads_.advance(dt); }

    const GamepadInput& gamepads() const { return gamepads_; }
    WindowActivity& activity() { return activity_; }
    const WindowActivity& activity() const { return activity_; }

  private:
    void handle(const SDL_Event& event, View& view);
    void handleWindow(const SDL_WindowEvent& event, View& view);
    void handleKey(const SDL_KeyboardEvent& event, View& view);
    void handleWheel(const SDL_MouseWheelEvent& event, const View& view);
    int touchIdFor(SDL_FingerID finger);

    AccelerometerFeed& accelerometer_;
    WindowActivity activity_;
    GamepadInput gamepads_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace eng
