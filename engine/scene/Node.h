// SPDX-License-Identifier: MIT
#pragma once
// The scene graph's node: a transform, a look (opacity, tint, visibility), an ordered list of
// children, and the actions, timers and listeners that live as long as it does.
//
// Units: positions and sizes in design units (origin bottom left, y up), rotation in degrees
// clockwise, opacity 0..255. `position` is where the anchor point lands in the parent's space; the
// anchor is a fraction of the content size ((0, 0) bottom left, (0.5, 0.5) middle).
//
// Ownership: a parent holds its children by Ref. `create()` factories return autoreleased raw
// pointers, so a fresh node dies at the end of the frame unless something keeps it. A removed child
// is handed to the frame's release pool before the parent lets go, so a node removed inside its own
// callback, event or action stays alive until the frame's ReleasePool drain.
//
// Running: a node is running while it is in the running scene (the scene got `onEnter()`). Actions
// and timers of a node that is not running wait; they go on when it enters. `cleanup()` stops them
// for good, together with the listeners tied to the node, for the whole subtree.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/PoolAllocator.h"
#include "engine/base/Types.h"
#include "engine/scene/DrawState.h"

namespace eng {

class Renderer;
class Action;

class Node : public Object {
  public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // --- Transform -------------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    /// Fraction of the content size that sits at `position`; Node's default is (0, 0).
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    /// The anchor in node units: anchor × content size.
    Vec2 getAnchorPointInPoints() const;

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    /// The x scale (the uniform scale when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Degrees, clockwise positive.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    /// Mirrors the node's own drawing left to right (subclasses honour it); children are not
    /// mirrored.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    void setContentSize(Size size);
    Size getContentSize() const {
        settleContentSize();
        return contentSize_;
    }

    /// Node space to the parent's space.
    Affine nodeToParentTransform() const;
    /// Node space to world (design) space, through every ancestor.
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// The content rectangle (0, 0, content size) mapped into the parent's space, axis-aligned.
    Rect getBoundingBox() const;

    // --- Look ------------------------------------------------------------------------------------
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// Own opacity times that of the cascading ancestors.
    std::uint8_t getDisplayedOpacity() const;
    /// When on, children are drawn with this node's displayed opacity multiplied in. Off by
    /// default.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    /// The tint multiplied into the node's drawing (white draws as is).
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    /// Own tint times that of the cascading ancestors.
    Color3B getDisplayedColor() const;
    /// When on, children are drawn with this node's displayed tint multiplied in. Off by default.
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- Tree ------------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    /// Children are kept sorted by (z-order, order of arrival); changing z counts as a new arrival.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// The first child (in drawing order) with that tag, or nullptr.
    Node* getChildByTag(int tag) const;
    /// Children in drawing order: by z-order, then order of arrival.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    /// `cleanup` also stops the child's actions, timers and tied listeners (recursively).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    // --- Life ------------------------------------------------------------------------------------
    /// Called when the node (with its subtree) joins the running scene.
    virtual void onEnter();
    /// Called when the node (with its subtree) leaves the running scene.
    virtual void onExit();
    bool isRunning() const { return running_; }
    /// Stops this subtree's actions, timers and tied listeners for good.
    virtual void cleanup();

    // --- Actions ---------------------------------------------------------------------------------
    /// Starts `action` on this node (it must not be running elsewhere); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    /// Stops the first running action with that tag.
    void stopActionByTag(int tag);
    /// Stops every running action with that tag.
    void stopAllActionsByTag(int tag);
    /// The first running action with that tag, or nullptr.
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    /// When on, this node's actions wait while it or an ancestor is hidden (a closed menu) and go
    /// on where they were when it shows again: for endless loops that only change its look (an
    /// idle animation, a blink), which no one sees while it is hidden. Off by default.
    void setActionsSleepWhileHidden(bool sleep) { actionsSleepWhileHidden_ = sleep; }
    bool actionsSleep() const;

    // --- Timers ----------------------------------------------------------------------------------
    /// Calls `update(dt)` once each frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Per-frame hook for `scheduleUpdate()`; dt in seconds.
    virtual void update(float dt);
    /// Calls `fn(secondsSinceLastCall)` every `intervalSeconds` (0: every frame) while the node
    /// runs. A timer with the same key is replaced.
    void schedule(std::function<void(float)> fn, float intervalSeconds, std::string key);
    /// Calls `fn` once after `delaySeconds`.
    void scheduleOnce(std::function<void(float)> fn, float delaySeconds, std::string key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Stops every timer and the per-frame update of this node (not of its children).
    void unscheduleAllCallbacks();

    // --- Drawing ---------------------------------------------------------------------------------
    /// Draws the subtree: children below z 0, the node itself, then the rest.
    void visit(Renderer& renderer, const DrawState& parent);
    /// Draws the node's own content; `state` carries its world transform (with the anchor already
    /// applied, so content spans (0, 0)..content size) and its displayed opacity and tint.
    virtual void draw(Renderer& renderer, const DrawState& state);

  protected:
    /// A node whose size follows from work it puts off (a label's text) does that work here.
    virtual void settleContentSize() const {}

  private:
    friend class ActionManager;

    void insertChild(Node* child);
    void detachChild(std::size_t index, bool cleanup);
    std::size_t indexOfChild(const Node* child) const;

    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    Size contentSize_;

    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool visible_ = true;
    bool flippedX_ = false;
    bool running_ = false;
    bool actionsSleepWhileHidden_ = false;

    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    // Owned by the ActionManager: this node's actions, and where the node sits in its target list.
    std::vector<Ref<Action>, PoolAllocator<Ref<Action>>> actions_;
    bool hasActionSlot_ = false;
};

}  // namespace eng
