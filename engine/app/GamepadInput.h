// SPDX-License-Identifier: MIT
#pragma once
// Game controllers as keys, for a game that is played with a highlight over its buttons: A is
// Enter (choose), B the back key, X Space, Start the menu key; the d-pad and the left stick are
// the arrows, a stick held over to one side repeating as a held key does. Controllers may be
// plugged in and pulled out while the game runs.

#include <SDL.h>

#include <map>

#include "engine/events/Input.h"

namespace eng {

class GamepadInput {
  public:
    GamepadInput() = default;
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;
    ~GamepadInput();

    /// A controller event (added, removed, a button, an axis); others are ignored.
    void handle(const SDL_Event& event);
    /// The held stick's repeats; dt in seconds.
    void advance(double dt);
    /// Controllers open now.
    std::size_t count() const { return pads_.size(); }

    /// A stick held over repeats after this long, then at each step.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatStep = 0.15;

  private:
    void moveStick(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value);

    struct Stick {
        float x = 0.f;
        float y = 0.f;
    };
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, Stick> sticks_;
    /// The arrow the stick holds now, and when it repeats.
    KeyCode held_ = KeyCode::Unknown;
    double repeatIn_ = 0.0;
};

}  // namespace eng
