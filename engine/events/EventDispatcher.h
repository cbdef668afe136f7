// SPDX-License-Identifier: MIT
#pragma once
// Delivers input and named custom events to listeners, synchronously, inside the dispatch call.
//
// Listeners hear in priority order (lower first; equal priorities in the order they were added).
// Adding or removing listeners during a dispatch, the running one included, is safe: a removed
// listener hears nothing more, even later in the same dispatch; one added hears from the next
// dispatch on. A listener tied to a node goes away with the node's cleanup or destruction.
//
// Touches are all-at-once: each touch listener gets every touch of the event, unless an earlier
// listener claimed it on began (TouchListener::claimsTouch): then only the claimer gets it. The
// dispatcher follows each touch id from began to ended and keeps its start and previous locations.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/events/EventListener.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"

namespace eng {

class Node;

class EventDispatcher {
  public:
    static EventDispatcher& instance();

    /// Registers `listener` (which must not be registered already) at `priority`; with an `owner`
    /// it is removed with that node.
    void addListener(EventListener* listener, int priority, Node* owner = nullptr);
    /// Shorthand for a CustomListener; returns it (held by the dispatcher).
    CustomListener* addCustomListener(std::string name, CustomListener::Handler handler,
                                      int priority, Node* owner = nullptr);
    void removeListener(EventListener* listener);
    void removeListenersForNode(const Node* owner);
    void removeCustomListeners(std::string_view name);
    /// Every listener of every kind (the game clears them all when it hands over to a new scene).
    void removeAllListeners();
    std::size_t listenerCount() const;

    /// Calls every listener of `name` with `payload`, which must stay valid until this returns.
    void dispatchCustomEvent(std::string_view name, void* payload = nullptr);
    /// Feeds one touch event: the touches of `points` that changed in this phase, in design units.
    /// Moves and ends of ids that never began are ignored.
    void dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points);
    /// Ends every touch still down with a cancel (the window lost focus, the app went away).
    void cancelAllTouches();
    void dispatchKeyReleased(KeyCode key);
    /// The wheel or touchpad scrolled `notches` (up positive) with the pointer `at` (design units);
    /// listeners hear it in turn until one takes it.
    void dispatchScroll(Vec2 at, float notches);
    void dispatchAcceleration(const Acceleration& sample);

    /// Whether the game wants accelerometer samples, and how often (seconds); the app layer reads
    /// these and feeds dispatchAcceleration.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerInterval(float seconds) { accelerometerInterval_ = seconds; }
    float getAccelerometerInterval() const { return accelerometerInterval_; }

    /// Touches currently down, by id.
    std::size_t activeTouchCount() const { return touches_.size(); }

  private:
    /// Calls `deliver(listener)` on each live listener of `kind`, guarding the list.
    template <class Deliver>
    void forEachListener(EventListener::Kind kind, Deliver&& deliver);
    void insertSorted(Ref<EventListener> listener);
    void unregister(EventListener& listener);
    void settle();
    Touch* findTouch(int id) const;

    /// What one touch dispatch works with, kept between dispatches (by nesting depth).
    struct TouchLists {
        std::vector<Ref<Touch>> held;
        std::vector<Touch*> batch;
        std::vector<Touch*> mine;
    };

    std::vector<std::unique_ptr<TouchLists>> touchLists_;
    std::size_t touchDepth_ = 0;
    std::vector<Ref<EventListener>> listeners_;
    std::vector<Ref<EventListener>> pending_;
    std::vector<Ref<EventListener>> settledArrivals_;
    std::vector<Ref<EventListener>> settledDead_;
    std::vector<Ref<Touch>> touches_;
    std::uint64_t nextOrder_ = 0;
    int dispatchDepth_ = 0;
    bool needsSweep_ = false;
    bool accelerometerEnabled_ = false;
    float accelerometerInterval_ = 1.f / 60.f;
};

}  // namespace eng
