// SPDX-License-Identifier: MIT
#pragma once
// Listeners: one small object per interest, carrying the callbacks. Register them with the
// EventDispatcher at a priority; fill only the callbacks you need.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"

namespace eng {

class Node;

class EventListener : public Object {
  public:
    enum class Kind { Touch, Key, Acceleration, Custom, Scroll };

    Kind getKind() const { return kind_; }
    int getPriority() const { return priority_; }
    /// The node whose cleanup or destruction removes the listener, or nullptr.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return registered_; }
    /// A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

  private:
    friend class EventDispatcher;

    Kind kind_;
    int priority_ = 0;
    std::uint64_t order_ = 0;
    Node* node_ = nullptr;
    bool registered_ = false;
    bool enabled_ = true;
};

/// All touches of one event at once: every listener sees every touch, except touches that an
/// earlier listener claimed when they began.
class TouchListener : public EventListener {
  public:
    using Handler = std::function<void(const std::vector<Touch*>&)>;

    static TouchListener* create() { return autoreleased<TouchListener>(); }
    TouchListener() : EventListener(Kind::Touch) {}

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

    /// Asked on began for each touch this listener gets (before onTouchesBegan); a touch it
    /// claims goes from then on to this listener only, to its end. Unset: claims nothing.
    std::function<bool(const Touch&)> claimsTouch;
};

class KeyListener : public EventListener {
  public:
    static KeyListener* create() { return autoreleased<KeyListener>(); }
    KeyListener() : EventListener(Kind::Key) {}

    std::function<void(KeyCode)> onKeyReleased;
};

/// The mouse wheel or a touchpad's scrolling at a point of the play area (design units).
class ScrollListener : public EventListener {
  public:
    static ScrollListener* create() { return autoreleased<ScrollListener>(); }
    ScrollListener() : EventListener(Kind::Scroll) {}

    /// Notches scrolled (up positive; a touchpad gives fractions); true when this listener took
    /// them, and none after it hears them.
    std::function<bool(Vec2 at, float notches)> onScroll;
};

class AccelerationListener : public EventListener {
  public:
    static AccelerationListener* create() { return autoreleased<AccelerationListener>(); }
    AccelerationListener() : EventListener(Kind::Acceleration) {}

    std::function<void(const Acceleration&)> onAcceleration;
};

/// A named event with one opaque payload pointer, valid only during the dispatch.
class CustomListener : public EventListener {
  public:
    using Handler = std::function<void(void* payload)>;

    static CustomListener* create(std::string name, Handler handler) {
        return autoreleased<CustomListener>(std::move(name), std::move(handler));
    }
    CustomListener(std::string name, Handler handler)
        : EventListener(Kind::Custom), onEvent(std::move(handler)), name_(std::move(name)) {}

    const std::string& getEventName() const { return name_; }

    Handler onEvent;

  private:
    std::string name_;
};

}  // namespace eng
