// SPDX-License-Identifier: MIT
#pragma once
// Actions that change how a node looks: opacity, tint, blinking.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

/// Opacity from its value at the start to `opacity` (0..255).
class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    FadeTo(float seconds, std::uint8_t opacity) : IntervalAction(seconds), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;

  private:
    float start_ = 255.f;
    float end_;
};

/// To fully opaque; reverses into a FadeOut.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float seconds);
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
    Action* reverse() const override;
};

/// To fully transparent; reverses into a FadeIn.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float seconds);
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
    Action* reverse() const override;
};

/// Tint from its value at the start to `color`.
class TintTo : public IntervalAction {
  public:
    static TintTo* create(float seconds, Color3B color);
    TintTo(float seconds, Color3B color) : IntervalAction(seconds), end_(color) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;

  private:
    Color3B start_;
    Color3B end_;
};

/// Adds signed amounts to each channel of the tint.
class TintBy : public IntervalAction {
  public:
    static TintBy* create(float seconds, int dr, int dg, int db);
    TintBy(float seconds, int dr, int dg, int db)
        : IntervalAction(seconds), dr_(dr), dg_(dg), db_(db) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;
    Action* reverse() const override;

  private:
    Color3B start_;
    int dr_, dg_, db_;
};

/// Hides and shows the node `times` times; it ends (or, stopped, returns) as visible as it was.
class Blink : public IntervalAction {
  public:
    static Blink* create(float seconds, int times);
    Blink(float seconds, int times) : IntervalAction(seconds), times_(times) {}
    void startWithTarget(Node* target) override;
    void update(float p) override;
    void stop() override;
    Action* reverse() const override;

  private:
    int times_;
    bool wasVisible_ = true;
};

}  // namespace eng
