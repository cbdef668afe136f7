#pragma once
// Actions made of actions: one after another, together, repeated.
//
// Time carries over: when a step ends inside a frame, the rest of that frame goes to the next step
// at once, so steps of no length at the end of a sequence run in the same frame as the step they
// follow, and a repeat starts its next round inside the frame where the last one ended.

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Sequence : public Action {
  public:
    static Sequence* create(std::initializer_list<Action*> steps);
    static Sequence* create(const std::vector<Action*>& steps);
    explicit Sequence(const std::vector<Action*>& steps);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    float getDuration() const override { return duration_; }
    /// The steps reversed, last first; nullptr when one of them has no reverse.
    Action* reverse() const override;

  private:
    std::vector<Ref<Action>> steps_;
    std::size_t current_ = 0;
    float duration_ = 0.f;
    bool done_ = false;
};

/// Runs its actions together; it ends with the longest.
class Spawn : public Action {
  public:
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    explicit Spawn(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    float getDuration() const override { return duration_; }
    /// Each action reversed, the shorter ones delayed so that all of them end together.
    Action* reverse() const override;

  private:
    std::vector<Ref<Action>> actions_;
    float duration_ = 0.f;
    bool done_ = false;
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
    float getDuration() const override;
    Action* reverse() const override;

  private:
    Ref<Action> action_;
    unsigned times_;
    unsigned completed_ = 0;
    bool done_ = false;
};

/// Runs its action over and over until stopped. An action that takes no time runs once a frame.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(Action* action);
    explicit RepeatForever(Action* action);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    float getDuration() const override { return kForever; }
    Action* reverse() const override;

  private:
    Ref<Action> action_;
};

}  // namespace eng
