// SPDX-License-Identifier: MIT
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Precondition.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {

// Order of arrival across the whole tree, so equal z-orders draw in the order children came.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Treats 255 as 1.0 and rounds down: 255 leaves the other value unchanged, and 128 with 128 gives
// 16384 / 255 = 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(a) * b / 255u);
}

Color3B multiply(Color3B a, Color3B b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

}  // namespace

Node* Node::create() {
    return autoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node if something else holds a reference to it, so its parent
    // pointer must not be left dangling.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    ActionManager::instance().forgetTarget(this);
    Scheduler::instance().unscheduleAll(this);
    EventDispatcher::instance().removeListenersForNode(this);
}

// --- Transform -------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size size = getContentSize();
    return {anchor_.x * size.width, anchor_.y * size.height};
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

Affine Node::nodeToParentTransform() const {
    Affine t;
    if (rotation_ == 0.f) {
        t.a = scaleX_;
        t.d = scaleY_;
    } else {
        // Clockwise with y up: the x axis turns toward -y.
        const float radians = rotation_ * std::numbers::pi_v<float> / 180.f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        t.a = c * scaleX_;
        t.b = -s * scaleX_;
        t.c = s * scaleY_;
        t.d = c * scaleY_;
    }
    // The translation is chosen so that the anchor lands on the position. Unrotated at scale 2,
    // with the anchor at (20, 10) and the position at (100, 50), it is (60, 30), and the anchor
    // maps to 2 * 20 + 60 = 100 and 2 * 10 + 30 = 50.
    const Vec2 anchor = getAnchorPointInPoints();
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Goes from the node outward: each ancestor's transform applies after those already gathered,
    // so the order cannot be swapped.
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Rect Node::getBoundingBox() const {
    // In the parent's space; a rotated node gets the upright rectangle around its turned corners.
    return nodeToParentTransform().boundsOf(getContentSize());
}

// --- Look ------------------------------------------------------------------------------------

std::uint8_t Node::getDisplayedOpacity() const {
    // The climb ends at the first parent that does not cascade, whatever the nodes above it do.
    // This gives the same product that visit builds on its way down.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return multiply(opacity_, parent_->getDisplayedOpacity());
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    return multiply(color_, parent_->getDisplayedColor());
}

// --- Tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child->localZOrder_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    require(child != nullptr && child != this, "addChild needs a child other than the node itself");
    require(!child->parent_, "a node has one parent: remove it from the old one first");
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child) {
    // The newest arrival goes after every child of the same z-order.
    child->orderOfArrival_ = nextArrival();
    // The binary search needs the list sorted by z: a new 0 among -1, 0, 0, 5 goes in at index 3,
    // just before the 5.
    const auto at =
        std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                         [](int z, const Ref<Node>& other) { return z < other->localZOrder_; });
    children_.insert(at, Ref<Node>(child));
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    // The parent's reference may be the last one, and erasing it would destroy this node before it
    // is put back.
    const Ref<Node> self(this);
    Node* parent = parent_;
    parent->children_.erase(parent->children_.begin() +
                            static_cast<std::ptrdiff_t>(parent->indexOfChild(this)));
    // Changed only while the node is out of the list, which keeps the list sorted. Putting it back
    // counts as a new arrival, so even an unchanged z moves the node in front of its equals.
    localZOrder_ = z;
    parent->insertChild(this);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only; with duplicate tags the first in drawing order wins.
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

std::size_t Node::indexOfChild(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return i;
    }
    // The list's size stands for "not found", and callers compare against it before using the
    // index.
    return children_.size();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Holds the child through its callbacks and the erase below. It exits and cleans up while
    // still attached, so both can reach the parent.
    Ref<Node> child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit and cleanup may have changed the list; find the child again.
    index = indexOfChild(child.get());
    // The child is missing here if a callback has already removed it, and then there is nothing
    // left to erase.
    if (index < children_.size()) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    child->parent_ = nullptr;
    // Whoever removed it may be running inside it (an action, a callback): keep it to frame end.
    child->retain();
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    const std::size_t index = indexOfChild(child);
    if (index < children_.size()) detachChild(index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Takes the first child until none is left instead of walking the list, so changes made by onExit
// or cleanup do no harm, and children they add are removed too.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(0, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- Life ------------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) return;
    // Set before the loop, so that a child added during it enters at once through addChild; when
    // the loop reaches that child, the check above makes the second call do nothing.
    running_ = true;
    // Indices: a child's onEnter may add children here (they enter on their own, once).
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The reference keeps the child alive if its own onEnter removes it from the list.
        const Ref<Node> child = children_[i];
        child->onEnter();
    }
}

void Node::onExit() {
    if (!running_) return;
    // Cleared before the children exit, so a child added from one of their callbacks does not
    // enter.
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Ref<Node> child = children_[i];
        child->onExit();
    }
}

// Works down the whole subtree whether or not it is running. onExit by itself leaves actions and
// timers registered, so a node removed without cleanup keeps them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    EventDispatcher::instance().removeListenersForNode(this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Ref<Node> child = children_[i];
        child->cleanup();
    }
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ActionManager::instance().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps a node from stopping an action that belongs to another.
    if (action && action->getTarget() == this) ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    ActionManager::instance().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, this);
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

bool Node::actionsSleep() const {
    return actionsSleepWhileHidden_ && !isShown();
}

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::instance().getNumberOfRunningActionsInTarget(this);
}

// --- Timers ----------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Scheduler::instance().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float intervalSeconds, std::string key) {
    Scheduler::instance().schedule(this, std::move(key), intervalSeconds, std::move(fn));
}

void Node::scheduleOnce(std::function<void(float)> fn, float delaySeconds, std::string key) {
    // The delay takes the place of the interval, and the final 0 is what sets this call apart from
    // schedule.
    Scheduler::instance().schedule(this, std::move(key), delaySeconds, std::move(fn), 0);
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAll(this);
}

// --- Drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // Hides the whole subtree, since the children are visited only from here.
    if (!visible_) return;
    DrawState own;
    own.world = nodeToParentTransform().then(parent.world);
    own.opacity = multiply(opacity_, parent.opacity);
    own.color = multiply(color_, parent.color);
    // Starts at full opacity and white, so without cascading the children ignore this node's own
    // look but still follow its transform.
    DrawState inherited;
    inherited.world = own.world;
    if (cascadeOpacity_) inherited.opacity = own.opacity;
    if (cascadeColor_) inherited.color = own.color;

    // Read once for both loops, so the child list must not shrink while the tree is drawn.
    const std::size_t count = children_.size();
    std::size_t i = 0;
    // Children with a negative z go behind the node's own drawing. As the list is sorted, i stops
    // at the first z of 0 or more and the second loop carries on from there: with -2, -1, 0, 3,
    // two are drawn before the node and two after.
    for (; i < count && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, inherited);
    draw(renderer, own);
    for (; i < count; ++i) children_[i]->visit(renderer, inherited);
}

void Node::draw(Renderer&, const DrawState&) {}

}  // namespace eng
