// SPDX-License-Identifier: MIT
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

Scheduler& Scheduler::instance() {
    // Never destroyed: nodes held by other statics may still die after main returns.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (isUpdateScheduled(target)) return;
    updaters_.push_back({target});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Updater& u : updaters_) {
        if (u.live && u.target == target) {
            u.live = false;
            needsSweep_ = true;
        }
    }
    // During a tick the entry is only marked, because erasing it would shift the elements that
    // update() is indexing.
    if (!ticking_) sweep();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updaters_.begin(), updaters_.end(),
                       [target](const Updater& u) { return u.live && u.target == target; });
}

void Scheduler::schedule(Node* owner, std::string key, float intervalSeconds, TimerFn fn,
                         unsigned repeats) {
    // The replacement goes to the end of the list, so it loses the old timer's place in the order
    // and starts from zero.
    unschedule(owner, key);
    timers_.push_back({owner, std::move(key), std::move(fn),
                       std::max(0.0, static_cast<double>(intervalSeconds)), 0.0, 0.0, repeats});
}

void Scheduler::unschedule(const Node* owner, std::string_view key) {
    for (Timer& t : timers_) {
        if (t.live && t.owner == owner && t.key == key) {
            t.live = false;
            needsSweep_ = true;
        }
    }
    if (!ticking_) sweep();
}

bool Scheduler::isScheduled(const Node* owner, std::string_view key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.live && t.owner == owner && t.key == key; });
}

void Scheduler::unscheduleAll(const Node* owner) {
    for (Timer& t : timers_) {
        if (t.live && t.owner == owner) {
            t.live = false;
            needsSweep_ = true;
        }
    }
    for (Updater& u : updaters_) {
        if (u.live && u.target == owner) {
            u.live = false;
            needsSweep_ = true;
        }
    }
    if (!ticking_) sweep();
}

void Scheduler::update(float dt) {
    ticking_ = true;
    // Indices, not iterators: callbacks may schedule more, which lands past the counts taken here.
    const std::size_t updaterCount = updaters_.size();
    for (std::size_t i = 0; i < updaterCount; ++i) {
        if (!updaters_[i].live || !updaters_[i].target->isRunning()) continue;
        // Keeps the node alive through its own update, even if that call drops the last other
        // reference.
        const Ref<Node> target(updaters_[i].target);
        target->update(dt);
    }
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* t = &timers_[i];
        if (!t->live || (t->owner && !t->owner->isRunning())) continue;
        t->elapsed += dt;
        t->sinceLastCall += dt;
        if (t->elapsed + Action::kTimeEpsilon < t->interval) continue;
        // Carries the remainder over: with interval 1.0 and elapsed 2.5, fmod(1.5, 1.0) leaves
        // 0.5. When the epsilon lets a timer fire slightly early, the small negative remainder is
        // kept too, so the error does not build up.
        t->elapsed = t->interval > 0.0 ? std::fmod(t->elapsed - t->interval, t->interval) : 0.0;
        const auto since = static_cast<float>(t->sinceLastCall);
        t->sinceLastCall = 0.0;
        // The count is settled before the call, so a callback can schedule its own key again. With
        // repeats = 2 the count goes 2, 1, 0 and the timer fires three times.
        if (t->repeatsLeft == 0) {
            t->live = false;
            needsSweep_ = true;
        } else if (t->repeatsLeft != kRepeatForever) {
            --t->repeatsLeft;
        }
        const Ref<Node> owner(t->owner);
        // The callback may schedule, which can move the vector: call a copy and drop `t`.
        const TimerFn fn = t->fn;
        fn(since);
    }
    ticking_ = false;
    if (needsSweep_) sweep();
}

void Scheduler::sweep() {
    // A timer's callback may hold the last reference to a node, whose destruction unschedules
    // again; so the callbacks are destroyed only after the lists are settled.
    if (sweeping_) return;
    sweeping_ = true;
    // Destroying callbacks below can mark more entries; the nested sweep() returns early, and this
    // loop picks them up in another pass.
    while (needsSweep_) {
        needsSweep_ = false;
        std::vector<TimerFn> dead;
        for (Timer& t : timers_) {
            // Moving the callback out first means erase_if destroys only an emptied function, and
            // no node's destructor runs while the list is being changed.
            if (!t.live) dead.push_back(std::move(t.fn));
        }
        std::erase_if(updaters_, [](const Updater& u) { return !u.live; });
        std::erase_if(timers_, [](const Timer& t) { return !t.live; });
        dead.clear();
    }
    sweeping_ = false;
}

}  // namespace eng
