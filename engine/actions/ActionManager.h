// SPDX-License-Identifier: MIT
#pragma once
// Steps every running action once per frame.
//
// Each node keeps its own actions; the manager keeps the list of nodes that have any, in the order
// they got their first one. Actions of a node that is not running, or that sleeps while hidden
// and is hidden, are skipped (they wait).
// Starting or stopping actions, and removing or destroying nodes, is safe during the step: stopped
// actions are only marked and swept after the pass, and actions started during the pass take
// their first step in the next frame.

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

class Action;
class Node;

class ActionManager {
  public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    /// Steps every action of every running target by dt seconds.
    void update(float dt);
    /// Called by a node's destructor: forgets it without touching its actions' targets.
    void forgetTarget(Node* target);
    /// Nodes that currently have actions (running or waiting).
    std::size_t targetCount() const;

  private:
    template <class Pick>
    void stopWhere(Node* target, Pick pick);
    /// After the pass: settles the targets marked during it.
    void sweep();
    /// During the pass: `target` has stopped actions to settle after it.
    void markForSweep(Node* target);
    void sweepTarget(Node* target);
    void moveDeadToGraveyard(Node* target);
    void buryDead();

    std::vector<Node*> targets_;
    /// Targets whose actions stopped during the pass; only these are swept, not every target.
    std::vector<Node*> toSweep_;
    std::vector<Ref<Action>> graveyard_;
    bool stepping_ = false;
    bool needsSweep_ = false;
    /// A target was forgotten during the pass and left an empty slot in `targets_`.
    bool hasEmptySlots_ = false;
};

}  // namespace eng
