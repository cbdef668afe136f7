// SPDX-License-Identifier: MIT
#include "sim/SimRun.h"

#include <chrono>

#include "engine/base/StopSignals.h"
#include "rewards/GoldBoxManager.h"
#include "sim/SimBot.h"
#include "sim/SimSession.h"
#include "sim/SimShopper.h"
#include "state/DataManager.h"
#include "world/DayManager.h"

namespace {

constexpr double kMinute = 60.0;
constexpr double kProgressEvery = 0.5;  // wall seconds

/// The figures of one minute, read from the running game.
SimSample liveSample(long minute, long taps) {
    const DataManager& data = *DataManager::getInstance();
    SimSample s;
    s.minute = minute;
    s.day = DayManager::getInstance()->GetDayNumber();
    s.stage = DayManager::getInstance()->GetDayLevel();
    s.coins = data.GetCoin().toString();
    s.cubes = data.GetCube().toString();
    s.damage = data.GetCurrentDaddyValue(daddy_button_type::basic_damage).toString();
    s.income = GoldBoxManager::getInstance()->GetCoinGainPerSecond().toString();
    // The rebirth row starts at level 1, so a player never reborn is recorded with 0.
    s.rebirths = data.GetDaddyLevel(daddy_button_type::rebirth) - 1;
    s.taps = taps;
    return s;
}

class Recorder {
  public:
    /// Rows for every minute that ended by `seconds`, `live` when the game is open; whether any
    /// row was added (the taps then went into the first).
    bool catchUp(double seconds, bool live, long taps) {
        bool added = false;
        // A minute is due once its end has passed: at 120 s the rows 1 and 2 exist. The small
        // slack lets a sum of 1/60 s steps that lands a hair under the boundary still count.
        while ((next_ + 1) * kMinute <= seconds + 1e-6) {
            added = true;
            ++next_;
            // A closed minute repeats the row before it. The very first row has nothing to repeat,
            // so it is read from the game in either case.
            if (live || samples_.empty()) {
                samples_.push_back(liveSample(next_, taps));
                taps = 0;
            } else {
                SimSample closed = samples_.back();
                closed.minute = next_;
                closed.taps = 0;
                samples_.push_back(closed);
            }
        }
        return added;
    }
    // Moves the rows out, so it is called once, after the last catchUp.
    std::vector<SimSample> take() { return std::move(samples_); }

  private:
    // The last minute recorded, 0 before the first row.
    long next_ = 0;
    std::vector<SimSample> samples_;
};

}  // namespace

SimOutcome runSimulation(const SimPlan& plan, const SimProgress& progress) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    auto wall = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };

    SimOutcome out;
    SimSession session(plan.dataDir, plan.seed, plan.clockStart);
    SimShopper shopper(0.0);
    SimBot bot(shopper);
    Recorder recorder;
    double lastReport = 0.0;
    long taps = 0;
    const double end = plan.hours * 3600.0;

    for (const SimVisit& visit : simVisits(plan.strategy, plan.hours)) {
        session.passTime(visit.start - session.elapsed());
        recorder.catchUp(session.elapsed(), false, 0);
        if (!session.open()) {
            out.started = false;
            break;
        }
        shopper.setTapsPerSecond(visit.active ? SimBot::kTapsPerSecond : 0.0);
        bot.beginVisit(session.scene(), visit.active, visit.length);
        const double close = visit.start + visit.length;
        while (session.elapsed() + SimSession::kStep / 2 < close && !eng::stopSignal()) {
            bot.act(SimSession::kStep);
            session.step();
            out.playedSeconds += SimSession::kStep;
            if (out.playedSeconds >= 3600.0 * static_cast<double>(out.wallAtPlayedHour.size() + 1))
                out.wallAtPlayedHour.push_back(wall());
            taps += bot.takeTaps();
            if (recorder.catchUp(session.elapsed(), true, taps)) taps = 0;
            if (progress && wall() - lastReport >= kProgressEvery) {
                lastReport = wall();
                progress(session.elapsed(), DayManager::getInstance()->GetDayNumber(), lastReport);
            }
        }
        if (recorder.catchUp(session.elapsed(), true, taps)) taps = 0;
        session.close();
        if (eng::stopSignal()) break;
    }
    if (const int signal = eng::stopSignal(); signal && out.started) {
        out.stoppedBy = signal;
        out.stoppedAt = session.elapsed();
    } else if (out.started) {
        session.passTime(std::max(0.0, end - session.elapsed()));
        recorder.catchUp(session.elapsed(), false, 0);
    }
    out.samples = recorder.take();
    out.wallSeconds = wall();
    return out;
}
