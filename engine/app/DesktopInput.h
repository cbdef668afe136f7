// SPDX-License-Identifier: MIT
#pragma once
// Desktop events to the game's input: the left mouse button is touch 0 and each SDL finger another
// touch (positions in design units; a touch starts only on the play area, not in the bars around
// it); Escape, Backspace and the Android back key are the back key, and Space, Enter, M and the
// arrows reach the game too (each on release); holding U holds the device upside down; F11
// toggles full screen. Minimising the window sends the app to the background and restoring it
// brings it back; a focus loss does not.

#include <SDL.h>

#include <cstdint>
#include <map>

namespace eng {

class AccelerometerFeed;
class AppDelegate;
class View;

class DesktopInput {
  public:
    DesktopInput(AppDelegate& delegate, AccelerometerFeed& accelerometer)
        : delegate_(delegate), accelerometer_(accelerometer) {}

    /// Handles every pending SDL event (a quit ends the app through the Director).
    void pollEvents(View& view);

  private:
    void handle(const SDL_Event& event, View& view);
    void handleWindow(const SDL_WindowEvent& event, View& view);
    void handleKey(const SDL_KeyboardEvent& event, View& view);
    void goToBackground(bool background);
    int touchIdFor(SDL_FingerID finger);

    AppDelegate& delegate_;
    AccelerometerFeed& accelerometer_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
    bool background_ = false;
};

}  // namespace eng
