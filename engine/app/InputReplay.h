#pragma once
// Plays a parsed input script into the EventDispatcher as the game time passes: a tap is a touch
// down in the frame its time is reached and up in the next; a drag moves every frame in a straight
// line and ends where it was told, DURATION seconds after it began.

#include <vector>

#include "engine/app/InputScript.h"

namespace eng {

class AccelerometerFeed;
class EventDispatcher;

class InputReplay {
  public:
    explicit InputReplay(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

    /// Delivers everything due at the start of the frame that begins at game time `time`.
    void deliver(double time, EventDispatcher& dispatcher, AccelerometerFeed& accelerometer);
    bool isFinished() const { return next_ >= events_.size() && touches_.empty(); }

  private:
    struct ScriptTouch {
        int id;
        ScriptEvent event;
    };

    int freeTouchId() const;
    void moveTouches(double time, EventDispatcher& dispatcher);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    std::vector<ScriptTouch> touches_;
};

}  // namespace eng
