// SPDX-License-Identifier: MIT
#include "engine/app/InputReplay.h"

#include "engine/app/AccelerometerFeed.h"
#include "engine/events/EventDispatcher.h"

namespace eng {
namespace {
constexpr double kDue = 1e-9;  // rounding of the summed frame times
}

int InputReplay::takeTouchId() {
    if (freeIds_.empty()) return nextId_++;
    const int id = freeIds_.back();
    freeIds_.pop_back();
    return id;
}

void InputReplay::moveTouches(double time, EventDispatcher& dispatcher) {
    // Kept touches slide down in place: one pass, however many lift.
    std::size_t kept = 0;
    for (ScriptTouch& touch : touches_) {
        const ScriptEvent& e = touch.event;
        const double end = e.time + e.duration;
        // A drag of zero duration is over at its first move, so the division below never sees
        // zero. A drag from x 0 to 100 begun at 2.0 for 0.5 s is at x 20 when the time is 2.1.
        const bool over = e.kind == ScriptEvent::Kind::Tap || time + kDue >= end;
        Vec2 at = e.kind == ScriptEvent::Kind::Tap ? e.from : e.to;
        if (!over) at = e.from + (e.to - e.from) * static_cast<float>((time - e.time) / e.duration);
        const TouchPoint point{touch.id, at};
        if (e.kind == ScriptEvent::Kind::Drag)
            dispatcher.dispatchTouches(TouchPhase::Moved, {&point, 1});
        if (over) {
            dispatcher.dispatchTouches(TouchPhase::Ended, {&point, 1});
            freeIds_.push_back(touch.id);
        } else {
            touches_[kept++] = touch;
        }
    }
    touches_.resize(kept);
}

void InputReplay::deliver(double time, EventDispatcher& dispatcher,
                          AccelerometerFeed& accelerometer) {
    // Touches already down move (or lift) before new events, so a tap is never up in its own frame.
    moveTouches(time, dispatcher);
    // An event held back by the limit keeps its scripted time, so a late drag begins at its start
    // point and then jumps to where the script has it by the next frame.
    for (std::size_t started = 0; started < kMaxEventsPerFrame && next_ < events_.size() &&
                                  events_[next_].time <= time + kDue;
         ++started, ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.kind) {
            case ScriptEvent::Kind::Tap:
            case ScriptEvent::Kind::Drag: {
                const TouchPoint point{takeTouchId(), e.from};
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
