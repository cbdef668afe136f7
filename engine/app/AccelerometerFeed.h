// SPDX-License-Identifier: MIT
#pragma once
// The desktop's stand-in for an accelerometer: the device is upright (y = 0 g) unless it is held
// upside down (y = 1 g), by the U key or by a replay script. Samples go to the EventDispatcher at
// the interval it asks for, while it has the accelerometer enabled.

namespace eng {

class EventDispatcher;

class AccelerometerFeed {
  public:
    void setKeyHeld(bool held) { keyHeld_ = held; }
    void setScripted(bool upsideDown) { scripted_ = upsideDown; }
    bool isUpsideDown() const { return keyHeld_ || scripted_; }

    /// Moves on by `dt` seconds of game time (now `time`), delivering the samples that are due.
    void advance(double dt, double time, EventDispatcher& dispatcher);

  private:
    bool keyHeld_ = false;
    bool scripted_ = false;
    double sinceSample_ = 0.0;
};

}  // namespace eng
