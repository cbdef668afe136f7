// SPDX-License-Identifier: MIT
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Precondition.h"
#include "engine/scene/Node.h"

namespace eng {

// A running action always has its target; a stopped or finished one has none, or has been started
// again on another node. So an entry whose action no longer runs on the entry's node is the mark
// that lets the sweep drop it once no pass is walking the lists.

namespace {

constexpr std::size_t kFirstRoom = 4;

bool runsOn(const Ref<Action>& action, const Node* node) {
    return action && action->getTarget() == node;
}

}  // namespace

ActionManager& ActionManager::instance() {
    // Never destroyed: nodes held by other statics may still die after main returns.
    static auto* manager = new ActionManager;
    return *manager;
}

void ActionManager::addAction(Action* action, Node* target) {
    require(action != nullptr && target != nullptr, "runAction needs an action and a node (null)");
    require(!action->getTarget(), "an action runs on one node at a time; this one already runs");
    if (!target->hasActionSlot_) {
        target->hasActionSlot_ = true;
        targets_.push_back(target);
    }
    // Stopped and started again on this node within one step: its old entry must not run too.
    auto& actions = target->actions_;
    // Room for the few actions a node mostly has at once (a move, a fade, a removal) in one go.
    if (actions.capacity() == 0) actions.reserve(kFirstRoom);
    const auto old = std::find(actions.begin(), actions.end(), action);
    if (old != actions.end()) {
        if (stepping_) {
            old->reset();
            markForSweep(target);
        } else {
            actions.erase(old);
        }
    }
    actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Node* target = action->getTarget();
    action->stop();
    if (stepping_) {
        markForSweep(target);
    } else {
        sweepTarget(target);
    }
}

template <class Pick>
void ActionManager::stopWhere(Node* target, Pick pick) {
    bool stopped = false;
    // By index: a stop may run code (a blink showing its node) but never adds to this list.
    for (std::size_t i = 0; i < target->actions_.size(); ++i) {
        Action* action = target->actions_[i].get();
        if (runsOn(target->actions_[i], target) && pick(*action)) {
            action->stop();
            stopped = true;
        }
    }
    if (!stopped) return;
    if (stepping_) {
        markForSweep(target);
    } else {
        sweepTarget(target);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    stopWhere(target, [](const Action&) { return true; });
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    stopWhere(target, [tag](const Action& a) { return a.getTag() == tag; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Ref<Action>& action : target->actions_) {
        if (runsOn(action, target) && action->getTag() == tag) return action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(target->actions_.begin(), target->actions_.end(),
                      [target](const Ref<Action>& a) { return runsOn(a, target); }));
}

void ActionManager::update(float dt) {
    stepping_ = true;
    const std::size_t targetCount = targets_.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        Node* raw = targets_[i];
        if (!raw || !raw->isRunning() || raw->actionsSleep()) continue;
        const Ref<Node> target(raw);  // a callback may drop the last other reference
        const std::size_t actionCount = raw->actions_.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            // Held: a callback may stop it and start it again, which drops this entry.
            const Ref<Action> action = raw->actions_[j];
            if (!runsOn(action, raw)) continue;
            action->step(dt);
            if (runsOn(action, raw) && action->isDone()) {
                action->stop();
                markForSweep(raw);
            }
        }
    }
    stepping_ = false;
    if (needsSweep_) sweep();
}

void ActionManager::forgetTarget(Node* target) {
    if (!target->hasActionSlot_) return;
    target->hasActionSlot_ = false;
    const auto slot = std::find(targets_.begin(), targets_.end(), target);
    if (slot != targets_.end()) {
        if (stepping_) {
            *slot = nullptr;
            hasEmptySlots_ = true;
            needsSweep_ = true;
        } else {
            targets_.erase(slot);
        }
    }
    std::erase(toSweep_, target);
    for (Ref<Action>& action : target->actions_) {
        if (runsOn(action, target)) action->forgetTarget();
        graveyard_.push_back(std::move(action));
    }
    target->actions_.clear();
    buryDead();
}

std::size_t ActionManager::targetCount() const {
    return static_cast<std::size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](Node* n) { return n != nullptr; }));
}

void ActionManager::markForSweep(Node* target) {
    toSweep_.push_back(target);
    needsSweep_ = true;
}

void ActionManager::sweep() {
    needsSweep_ = false;
    bool dropSlots = hasEmptySlots_;
    hasEmptySlots_ = false;
    for (Node* target : toSweep_) {
        moveDeadToGraveyard(target);
        if (target->actions_.empty() && target->hasActionSlot_) {
            target->hasActionSlot_ = false;
            dropSlots = true;
        }
    }
    toSweep_.clear();
    // The order of the targets that keep actions stays as it was.
    if (dropSlots)
        std::erase_if(targets_, [](Node* target) { return !target || !target->hasActionSlot_; });
    buryDead();
}

void ActionManager::sweepTarget(Node* target) {
    moveDeadToGraveyard(target);
    if (target->actions_.empty() && target->hasActionSlot_) {
        target->hasActionSlot_ = false;
        std::erase(targets_, target);
    }
    buryDead();
}

void ActionManager::moveDeadToGraveyard(Node* target) {
    auto& actions = target->actions_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!runsOn(actions[i], target)) {
            graveyard_.push_back(std::move(actions[i]));
        } else if (kept != i) {
            actions[kept++] = std::move(actions[i]);
        } else {
            ++kept;
        }
    }
    actions.resize(kept);
}

void ActionManager::buryDead() {
    // Destroying an action may destroy what its callback held, nodes with actions among them,
    // which come back here; so the lists are settled before anything is destroyed.
    while (!graveyard_.empty()) {
        std::vector<Ref<Action>> dead;
        dead.swap(graveyard_);
        dead.clear();
        if (graveyard_.empty()) graveyard_.swap(dead);
    }
}

}  // namespace eng
