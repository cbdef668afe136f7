// SPDX-License-Identifier: MIT
#pragma once
// Actions that move a node: straight, in jumps, along a cubic Bézier curve.
//
// All of them compose: each frame they add the change of their own path to wherever the node is,
// so a move by and a move to (or a jump) running together on one node add up instead of fighting.
// The "to" forms measure their path from the position the node has when they start.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

/// Shared by the moves: keeps the path's start and where the action last put the node.
class PositionAction : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    void startWithTarget(Node* target) override;

  protected:
    /// Places the node at start + offset, plus whatever other actions moved it meanwhile.
    void moveToOffset(Vec2 offset);
    Vec2 startPosition() const { return start_; }

  private:
    Vec2 start_;
    Vec2 previous_;
};

class MoveBy : public PositionAction {
  public:
    static MoveBy* create(float seconds, Vec2 delta);
    MoveBy(float seconds, Vec2 delta) : PositionAction(seconds), delta_(delta) {}
    void update(float p) override;
    Action* reverse() const override;

  protected:
    Vec2 delta_;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float seconds, Vec2 end);
    MoveTo(float seconds, Vec2 end) : MoveBy(seconds, {}), end_(end) {}
    void startWithTarget(Node* target) override;
    Action* reverse() const override { return nullptr; }

  private:
    Vec2 end_;
};

/// Moves by `delta` while hopping `jumps` times, each hop a parabola `height` high.
class JumpBy : public PositionAction {
  public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    JumpBy(float seconds, Vec2 delta, float height, int jumps)
        : PositionAction(seconds), delta_(delta), height_(height), jumps_(jumps) {}
    void update(float p) override;
    Action* reverse() const override;

  protected:
    Vec2 delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float seconds, Vec2 end, float height, int jumps);
    JumpTo(float seconds, Vec2 end, float height, int jumps)
        : JumpBy(seconds, {}, height, jumps), end_(end) {}
    void startWithTarget(Node* target) override;
    Action* reverse() const override { return nullptr; }

  private:
    Vec2 end_;
};

/// A cubic Bézier curve from the node's position through two control points to an end point.
struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

/// Points of the curve relative to the start.
class BezierBy : public PositionAction {
  public:
    static BezierBy* create(float seconds, const BezierConfig& relative);
    BezierBy(float seconds, const BezierConfig& relative)
        : PositionAction(seconds), curve_(relative) {}
    void update(float p) override;
    Action* reverse() const override;

  protected:
    BezierConfig curve_;
};

/// Points of the curve in the parent's space.
class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float seconds, const BezierConfig& absolute);
    BezierTo(float seconds, const BezierConfig& absolute)
        : BezierBy(seconds, {}), absolute_(absolute) {}
    void startWithTarget(Node* target) override;
    Action* reverse() const override { return nullptr; }

  private:
    BezierConfig absolute_;
};

}  // namespace eng
