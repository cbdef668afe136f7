#pragma once
// Actions that happen at once and take no time: a call, removal from the parent, show, hide.

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class CallFunc : public InstantAction {
  public:
    static CallFunc* create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void execute() override;

  private:
    std::function<void()> fn_;
};

/// Removes the node from its parent (by default with cleanup, which also ends this action).
class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

  protected:
    void execute() override;

  private:
    bool cleanup_;
};

class Show : public InstantAction {
  public:
    static Show* create();
    Action* reverse() const override;

  protected:
    void execute() override;
};

class Hide : public InstantAction {
  public:
    static Hide* create();
    Action* reverse() const override;

  protected:
    void execute() override;
};

}  // namespace eng
