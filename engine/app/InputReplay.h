// SPDX-License-Identifier: MIT
#pragma once
// Plays a parsed input script into the EventDispatcher as the game time passes: a tap is a touch
// down in the frame its time is reached and up in the next; a drag moves every frame in a straight
// line and ends where it was told, DURATION seconds after it began. At most kMaxEventsPerFrame
// events start in one frame; the rest of a crowd wait for the next frames, in their order.

#include <vector>

#include "engine/app/InputScript.h"

namespace eng {

class AccelerometerFeed;
class EventDispatcher;

class InputReplay {
  public:
    /// More than two hands' worth of fingers: a script of thousands of taps at one moment plays
    /// over several frames instead of stalling one.
    static constexpr std::size_t kMaxEventsPerFrame = 20;

    explicit InputReplay(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

    /// Delivers everything due at the start of the frame that begins at game time `time`.
    void deliver(double time, EventDispatcher& dispatcher, AccelerometerFeed& accelerometer);
    bool isFinished() const { return next_ >= events_.size() && touches_.empty(); }

  private:
    struct ScriptTouch {
        int id;
        ScriptEvent event;
    };

    /// A touch id no touch down holds, in constant time.
    int takeTouchId();
    void moveTouches(double time, EventDispatcher& dispatcher);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    std::vector<ScriptTouch> touches_;
    /// Ids of lifted touches, the latest last, and the next id never given out.
    std::vector<int> freeIds_;
    int nextId_ = 0;
};

}  // namespace eng
