// SPDX-License-Identifier: MIT
// The input-script parser: any text as a --input script, parsed, and when it parses, replayed
// through the engine's event dispatcher at every moment one of its events begins or ends, and
// frame by frame after, until every touch is up.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/InputReplay.h"
#include "engine/app/InputScript.h"
#include "engine/events/EventDispatcher.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    std::vector<eng::ScriptEvent> events;
    try {
        events = eng::parseInputScript(fuzz::textOf(data, size), "fuzz.input");
    } catch (const eng::InputScriptError&) {
        return 0;
    }
    std::vector<double> moments;
    for (const eng::ScriptEvent& e : events) {
        if (!std::isfinite(e.time) || e.time < 0.0 || !std::isfinite(e.duration) ||
            e.duration < 0.0)
            std::abort();  // the parser lets no such event through
        moments.insert(moments.end(), {e.time, e.time + kFrame, e.time + e.duration,
                                       e.time + e.duration + kFrame});
    }
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    eng::InputReplay replay(events);
    eng::AccelerometerFeed accelerometer;
    eng::EventDispatcher& dispatcher = eng::EventDispatcher::instance();
    for (double moment : moments) replay.deliver(moment, dispatcher, accelerometer);
    // A frame starts only so many events; what was held back starts in the frames after.
    const std::size_t laterFrames = events.size() / eng::InputReplay::kMaxEventsPerFrame + 2;
    double time = moments.empty() ? 0.0 : moments.back();
    for (std::size_t frame = 0; frame < laterFrames && !replay.isFinished(); ++frame)
        replay.deliver(time += kFrame, dispatcher, accelerometer);
    if (!replay.isFinished()) std::abort();
    return 0;
}
