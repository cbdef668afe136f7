// SPDX-License-Identifier: MIT
#pragma once
// One finger on the screen, from touch began to touch ended. Locations are in design units.

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {

class EventListener;

class Touch : public Object {
  public:
    Touch(int id, Vec2 location)
        : id_(id), start_(location), previous_(location), current_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return current_; }
    /// Where the finger was at the previous event of this touch (the location itself on began).
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return current_ - previous_; }

    /// Moves the touch on to a new location, keeping the old one as the previous.
    void moveTo(Vec2 location) {
        previous_ = current_;
        current_ = location;
    }

  private:
    friend class EventDispatcher;

    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
    /// Whether a listener claimed this touch on began, and which (null once it is removed: the
    /// touch then goes to nobody until it ends).
    bool claimed_ = false;
    const EventListener* claimedBy_ = nullptr;
};

}  // namespace eng
