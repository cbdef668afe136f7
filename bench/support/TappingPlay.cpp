// SPDX-License-Identifier: MIT
#include "bench/support/TappingPlay.h"

#include <string>

#include "engine/app/AccelerometerFeed.h"
#include "engine/app/InputReplay.h"
#include "engine/app/InputScript.h"
#include "engine/events/EventDispatcher.h"
#include "sim/SimSession.h"

namespace {

constexpr double kTapsPerSecond = 10.0;
// Long enough for any benchmark; the script is made once.
constexpr double kScriptSeconds = 4000.0;
// In the middle of the food, in design units.
constexpr const char* kTapPoint = " tap 500 600\n";
constexpr double kClockStart = 1767603600.0;  // 2026-01-05 09:00 UTC
constexpr std::uint32_t kSeed = 7;

// Tap i falls at (i + 0.5) / 10 s: 0.05, 0.15 and so on, 40,000 lines ending at 3999.95 s.
std::string tapScript() {
    std::string text;
    const long taps = static_cast<long>(kScriptSeconds * kTapsPerSecond);
    for (long i = 0; i < taps; ++i)
        text += std::to_string((static_cast<double>(i) + 0.5) / kTapsPerSecond) + kTapPoint;
    return text;
}

}  // namespace

TappingPlay::TappingPlay(const std::filesystem::path& dataDir)
    : session_(std::make_unique<SimSession>(dataDir, kSeed, kClockStart)),
      taps_(std::make_unique<eng::InputReplay>(eng::parseInputScript(tapScript(), "taps"))),
      accelerometer_(std::make_unique<eng::AccelerometerFeed>()) {
    ready_ = session_->open();
}

TappingPlay::~TappingPlay() = default;

void TappingPlay::frame() {
    // Multiplied from the frame count, not summed, so rounding errors do not pile up.
    const double time = static_cast<double>(frames_) * SimSession::kStep;
    taps_->deliver(time, eng::EventDispatcher::instance(), *accelerometer_);
    accelerometer_->advance(SimSession::kStep, time, eng::EventDispatcher::instance());
    session_->step();
    ++frames_;
}
