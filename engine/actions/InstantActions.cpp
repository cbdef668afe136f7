// SPDX-License-Identifier: MIT
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return autoreleased<CallFunc>(std::move(fn));
}

void CallFunc::execute() {
    // Calling an empty std::function throws, so an action without a function does nothing.
    if (fn_) fn_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased<RemoveSelf>(cleanup);
}

void RemoveSelf::execute() {
    target_->removeFromParent(cleanup_);
}

Action* SetVisible::reverse() const {
    return autoreleased<SetVisible>(!visible_);
}

void SetVisible::execute() {
    target_->setVisible(visible_);
}

SetVisible* Show::create() {
    return autoreleased<SetVisible>(true);
}

SetVisible* Hide::create() {
    return autoreleased<SetVisible>(false);
}

}  // namespace eng
