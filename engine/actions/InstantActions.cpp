#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return autoreleased<CallFunc>(std::move(fn));
}

void CallFunc::execute() {
    if (fn_) fn_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased<RemoveSelf>(cleanup);
}

void RemoveSelf::execute() {
    target_->removeFromParent(cleanup_);
}

Show* Show::create() {
    return autoreleased<Show>();
}

Action* Show::reverse() const {
    return Hide::create();
}

void Show::execute() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased<Hide>();
}

Action* Hide::reverse() const {
    return Show::create();
}

void Hide::execute() {
    target_->setVisible(false);
}

}  // namespace eng
