// SPDX-License-Identifier: MIT
#pragma once
// Per-frame updates and repeating timers, owned by nodes.
//
// A node's per-frame update and its timers run only while the node is running (they wait while it
// is off the running scene) and stop for good with its cleanup or its destruction.
// Timers keep the remainder: a 1.0 s timer fires in the frame where the total time since it was
// started reaches 1.0 s, 2.0 s, ... whatever the frame lengths. It fires at most once a frame; a
// frame longer than the interval fires it once and keeps only the fraction of an interval.
// Scheduling and unscheduling during the tick is safe: what is added takes effect next frame, what
// is removed never fires again.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

class Scheduler {
  public:
    using TimerFn = std::function<void(float)>;

    static Scheduler& instance();

    /// Calls `target->update(dt)` each frame, in the order the nodes were scheduled.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    /// Calls `fn(secondsSinceLastCall)` every `intervalSeconds` (0: every frame); `repeats` further
    /// calls after the first (kRepeatForever: no end). Replaces a timer of `owner` with that key.
    /// `owner` may be null for a timer that belongs to no node (then it always runs).
    void schedule(Node* owner, std::string key, float intervalSeconds, TimerFn fn,
                  unsigned repeats = kRepeatForever);
    void unschedule(const Node* owner, std::string_view key);
    bool isScheduled(const Node* owner, std::string_view key) const;
    /// Stops the node's timers and its per-frame update.
    void unscheduleAll(const Node* owner);

    /// Per-frame updates, then timers, each in the order they were scheduled.
    void update(float dt);

    static constexpr unsigned kRepeatForever = ~0u;

  private:
    struct Timer {
        Node* owner;
        std::string key;
        TimerFn fn;
        double interval;
        double elapsed = 0.0;
        double sinceLastCall = 0.0;
        unsigned repeatsLeft;
        bool live = true;
    };
    struct Updater {
        Node* target;
        bool live = true;
    };

    void sweep();

    std::vector<Updater> updaters_;
    std::vector<Timer> timers_;
    bool ticking_ = false;
    bool sweeping_ = false;
    bool needsSweep_ = false;
};

}  // namespace eng
