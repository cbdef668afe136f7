// SPDX-License-Identifier: MIT
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/events/EventDispatcher.h"
#include "engine/ui/ClipMarkers.h"

namespace eng {
namespace {

constexpr float kFriction = 4.f;          ///< glide slows by e^-4 per second
constexpr float kStopSpeed = 10.f;        ///< below this a glide stops (units per second)
constexpr float kOvershootBrake = 25.f;   ///< a glide past the end stops quickly
constexpr float kDragResistance = 0.5f;   ///< past the end a drag moves the list half as far
constexpr float kBounceBackTime = 0.4f;   ///< seconds to spring back into place
constexpr float kVelocityWindow = 0.1f;   ///< the glide takes the speed of the last 0.1 s of drag
constexpr float kScrollBarMargin = 20.f;  ///< from the right edge and from the top and bottom
constexpr int kBackZ = std::numeric_limits<int>::min();
constexpr int kFrontZ = std::numeric_limits<int>::max();

// Starts fast and slows towards the end: t = 0.5 already gives 1 - 0.125 = 0.875.
float easeOutCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}

}  // namespace

ScrollView* ScrollView::create() {
    return autoreleased<ScrollView>();
}

// The clip markers take the extreme z values so that the inner container and the bar are drawn
// between them. The bar is laid out last because that reads both inner_ and scrollBar_.
ScrollView::ScrollView() : inner_(Node::create()) {
    auto* bar = Layout::create();
    bar->setBackgroundType(Background::Solid);
    scrollBar_ = bar;
    addChild(createClipStart(), kBackZ);
    addChild(inner_.get(), 0);
    addChild(bar, kFrontZ - 1);
    addChild(createClipEnd(), kFrontZ);
    layoutScrollBar();
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
    if (listener_) return;
    auto* listener = TouchListener::create();
    const auto each = [this](auto handle) {
        return [this, handle](const std::vector<Touch*>& touches) {
            for (Touch* t : touches) handle(*this, *t);
        };
    };
    listener->onTouchesBegan =
        each([](ScrollView& v, Touch& t) { v.touchBegan(t.getId(), t.getLocation()); });
    listener->onTouchesMoved =
        each([](ScrollView& v, Touch& t) { v.touchMoved(t.getId(), t.getLocation()); });
    listener->onTouchesEnded =
        each([](ScrollView& v, Touch& t) { v.touchEnded(t.getId(), t.getLocation()); });
    listener->onTouchesCancelled =
        each([](ScrollView& v, Touch& t) { v.touchCancelled(t.getId()); });
    listener->claimsTouch = [this](const Touch& t) {
        return swallowTouches_ && isShown() && viewContains(convertToNodeSpace(t.getLocation()));
    };
    listener_ = listener;
    EventDispatcher::instance().addListener(listener, 0, this);
    auto* wheel = ScrollListener::create();
    wheel->onScroll = [this](Vec2 at, float notches) { return wheelScrolled(at, notches); };
    wheelListener_ = wheel;
    EventDispatcher::instance().addListener(wheel, 0, this);
}

void ScrollView::onExit() {
    if (listener_) EventDispatcher::instance().removeListener(listener_.get());
    if (wheelListener_) EventDispatcher::instance().removeListener(wheelListener_.get());
    listener_.reset();
    wheelListener_.reset();
    finger_.reset();
    Layout::onExit();
}

bool ScrollView::isShown() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A view of 300 over an inner height of 500 gives -200. It is never above 0, since the inner size
// is at least the view's, so minY() <= maxY() holds for the clamps.
float ScrollView::minY() const {
    return getContentSize().height - getInnerContainerSize().height;
}

// innerSize_ keeps the size as requested and the view's size is applied on each call, so a later
// resize of the view is taken into account.
Size ScrollView::getInnerContainerSize() const {
    const Size view = getContentSize();
    return {std::max(innerSize_.width, view.width), std::max(innerSize_.height, view.height)};
}

void ScrollView::setInnerContainerSize(Size size) {
    innerSize_ = size;
    inner_->setContentSize(getInnerContainerSize());
    keepInsideBounds();
}

// Does not clamp: a position past an end stays until an update() without a finger springs it back.
void ScrollView::setInnerContainerPosition(Vec2 position) {
    inner_->setPosition(position);
    layoutScrollBar();
}

// Motion is cleared first, or the next update() would carry the list away again. The content size
// is set anew in case the view was resized since the inner size was given.
void ScrollView::jumpToTop() {
    velocity_ = 0.f;
    spring_.reset();
    inner_->setContentSize(getInnerContainerSize());
    setInnerContainerPosition({inner_->getPositionX(), minY()});
}

void ScrollView::jumpToBottom() {
    velocity_ = 0.f;
    spring_.reset();
    inner_->setContentSize(getInnerContainerSize());
    setInnerContainerPosition({inner_->getPositionX(), maxY()});
}

float ScrollView::overshoot() const {
    const float y = inner_->getPositionY();
    if (y > maxY()) return y - maxY();
    if (y < minY()) return y - minY();
    return 0.f;
}

void ScrollView::keepInsideBounds() {
    const float y = inner_->getPositionY();
    setInnerContainerPosition({inner_->getPositionX(), std::clamp(y, minY(), maxY())});
}

// Without bounce the position is clamped straight after the move, so a glide that pushes against
// an end leaves y unchanged, which is how update() notices it.
void ScrollView::moveInnerBy(float dy) {
    if (dy == 0.f) return;
    setInnerContainerPosition(inner_->getPosition() + Vec2(0.f, dy));
    if (!bounce_) keepInsideBounds();
    showScrollBar();
}

bool ScrollView::viewContains(Vec2 p) const {
    const Size s = getContentSize();
    return p.x >= 0.f && p.y >= 0.f && p.x <= s.width && p.y <= s.height;
}

Node* ScrollView::rowAt(Vec2 viewPoint) const {
    const Vec2 innerPoint = viewPoint - inner_->getPosition();
    const auto& rows = inner_->getChildren();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)  // the one drawn on top first
        if ((*it)->isVisible() && (*it)->getBoundingBox().containsPoint(innerPoint))
            return it->get();
    return nullptr;
}

bool ScrollView::wheelScrolled(Vec2 worldPoint, float notches) {
    if (!isShown() || !viewContains(convertToNodeSpace(worldPoint))) return false;
    velocity_ = 0.f;
    spring_.reset();
    // Up shows the rows above: the inner container goes down.
    setInnerContainerPosition(inner_->getPosition() - Vec2(0.f, notches * kWheelStep));
    keepInsideBounds();
    showScrollBar();
    return true;
}

void ScrollView::scrollToShow(const Node& row) {
    if (row.getParent() != inner_.get()) return;
    const Rect box = row.getBoundingBox();
    const float viewHeight = getContentSize().height;
    const float y = inner_->getPositionY();
    float moved = y;
    if (box.maxY() + y > viewHeight) moved = viewHeight - box.maxY();
    if (box.minY() + moved < 0.f) moved = -box.minY();
    velocity_ = 0.f;
    spring_.reset();
    setInnerContainerPosition({inner_->getPositionX(), moved});
    keepInsideBounds();
}

bool ScrollView::touchBegan(int id, Vec2 worldPoint) {
    if (finger_ || !isShown()) return false;
    const Vec2 p = convertToNodeSpace(worldPoint);
    if (!viewContains(p)) return false;
    finger_ = Finger{id, p, p, false};
    samples_.clear();
    velocity_ = 0.f;  // a finger on a gliding list stops it
    spring_.reset();
    return true;
}

void ScrollView::touchMoved(int id, Vec2 worldPoint) {
    if (!finger_ || finger_->id != id) return;
    const Vec2 p = convertToNodeSpace(worldPoint);
    // Once a touch turns into a drag the list follows the finger from where it went down.
    float dy = p.y - (finger_->dragging ? finger_->last.y : finger_->start.y);
    // The flag changes only after dy was computed, so the first dragging move counts from the
    // start point. Down at y 100, a move to 106 stays a tap; the next to 115 is 15 away and moves
    // the list by the full 15.
    if (!finger_->dragging && p.distance(finger_->start) > kTapSlop) finger_->dragging = true;
    finger_->last = p;
    if (!finger_->dragging) return;
    // The product is positive only when the pull goes the same way as the overshoot; pulling back
    // towards the list moves it at full rate.
    if (overshoot() * dy > 0.f) dy *= kDragResistance;  // pulling further past an end
    moveInnerBy(dy);
    // Stores the distance after resistance, so a release past an end glides at the slowed speed.
    // time_ advances only in update(), so moves between two frames share one time.
    samples_.push_back({dy, time_});
}

void ScrollView::touchEnded(int id, Vec2 worldPoint) {
    if (!finger_ || finger_->id != id) return;
    // The release point counts as a last move, which can still turn a tap into a drag.
    touchMoved(id, worldPoint);
    // Copied because finger_ is cleared before the row callback runs, so the callback finds the
    // view free of any touch.
    const Finger ended = *finger_;
    finger_.reset();
    if (!ended.dragging) {
        const Vec2 p = convertToNodeSpace(worldPoint);
        if (Node* row = viewContains(p) ? rowAt(p) : nullptr; row && onRowTap_) onRowTap_(row);
        return;
    }
    // Speed is the distance moved within the window over the time since its oldest sample. Moves
    // of 6 at 1.00, 1.02 and 1.04 s with time_ at 1.05 give 18 / 0.05 = 360 units per second.
    float distance = 0.f;
    float since = time_;
    for (const Sample& s : samples_) {
        if (s.time < time_ - kVelocityWindow) continue;
        distance += s.dy;
        since = std::min(since, s.time);
    }
    // Moves within one frame still count as a frame's worth of time.
    velocity_ = distance / std::max(time_ - since, 1.f / 60.f);
    if (std::abs(velocity_) < kStopSpeed) velocity_ = 0.f;
}

// Calls no row callback and sets no speed; velocity_ is still 0 from touchBegan(). A list left
// past its end is sprung back by update().
void ScrollView::touchCancelled(int id) {
    if (!finger_ || finger_->id != id) return;
    finger_.reset();
}

void ScrollView::update(float dt) {
    // A list no one can see (its menu closed) neither glides nor lays out its bar; it goes on
    // from where it was once shown again.
    if (!isShown()) return;
    time_ += dt;
    hideCountdown_ = std::max(0.f, hideCountdown_ - dt);
    while (!samples_.empty() && samples_.front().time < time_ - kVelocityWindow)
        samples_.pop_front();
    if (!finger_) {
        if (velocity_ != 0.f) {
            const float before = inner_->getPositionY();
            moveInnerBy(velocity_ * dt);
            const float brake = overshoot() != 0.f ? kOvershootBrake : kFriction;
            velocity_ *= std::exp(-brake * dt);
            // Without bounce a glide that reached an end stops there.
            if (std::abs(velocity_) < kStopSpeed || inner_->getPositionY() == before)
                velocity_ = 0.f;
        }
        if (velocity_ == 0.f && overshoot() != 0.f && !spring_)
            spring_ = Spring{inner_->getPositionY()};
        if (spring_) {
            spring_->elapsed += dt;
            const float t = std::min(spring_->elapsed / kBounceBackTime, 1.f);
            const float target = std::clamp(spring_->from, minY(), maxY());
            setInnerContainerPosition({inner_->getPositionX(),
                                       spring_->from + (target - spring_->from) * easeOutCubic(t)});
            showScrollBar();
            if (t >= 1.f) spring_.reset();
        }
    }
    if (finger_ && finger_->dragging) showScrollBar();  // shown for as long as the finger holds it
    layoutScrollBar();
}

Rect ScrollView::getScrollBarRect() const {
    const Size view = getContentSize();
    const float inner = getInnerContainerSize().height;
    const float track = view.height - 2.f * kScrollBarMargin;
    if (inner <= view.height || track <= 0.f) return {};
    // The bar's length is the visible share of the list, shortened while pulled past an end.
    const float over = std::abs(overshoot());
    // A view of 300 over 600 has a track of 260 and a bar of 130, spanning 150 to 280 at the top
    // of the list and 20 to 150 at the bottom. Pulled 75 past an end, the bar shrinks to 97.5. The
    // early return above guarantees that minY() is negative, so the division below is never by
    // zero.
    const float length = std::max(
        scrollBarWidth_, track * view.height / inner * std::max(0.f, 1.f - over / view.height));
    const float fromTop =
        std::clamp((inner_->getPositionY() - minY()) / (maxY() - minY()), 0.f, 1.f);
    const float bottom = kScrollBarMargin + (track - length) * (1.f - fromTop);
    return {view.width - kScrollBarMargin - scrollBarWidth_, bottom, scrollBarWidth_, length};
}

std::uint8_t ScrollView::getScrollBarDisplayedOpacity() const {
    if (!scrollBarEnabled_ || getScrollBarRect().size.height <= 0.f) return 0;
    if (!autoHide_) return scrollBarOpacity_;
    if (autoHideTime_ <= 0.f) return hideCountdown_ > 0.f ? scrollBarOpacity_ : 0;
    // With a hide time of 0.2 s, 0.1 s left and opacity 100, the bar shows at 50.
    const float shown = std::min(hideCountdown_ / autoHideTime_, 1.f);
    return static_cast<std::uint8_t>(std::lround(scrollBarOpacity_ * shown));
}

void ScrollView::layoutScrollBar() {
    auto* bar = static_cast<Layout*>(scrollBar_.get());
    const Rect r = getScrollBarRect();
    bar->setPosition(r.origin);
    bar->setContentSize(r.size);
    bar->setBackgroundColor(scrollBarColor_);
    bar->setBackgroundOpacity(getScrollBarDisplayedOpacity());
    bar->setVisible(bar->getBackgroundOpacity() > 0);
}

}  // namespace eng
