// SPDX-License-Identifier: MIT
#pragma once
// Timed actions: something that changes a node over time, stepped once a frame by the
// ActionManager.
//
// Time is exact across frames: `step(dt)` hands back the part of dt it did not need because the
// action ended inside it, and composite actions spend that remainder on what comes next in the
// same frame. An action captures its start state (position, opacity, ...) in `startWithTarget`,
// that is when it starts running, not when it is made.

#include <limits>

#include "engine/base/Object.h"

namespace eng {

class Node;

class Action : public Object {
  public:
    static constexpr int kNoTag = -1;
    /// Time below this is rounding, not time: an action within it of its end has ended.
    static constexpr double kTimeEpsilon = 1e-6;
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    /// Binds the action to `target` and captures its start state; called again on each restart.
    virtual void startWithTarget(Node* target);
    /// Advances by `dt` seconds; returns the seconds of `dt` left over after the action ended
    /// (0 while it is still running).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    /// Lets go of the target; called when the action ends or is stopped.
    virtual void stop();
    /// Lets go of a target that is being destroyed, touching nothing of it (inner actions too).
    virtual void forgetTarget() { target_ = nullptr; }
    /// Seconds from start to end; kForever for endless actions.
    virtual float getDuration() const = 0;
    /// A new action that undoes this one over the same time, or nullptr when it has no reverse
    /// (the "to" actions, calls, remove-self).
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = kNoTag;
};

/// An action with a duration, driven by progress p = elapsed / duration.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(float durationSeconds);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    float getDuration() const override { return duration_; }
    /// Applies progress p: 0 at the start, 1 at the end; easing may take it outside [0, 1].
    virtual void update(float p) = 0;
    double getElapsed() const { return elapsed_; }

  private:
    float duration_;
    double elapsed_ = 0.0;
    bool done_ = false;
};

/// An action that happens at once: it takes no time and hands all of dt on.
class InstantAction : public IntervalAction {
  public:
    InstantAction() : IntervalAction(0.f) {}
    void update(float p) final;

  protected:
    virtual void execute() = 0;
};

/// Waits.
class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(float seconds);
    explicit DelayTime(float seconds) : IntervalAction(seconds) {}
    void update(float) override {}
    Action* reverse() const override;
};

}  // namespace eng
