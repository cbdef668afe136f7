// SPDX-License-Identifier: MIT
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Precondition.h"

namespace eng {

namespace {

// A child may already have been stopped, for example when its own step stopped the whole group.
// The target check keeps it from being stopped a second time.
void stopIfRunning(Action& action) {
    if (action.getTarget()) action.stop();
}

}  // namespace

// --- Groups ------------------------------------------------------------------------------------

ActionList::ActionList(std::span<Action* const> actions) : size_(actions.size()) {
    // This choice must agree with data(): the actions are never split between the two stores. With
    // five actions all five go to more_ and inPlace_ stays empty.
    Ref<Action>* slots = inPlace_.data();
    if (size_ > kInPlace) {
        more_.resize(size_);
        slots = more_.data();
    }
    for (std::size_t i = 0; i < size_; ++i) slots[i] = actions[i];
}

ActionGroup::ActionGroup(std::span<Action* const> actions, Timing timing) : actions_(actions) {
    for (Action* a : actions) {
        require(a != nullptr, "an action of a sequence or spawn is missing (null)");
        duration_ = timing == Timing::Sum ? duration_ + a->getDuration()
                                          : std::max(duration_, a->getDuration());
    }
}

void ActionGroup::stop() {
    for (const Ref<Action>& a : actions_) stopIfRunning(*a);
    Action::stop();
}

// Unlike stop(), this goes to each child without asking whether it is running.
void ActionGroup::forgetTarget() {
    for (const Ref<Action>& a : actions_) a->forgetTarget();
    Action::forgetTarget();
}

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<Action*> steps) {
    return autoreleased<Sequence>(std::span<Action* const>(steps.begin(), steps.size()));
}

Sequence* Sequence::create(const std::vector<Action*>& steps) {
    return autoreleased<Sequence>(std::span<Action* const>(steps));
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    done_ = false;
    // The first step starts with the sequence; each later one when its turn comes.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

// Example: a frame of 0.5 s reaches a step with 0.2 s left. That step returns 0.3, which goes to
// the next step at once; if that one lasts 1 s, it takes the 0.3 and the sequence returns 0.
double Sequence::step(double dt) {
    if (done_) return dt;
    // A step may stop this sequence (a remove-self with cleanup does). The steps due at once after
    // it still run in this frame, as they would have without the stop; nothing timed starts.
    Node* const node = target_;
    double rest = dt;
    while (current_ < actions_.size()) {
        Action& s = *actions_[current_];
        rest = s.step(rest);
        if (!s.isDone()) return 0.0;
        // If the step stopped the sequence, ActionGroup::stop() has already stopped the step too,
        // hence the check.
        stopIfRunning(s);
        if (++current_ == actions_.size()) break;
        Action& next = *actions_[current_];
        // No target here means the sequence was stopped during this call. Returning leaves the
        // timed step unstarted, so it cannot hold on to a node the sequence has let go.
        if (!target_ && next.getDuration() > 0.f) return 0.0;
        // Uses the saved node, as target_ may be null by now.
        next.startWithTarget(node);
    }
    // An empty sequence comes straight here and returns the whole dt.
    done_ = true;
    return rest;
}

Action* Sequence::reverse() const {
    std::vector<Action*> reversed;
    reversed.reserve(actions_.size());
    // Tests i before lowering it, so the unsigned index runs from size - 1 down to 0 without
    // wrapping, also when the list is empty.
    for (std::size_t i = actions_.size(); i-- > 0;) {
        Action* r = actions_[i]->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return autoreleased<Spawn>(std::span<Action* const>(actions.begin(), actions.size()));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    return autoreleased<Spawn>(std::span<Action* const>(actions));
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
    for (const Ref<Action>& a : actions_) a->startWithTarget(target);
}

double Spawn::step(double dt) {
    if (done_) return dt;
    // What is left of the frame is what the longest action did not need.
    double rest = dt;
    bool running = false;
    // The children run side by side, so each gets the full dt. With dt 0.5 and children that have
    // 0.1 and 0.3 left, the unused parts are 0.4 and 0.2, and the spawn returns 0.2.
    for (const Ref<Action>& a : actions_) {
        if (!a->getTarget()) continue;  // ended in an earlier frame
        const double unused = a->step(dt);
        // The child's step stopped the spawn and with it the other running children, so none of
        // them may be stepped any more.
        if (!target_) return 0.0;
        if (a->isDone()) {
            stopIfRunning(*a);
            rest = std::min(rest, unused);
        } else {
            running = true;
        }
    }
    if (running) return 0.0;
    done_ = true;
    return rest;
}

Action* Spawn::reverse() const {
    std::vector<Action*> reversed;
    reversed.reserve(actions_.size());
    for (const Ref<Action>& a : actions_) {
        Action* r = a->reverse();
        if (!r) return nullptr;
        // Forward, a short action is idle at the end; backward, that idle time has to come first.
        // A 1 s action in a 3 s spawn waits 2 s before its reverse starts.
        const float wait = duration_ - a->getDuration();
        reversed.push_back(wait > 0.f ? Sequence::create({DelayTime::create(wait), r}) : r);
    }
    return create(reversed);
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(Action* action, unsigned times) {
    return autoreleased<Repeat>(action, times);
}

Repeat::Repeat(Action* action, unsigned times) : action_(action), times_(times) {
    require(action != nullptr, "Repeat was given no action to repeat (null)");
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    completed_ = 0;
    done_ = false;
    action_->startWithTarget(target);
}

// Works like a sequence of the same action. With a 1 s action, three times and a dt of 2.5, two
// rounds end in this call and the third starts with the remaining 0.5. The first round was already
// started by startWithTarget.
double Repeat::step(double dt) {
    if (done_) return dt;
    double rest = dt;
    while (completed_ < times_) {
        const double before = rest;
        rest = action_->step(rest);
        if (!action_->isDone()) return 0.0;
        stopIfRunning(*action_);
        // Endless rounds are not counted: completed_ stays 0, so neither the loop condition nor
        // the break below can end them.
        if (times_ != kEndless) ++completed_;
        if (completed_ == times_) break;
        // A stopped repeat starts no further round, not even of an action without length, which a
        // sequence would still run.
        if (!target_) return 0.0;
        action_->startWithTarget(target_);
        // An endless round that used no time would come round again without end: next frame.
        if (times_ == kEndless && rest >= before) return 0.0;
    }
    done_ = true;
    return rest;
}

void Repeat::stop() {
    stopIfRunning(*action_);
    Action::stop();
}

void Repeat::forgetTarget() {
    action_->forgetTarget();
    Action::forgetTarget();
}

float Repeat::getDuration() const {
    return action_->getDuration() * static_cast<float>(times_);
}

Action* Repeat::reverse() const {
    Action* r = action_->reverse();
    return r ? create(r, times_) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(Action* action) {
    return autoreleased<RepeatForever>(action);
}

Action* RepeatForever::reverse() const {
    Action* r = action_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace eng
