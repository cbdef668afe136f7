// SPDX-License-Identifier: MIT
#pragma once
// Actions made of actions: one after another, together, repeated.
//
// Time carries over: when a step ends inside a frame, the rest of that frame goes to the next step
// at once, so steps of no length at the end of a sequence run in the same frame as the step they
// follow, and a repeat starts its next round inside the frame where the last one ended.
// A sequence stopped by one of its own steps (a remove-self with cleanup, a call that stops the
// node's actions) still runs the steps of no length that follow it in that frame, then ends.

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

/// The actions of a group: up to four (nearly every group the game makes) in place, more on the
/// heap, so most groups cost no allocation of their own.
class ActionList {
  public:
    explicit ActionList(std::span<Action* const> actions);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Ref<Action>& operator[](std::size_t i) const { return data()[i]; }
    const Ref<Action>* begin() const { return data(); }
    const Ref<Action>* end() const { return data() + size_; }

  private:
    static constexpr std::size_t kInPlace = 4;
    const Ref<Action>* data() const { return size_ <= kInPlace ? inPlace_.data() : more_.data(); }

    std::array<Ref<Action>, kInPlace> inPlace_;
    std::vector<Ref<Action>> more_;
    std::size_t size_ = 0;
};

/// What Sequence and Spawn share: the actions they hold and their end.
class ActionGroup : public Action {
  public:
    bool isDone() const override { return done_; }
    float getDuration() const override { return duration_; }
    void stop() override;
    void forgetTarget() override;

  protected:
    /// The group lasts the sum of its actions' durations, or the longest of them.
    enum class Timing { Sum, Longest };
    ActionGroup(std::span<Action* const> actions, Timing timing);

    ActionList actions_;
    float duration_ = 0.f;
    bool done_ = false;
};

class Sequence : public ActionGroup {
  public:
    static Sequence* create(std::initializer_list<Action*> steps);
    static Sequence* create(const std::vector<Action*>& steps);
    explicit Sequence(std::span<Action* const> steps) : ActionGroup(steps, Timing::Sum) {}

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    /// The steps reversed, last first; nullptr when one of them has no reverse.
    Action* reverse() const override;

  private:
    std::size_t current_ = 0;
};

/// Runs its actions together; it ends with the longest.
class Spawn : public ActionGroup {
  public:
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    explicit Spawn(std::span<Action* const> actions) : ActionGroup(actions, Timing::Longest) {}

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    /// Each action reversed, the shorter ones delayed so that all of them end together.
    Action* reverse() const override;
};

/// Runs its action `times` times over; restarting it captures the start state afresh.
class Repeat : public Action {
  public:
    static Repeat* create(Action* action, unsigned times);
    Repeat(Action* action, unsigned times);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    void forgetTarget() override;
    float getDuration() const override;
    Action* reverse() const override;

  protected:
    static constexpr unsigned kEndless = ~0u;
    Ref<Action> action_;

  private:
    unsigned times_;
    unsigned completed_ = 0;
    bool done_ = false;
};

/// Runs its action over and over until stopped. An action that takes no time runs once a frame.
class RepeatForever : public Repeat {
  public:
    static RepeatForever* create(Action* action);
    explicit RepeatForever(Action* action) : Repeat(action, kEndless) {}

    bool isDone() const override { return false; }
    float getDuration() const override { return kForever; }
    Action* reverse() const override;
};

}  // namespace eng
