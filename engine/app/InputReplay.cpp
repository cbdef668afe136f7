#include "engine/app/InputReplay.h"

#include <algorithm>

#include "engine/app/AccelerometerFeed.h"
#include "engine/events/EventDispatcher.h"

namespace eng {
namespace {
constexpr double kDue = 1e-9;  // rounding of the summed frame times
}

int InputReplay::freeTouchId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(touches_.begin(), touches_.end(),
                                      [id](const ScriptTouch& t) { return t.id == id; });
        if (!used) return id;
    }
}

void InputReplay::moveTouches(double time, EventDispatcher& dispatcher) {
    for (auto it = touches_.begin(); it != touches_.end();) {
        const ScriptEvent& e = it->event;
        const double end = e.time + e.duration;
        const bool over = e.kind == ScriptEvent::Kind::Tap || time + kDue >= end;
        Vec2 at = e.kind == ScriptEvent::Kind::Tap ? e.from : e.to;
        if (!over) at = e.from + (e.to - e.from) * static_cast<float>((time - e.time) / e.duration);
        const TouchPoint point{it->id, at};
        if (e.kind == ScriptEvent::Kind::Drag)
            dispatcher.dispatchTouches(TouchPhase::Moved, {&point, 1});
        if (over) {
            dispatcher.dispatchTouches(TouchPhase::Ended, {&point, 1});
            it = touches_.erase(it);
        } else {
            ++it;
        }
    }
}

void InputReplay::deliver(double time, EventDispatcher& dispatcher,
                          AccelerometerFeed& accelerometer) {
    // Touches already down move (or lift) before new events, so a tap is never up in its own frame.
    moveTouches(time, dispatcher);
    for (; next_ < events_.size() && events_[next_].time <= time + kDue; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.kind) {
            case ScriptEvent::Kind::Tap:
            case ScriptEvent::Kind::Drag: {
                const TouchPoint point{freeTouchId(), e.from};
                touches_.push_back({point.id, e});
                dispatcher.dispatchTouches(TouchPhase::Began, {&point, 1});
                break;
            }
            case ScriptEvent::Kind::Back:
                dispatcher.dispatchKeyReleased(KeyCode::Back);
                break;
            case ScriptEvent::Kind::UpsideDown:
                accelerometer.setScripted(e.on);
                break;
        }
    }
}

}  // namespace eng
