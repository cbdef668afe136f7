// SPDX-License-Identifier: MIT
#include "engine/app/GamepadInput.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace eng {
namespace {

// How far over the stick must be to count as an arrow, and how far back to let go of it.
constexpr float kStickPress = 0.5f;
constexpr float kStickRelease = 0.3f;

KeyCode keyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::Back;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::Menu;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::Right;
        default:
            return KeyCode::Unknown;
    }
}

bool isArrow(KeyCode key) {
    return key == KeyCode::Up || key == KeyCode::Down || key == KeyCode::Left ||
           key == KeyCode::Right;
}

}  // namespace

GamepadInput::~GamepadInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void GamepadInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) {
                logWarn("app", "cannot open game controller ", event.cdevice.which, ": ",
                        SDL_GetError());
                break;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_.count(id) > 0) {
                SDL_GameControllerClose(pad);  // announced twice: it is open already
                break;
            }
            pads_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            logInfo("app", "game controller connected: ", name ? name : "(no name)");
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = pads_.find(event.cdevice.which);
            if (it == pads_.end()) break;
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            sticks_.erase(event.cdevice.which);
            if (sticks_.empty()) held_ = KeyCode::Unknown;
            logInfo("app", "game controller removed");
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            // Arrows on the press, as the keyboard's; the rest on the release, as theirs.
            if (const KeyCode key = keyOf(event.cbutton.button); isArrow(key))
                EventDispatcher::instance().dispatchKeyReleased(key);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const KeyCode key = keyOf(event.cbutton.button);
                key != KeyCode::Unknown && !isArrow(key))
                EventDispatcher::instance().dispatchKeyReleased(key);
            break;
        case SDL_CONTROLLERAXISMOTION:
            moveStick(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                      event.caxis.value);
            break;
        default:
            break;
    }
}

void GamepadInput::moveStick(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Stick& stick = sticks_[pad];
    const float v = static_cast<float>(value) / 32767.f;
    (axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = v;
    // The side it leans to most; y grows downward on a controller.
    KeyCode key = KeyCode::Unknown;
    const float reach = std::max(std::abs(stick.x), std::abs(stick.y));
    const float needed = held_ == KeyCode::Unknown ? kStickPress : kStickRelease;
    if (reach >= needed) {
        if (std::abs(stick.x) >= std::abs(stick.y))
            key = stick.x > 0.f ? KeyCode::Right : KeyCode::Left;
        else
            key = stick.y > 0.f ? KeyCode::Down : KeyCode::Up;
    }
    if (key == held_) return;
    held_ = key;
    if (key == KeyCode::Unknown) return;
    repeatIn_ = kRepeatDelay;
    EventDispatcher::instance().dispatchKeyReleased(key);
}

void GamepadInput::advance(double dt) {
    if (held_ == KeyCode::Unknown) return;
    repeatIn_ -= dt;
    if (repeatIn_ > 0.0) return;
    repeatIn_ += kRepeatStep;
    EventDispatcher::instance().dispatchKeyReleased(held_);
}

}  // namespace eng
