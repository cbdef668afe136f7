// SPDX-License-Identifier: MIT
#include "engine/app/AccelerometerFeed.h"

#include "engine/events/EventDispatcher.h"

namespace eng {

void AccelerometerFeed::advance(double dt, double time, EventDispatcher& dispatcher) {
    if (!dispatcher.isAccelerometerEnabled()) {
        sinceSample_ = 0.0;
        return;
    }
    sinceSample_ += dt;
    const double interval = dispatcher.getAccelerometerInterval();
    // At most one sample a frame, like a sensor polled by the frame loop; the rest is kept.
    if (sinceSample_ + 1e-9 < interval) return;
    sinceSample_ = interval > 0.0 ? sinceSample_ - interval : 0.0;
    if (sinceSample_ > interval) sinceSample_ = 0.0;
    Acceleration sample;
    sample.y = isUpsideDown() ? 1.0 : 0.0;
    sample.timestamp = time;
    dispatcher.dispatchAcceleration(sample);
}

}  // namespace eng
