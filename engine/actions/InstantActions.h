// SPDX-License-Identifier: MIT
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

/// Shows or hides the node.
class SetVisible : public InstantAction {
  public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    Action* reverse() const override;

  protected:
    void execute() override;

  private:
    bool visible_;
};

struct Show {
    static SetVisible* create();
};
struct Hide {
    static SetVisible* create();
};

}  // namespace eng
