// SPDX-License-Identifier: MIT
#pragma once
// Actions that scale, size or turn a node. Unlike the moves they set the value outright each frame.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

class ScaleTo : public IntervalAction {
  public:
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float sx, float sy);
    ScaleTo(float seconds, float sx, float sy) : IntervalAction(seconds), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;

  protected:
    float startX_ = 1.f, startY_ = 1.f;
    float endX_, endY_;
};

/// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float seconds, float factor) { return create(seconds, factor, factor); }
    static ScaleBy* create(float seconds, float fx, float fy);
    ScaleBy(float seconds, float fx, float fy)
        : ScaleTo(seconds, fx, fy), factorX_(fx), factorY_(fy) {}
    void startWithTarget(Node* target) override;
    Action* reverse() const override;

  private:
    float factorX_, factorY_;
};

/// Content size from its value at the start to `size`: a panel that grows without stretching
/// its frame.
class SizeTo : public IntervalAction {
  public:
    static SizeTo* create(float seconds, Size size);
    SizeTo(float seconds, Size size) : IntervalAction(seconds), end_(size) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;

  private:
    Size start_;
    Size end_;
};

/// Turns by `degrees` (clockwise positive).
class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float seconds, float degrees);
    RotateBy(float seconds, float degrees) : IntervalAction(seconds), degrees_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;
    Action* reverse() const override;

  private:
    float start_ = 0.f;
    float degrees_;
};

/// Turns to `degrees` the short way round.
class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float seconds, float degrees);
    RotateTo(float seconds, float degrees) : IntervalAction(seconds), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;

  private:
    float end_;
    float start_ = 0.f;
    float turn_ = 0.f;
};

}  // namespace eng
