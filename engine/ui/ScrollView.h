// SPDX-License-Identifier: MIT
#pragma once
// A vertical scroll list: a view of fixed size (its content size) over an inner container that
// holds the rows and can be taller. A drag moves the inner container; released, it glides on and
// slows down; with bounce on it may be pulled past either end and springs back. A scroll bar on
// the right shows where the view is and fades out when scrolling stops. The mouse wheel or a
// touchpad over the view scrolls it too. Everything drawn is clipped to the view.
//
// Positions: the inner container's position is its bottom-left corner in the view's space, so at
// the top of a list taller than the view its y is view height - inner height (negative), and at
// the bottom it is 0. Touches come in design (world) coordinates.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/events/EventListener.h"
#include "engine/ui/Layout.h"

namespace eng {

class ScrollView : public Layout {
  public:
    static ScrollView* create();
    ScrollView();

    /// The node the rows are added to.
    Node* getInnerContainer() const { return inner_.get(); }
    /// Never smaller than the view; the position is pulled back inside the new bounds.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    /// Shows the first rows (or the last) at once, stopping any glide or bounce.
    void jumpToTop();
    void jumpToBottom();

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    /// Design units; default 4.
    void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
    float getScrollBarWidth() const { return scrollBarWidth_; }
    void setScrollBarColor(Color3B color) { scrollBarColor_ = color; }
    Color3B getScrollBarColor() const { return scrollBarColor_; }
    /// The bar's opacity while shown, 0..255; default 100.
    void setScrollBarOpacity(std::uint8_t opacity) { scrollBarOpacity_ = opacity; }
    std::uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }
    /// Seconds over which the bar fades out after the last movement; default 0.2.
    void setScrollBarAutoHideTime(float seconds) { autoHideTime_ = seconds; }
    float getScrollBarAutoHideTime() const { return autoHideTime_; }
    void setScrollBarAutoHideEnabled(bool enabled) { autoHide_ = enabled; }
    bool isScrollBarAutoHideEnabled() const { return autoHide_; }
    /// The bar's rectangle in the view's space and its opacity now (0 when hidden).
    Rect getScrollBarRect() const;
    std::uint8_t getScrollBarDisplayedOpacity() const;

    /// Whether a touch that starts inside the shown view is kept from other listeners (the view
    /// claims it as it begins). Off (the default) lets the same touch reach them too, so rows
    /// can act on it.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    /// Called with the row (a child of the inner container) under a touch that ended without
    /// dragging, when that point is inside the view.
    void setRowTapCallback(std::function<void(Node* row)> callback) {
        onRowTap_ = std::move(callback);
    }

    /// Touch input in design coordinates. Only one touch scrolls at a time; `touchBegan` is true
    /// when it starts inside the visible view and the view takes it.
    bool touchBegan(int id, Vec2 worldPoint);
    void touchMoved(int id, Vec2 worldPoint);
    void touchEnded(int id, Vec2 worldPoint);
    void touchCancelled(int id);
    /// The wheel (or a touchpad) scrolled `notches` over `worldPoint`, up positive: true when the
    /// point is on the shown view, which then moves by kWheelStep a notch, within its bounds.
    bool wheelScrolled(Vec2 worldPoint, float notches);
    /// Scrolls the least that shows the whole of `row` (a child of the inner container).
    void scrollToShow(const Node& row);
    /// True from the moment a touch moved farther than a tap may until it ends.
    bool isDragging() const { return finger_ && finger_->dragging; }
    /// True while the list glides or springs back on its own.
    bool isAutoScrolling() const { return velocity_ != 0.f || spring_.has_value(); }

    /// Glide, spring-back and the scroll bar's fade; dt in seconds.
    void update(float dt) override;
    /// Starts the per-frame update and listens to the touches (tied to this node).
    void onEnter() override;
    void onExit() override;

    /// A touch may move this far (design units) and still be a tap.
    static constexpr float kTapSlop = 10.f;
    /// Design units one wheel notch scrolls.
    static constexpr float kWheelStep = 120.f;

  private:
    struct Finger {
        int id = 0;
        Vec2 start;  ///< view space
        Vec2 last;   ///< view space
        bool dragging = false;
    };
    struct Sample {
        float dy;
        float time;
    };
    struct Spring {
        float from;
        float elapsed = 0.f;
    };

    /// The lowest and highest y the inner container may rest at.
    float minY() const;
    float maxY() const { return 0.f; }
    /// How far the inner container is past its bounds (positive above, negative below), 0 inside.
    float overshoot() const;
    void moveInnerBy(float dy);
    void keepInsideBounds();
    void showScrollBar() { hideCountdown_ = autoHideTime_; }
    void layoutScrollBar();
    bool viewContains(Vec2 viewPoint) const;
    /// This node and every ancestor visible: a hidden list takes no touches.
    bool isShown() const;
    Node* rowAt(Vec2 viewPoint) const;

    Ref<EventListener> listener_;
    Ref<EventListener> wheelListener_;
    Ref<Node> inner_;
    Ref<Node> scrollBar_;
    Size innerSize_;
    bool bounce_ = false;
    bool swallowTouches_ = false;
    bool scrollBarEnabled_ = true;
    bool autoHide_ = true;
    float scrollBarWidth_ = 4.f;
    Color3B scrollBarColor_ = {52, 65, 87};
    std::uint8_t scrollBarOpacity_ = 100;
    float autoHideTime_ = 0.2f;
    float hideCountdown_ = 0.f;

    std::optional<Finger> finger_;
    std::deque<Sample> samples_;
    float time_ = 0.f;
    float velocity_ = 0.f;  ///< design units per second, while gliding
    std::optional<Spring> spring_;
    std::function<void(Node*)> onRowTap_;
};

}  // namespace eng
