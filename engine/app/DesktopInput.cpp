// SPDX-License-Identifier: MIT
#include "engine/app/DesktopInput.h"

#include <algorithm>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

// Touches go out singly, since SDL reports one finger per event, even when several move at once.
void dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    const TouchPoint point{id, location};
    EventDispatcher::instance().dispatchTouches(phase, {&point, 1});
}

Vec2 mouseAt(const View& view, Sint32 x, Sint32 y) {
    return view.windowToDesign(Vec2(static_cast<float>(x), static_cast<float>(y)));
}

// As on a phone, a touch starts only on the play area (the side panel included), and one that
// slides off it stays at its edge: the bars around it are no part of the game.
bool onPlayArea(Vec2 at) {
    return Screen::instance().playRect().containsPoint(at);
}

Vec2 keptOnPlayArea(Vec2 at) {
    const Rect play = Screen::instance().playRect();
    return Vec2(std::clamp(at.x, play.minX(), play.maxX()),
                std::clamp(at.y, play.minY(), play.maxY()));
}

// Unknown makes handleKey drop the key. U and F11 are dealt with there before this is asked.
KeyCode keyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_m:
            return KeyCode::M;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        default:
            return KeyCode::Unknown;
    }
}

}  // namespace

void DesktopInput::pollEvents(View& view) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, view);
}

// A finger already down keeps its id; a new one gets the smallest free id from 1 up. With 1 and 2
// down, lifting 1 lets the next finger be 1 again.
int DesktopInput::touchIdFor(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int id = 1;  // 0 is the mouse
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

void DesktopInput::handle(const SDL_Event& event, View& view) {
    switch (event.type) {
        case SDL_QUIT:
            Director::instance().end();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            activity_.setMinimised(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            activity_.setMinimised(false);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, view);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, view);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel, view);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            gamepads_.handle(event);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // Fingers also arrive as mouse events on some systems; they are handled as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            const Vec2 at = mouseAt(view, event.button.x, event.button.y);
            if (!onPlayArea(at)) break;
            mouseDown_ = true;
            dispatchTouch(TouchPhase::Began, 0, at);
            break;
        }
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
            dispatchTouch(TouchPhase::Moved, 0,
                          keptOnPlayArea(mouseAt(view, event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (!mouseDown_ || event.button.which == SDL_TOUCH_MOUSEID ||
                event.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = false;
            dispatchTouch(TouchPhase::Ended, 0,
                          keptOnPlayArea(mouseAt(view, event.button.x, event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 at = view.normalizedToDesign(Vec2(event.tfinger.x, event.tfinger.y));
            if (event.type == SDL_FINGERDOWN) {
                if (onPlayArea(at))
                    dispatchTouch(TouchPhase::Began, touchIdFor(event.tfinger.fingerId), at);
            } else if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                const bool up = event.type == SDL_FINGERUP;
                dispatchTouch(up ? TouchPhase::Ended : TouchPhase::Moved, it->second,
                              keptOnPlayArea(at));
                if (up) fingers_.erase(it);
            }
            break;
        }
        default:
            break;
    }
}

void DesktopInput::handleWindow(const SDL_WindowEvent& event, View& view) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            view.refreshSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            activity_.setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            activity_.setMinimised(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            activity_.setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            activity_.setFocused(true);
            break;
        default:
            break;
    }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event, View& view) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_u) {
        accelerometer_.setKeyHeld(event.type == SDL_KEYDOWN);
        return;
    }
    const KeyCode code = keyCode(key);
    // The arrows move a highlight: on each press, and again as a held key repeats.
    const bool arrow = code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left ||
                       code == KeyCode::Right;
    if (event.type == SDL_KEYDOWN) {
        if (key == SDLK_F11 && !event.repeat) view.toggleFullscreen();
        if (arrow) EventDispatcher::instance().dispatchKeyReleased(code);
        return;
    }
    if (code != KeyCode::Unknown && !arrow) EventDispatcher::instance().dispatchKeyReleased(code);
}

void DesktopInput::handleWheel(const SDL_MouseWheelEvent& event, const View& view) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Notches of a wheel, or a touchpad's finer steps; up is positive, as the desktop has it.
    float notches = event.preciseY;
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0.f) return;
    EventDispatcher::instance().dispatchScroll(mouseAt(view, event.mouseX, event.mouseY), notches);
}

}  // namespace eng
