// SPDX-License-Identifier: MIT
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/events/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"

namespace {

using eng::Node;
using eng::ScrollView;
using eng::Size;
using eng::Vec2;

constexpr float kFrame = 1.f / 60.f;
constexpr float kViewHeight = 916.f;
constexpr float kInnerHeight = 1520.f;
// 916 - 1520 = -604. At rest the inner y lies between this value and 0, where the bottom of the
// list meets the bottom of the view.
constexpr float kTop = kViewHeight - kInnerHeight;  // inner y showing the first rows

/// A menu list as the game builds it: a 1000 x 916 view over six 240-high rows, at its top.
class ScrollViewTest : public ::testing::Test {
  protected:
    ScrollViewTest() : view_(ScrollView::create()) {
        view_->setContentSize({1000.f, kViewHeight});
        view_->setPosition(0.f, 100.f);
        view_->setInnerContainerSize({1000.f, kInnerHeight});
        for (int i = 0; i < 6; ++i) {
            Node* row = Node::create();
            row->setContentSize({800.f, 200.f});
            row->setAnchorPoint({0.5f, 0.5f});
            // The anchor is the row's centre: row 0 sits at y 1370, row 2 at 890. Rows are 200
            // high at a pitch of 240, so gaps of 40 lie between them, and they cover x 100 to 900.
            row->setPosition(500.f, kInnerHeight - 150.f - i * 240.f);
            row->setTag(i);
            view_->getInnerContainer()->addChild(row);
        }
        view_->setRowTapCallback([this](Node* row) { tapped_.push_back(row->getTag()); });
        // Comes after both sizes are set, since the top position is the view height minus the
        // inner height.
        view_->jumpToTop();
    }
    // The body runs before the members are destroyed, so the pool is drained while view_ still
    // holds its reference.
    ~ScrollViewTest() override { eng::ReleasePool::current().drain(); }

    float innerY() const { return view_->getInnerContainerPosition().y; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) view_->update(kFrame);
    }
    /// A finger going from `from` to `to` in `steps` frames, held still for `hold` frames, lifted.
    void drag(Vec2 from, Vec2 to, int steps, int hold = 0) {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_TRUE(view_->touchBegan(0, from));
        for (int i = 1; i <= steps; ++i) {
            // A frame passes before each move, which gives the finger a speed: 150 units in 5
            // steps are 30 a frame, or 1800 a second.
            view_->update(kFrame);
            // The cast keeps the fraction; as integers, i / steps would stay 0 until the last
            // step.
            view_->touchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
        }
        frames(hold);
        view_->touchEnded(0, to);
    }

    eng::Ref<ScrollView> view_;
    std::vector<int> tapped_;
};

TEST_F(ScrollViewTest, StartsAtTheTopWithTheInnerSizeAtLeastTheView) {
    EXPECT_EQ(innerY(), kTop);
    EXPECT_EQ(view_->getInnerContainerSize(), Size(1000.f, kInnerHeight));
    // The 300 asked for is raised to the view's 916. That leaves 0 as the one allowed inner y, so
    // the old -604 cannot stay.
    view_->setInnerContainerSize({1000.f, 300.f});
    EXPECT_EQ(view_->getInnerContainerSize(), Size(1000.f, kViewHeight));
    EXPECT_EQ(innerY(), 0.f);  // pulled back inside the new bounds
}

TEST_F(ScrollViewTest, ADragMovesTheListWithTheFinger) {
    drag({500.f, 300.f}, {500.f, 500.f}, 10, /*hold=*/12);  // held still: no glide afterwards
    EXPECT_FLOAT_EQ(innerY(), kTop + 200.f);
    EXPECT_FALSE(view_->isAutoScrolling());
    // Half a second more: a glide left over from the drag would show here.
    frames(30);
    EXPECT_FLOAT_EQ(innerY(), kTop + 200.f);
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestInsideTheBounds) {
    view_->setBounceEnabled(true);
    // No hold before the lift, so the finger still has its speed and the list must go on past the
    // release point.
    drag({500.f, 300.f}, {500.f, 450.f}, 5);
    const float released = innerY();
    EXPECT_TRUE(view_->isAutoScrolling());
    frames(10);
    EXPECT_GT(innerY(), released);
    frames(240);
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_GE(innerY(), kTop);
    EXPECT_LE(innerY(), 0.f);
}

TEST_F(ScrollViewTest, AHiddenListWaitsMidGlideAndGoesOnOnceShown) {
    eng::Ref<Node> menu = Node::create();
    menu->addChild(view_.get());
    drag({500.f, 300.f}, {500.f, 450.f}, 5);
    frames(5);
    const float shut = innerY();
    menu->setVisible(false);  // the menu closed
    frames(30);
    EXPECT_EQ(innerY(), shut);
    EXPECT_TRUE(view_->isAutoScrolling());
    menu->setVisible(true);
    frames(5);
    EXPECT_GT(innerY(), shut);
}

TEST_F(ScrollViewTest, BounceLetsTheListPastTheTopAndSpringsBack) {
    view_->setBounceEnabled(true);
    drag({500.f, 600.f}, {500.f, 400.f}, 10, 12);  // pulling down at the top
    // Unresisted, 200 units down would give -804. The two bounds accept an overshoot between 50
    // and 200 without fixing how strong the resistance is.
    EXPECT_LT(innerY(), kTop - 50.f);
    EXPECT_GT(innerY(), kTop - 200.f);  // resisted: less than the finger moved
    EXPECT_GT(view_->getScrollBarRect().size.height, 0.f);
    // After 0.1 s the list is still on its way back; after 0.6 s in all it must rest on kTop.
    frames(6);
    EXPECT_LT(innerY(), kTop);
    frames(30);
    EXPECT_FLOAT_EQ(innerY(), kTop);
    EXPECT_FALSE(view_->isAutoScrolling());
}

TEST_F(ScrollViewTest, WithoutBounceTheListStopsAtItsEnds) {
    drag({500.f, 600.f}, {500.f, 400.f}, 10);
    EXPECT_EQ(innerY(), kTop);
    // 900 units are more than the 604 the list can travel, so the drag alone already reaches the
    // end at 0.
    drag({500.f, 100.f}, {500.f, 1000.f}, 4);  // a hard flick toward the bottom end
    frames(240);
    EXPECT_EQ(innerY(), 0.f);
}

TEST_F(ScrollViewTest, ATapReachesTheRowUnderIt) {
    // Row 0 spans y 1270..1470 in the inner container; the view sits at y 100, inner at -604.
    ASSERT_TRUE(view_->touchBegan(0, {500.f, 100.f + kTop + 1370.f}));
    view_->touchMoved(0, {504.f, 100.f + kTop + 1374.f});  // a little wobble is still a tap
    view_->touchEnded(0, {504.f, 100.f + kTop + 1374.f});
    ASSERT_EQ(tapped_, std::vector<int>{0});

    // View y plus inner y plus row centre: 100 - 604 + 890 = 386 on the screen.
    ASSERT_TRUE(view_->touchBegan(0, {500.f, 100.f + kTop + 890.f}));  // row 2
    view_->touchEnded(0, {500.f, 100.f + kTop + 890.f});
    EXPECT_EQ(tapped_, (std::vector<int>{0, 2}));

    // x 50 is inside the view but left of the rows, so the touch is accepted and no row is
    // reported.
    ASSERT_TRUE(view_->touchBegan(0, {50.f, 100.f + kTop + 890.f}));  // beside the rows
    view_->touchEnded(0, {50.f, 100.f + kTop + 890.f});
    EXPECT_EQ(tapped_.size(), 2u);
}

TEST_F(ScrollViewTest, AnAnchoredViewTakesTouchesWhereItIsDrawn) {
    // The menus anchor their lists at the middle of the top edge.
    view_->setAnchorPoint({0.5f, 1.f});
    // The view covers the same rectangle as before, y 100 to 1016, so the same point must still
    // hit row 2. The two refused touches lie one unit outside its lower and upper edges.
    view_->setPosition(500.f, 100.f + kViewHeight);
    ASSERT_TRUE(view_->touchBegan(0, {500.f, 100.f + kTop + 890.f}));
    view_->touchEnded(0, {500.f, 100.f + kTop + 890.f});
    EXPECT_EQ(tapped_, std::vector<int>{2});
    EXPECT_FALSE(view_->touchBegan(0, {500.f, 99.f}));
    EXPECT_FALSE(view_->touchBegan(0, {500.f, 101.f + kViewHeight}));
}

TEST_F(ScrollViewTest, RowsOutsideTheViewAndTouchesOutsideItAreNotTapped) {
    EXPECT_FALSE(view_->touchBegan(0, {500.f, 50.f}));  // below the view
    // Row 5 (inner y 20..220) is scrolled below the view's bottom edge.
    EXPECT_FALSE(view_->touchBegan(0, {500.f, 100.f + kTop + 120.f}));
    // The point tried next is well inside the view's rectangle, so hiding alone must cause the
    // refusal.
    view_->setVisible(false);
    EXPECT_FALSE(view_->touchBegan(0, {500.f, 500.f}));
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(ScrollViewTest, ADragIsNotATapAndASecondFingerDoesNotScroll) {
    ASSERT_TRUE(view_->touchBegan(0, {500.f, 500.f}));
    // The first finger owns the scroll until it lifts; the other id is refused and its later move
    // has no effect.
    EXPECT_FALSE(view_->touchBegan(1, {500.f, 600.f}));
    view_->touchMoved(1, {500.f, 900.f});
    EXPECT_EQ(innerY(), kTop);
    view_->touchMoved(0, {500.f, 530.f});
    EXPECT_TRUE(view_->isDragging());
    view_->touchEnded(0, {500.f, 530.f});
    // The list follows the full 30 units, with no tap slop taken off. No update runs after the
    // lift, so a glide cannot have shifted it yet.
    EXPECT_FLOAT_EQ(innerY(), kTop + 30.f);
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(ScrollViewTest, TheScrollBarShowsWhileScrollingAndFadesAfterTheAutoHideTime) {
    view_->setScrollBarWidth(4.f);
    view_->setScrollBarOpacity(100);
    view_->setScrollBarAutoHideTime(0.5f);
    EXPECT_EQ(view_->getScrollBarDisplayedOpacity(), 0);
    const eng::Rect atTop = view_->getScrollBarRect();
    EXPECT_EQ(atTop.size.width, 4.f);
    // The track is the view height less 20 at both ends, 876, and the bar takes the visible share
    // of it: 876 * 916 / 1520 is about 527.9.
    EXPECT_NEAR(atTop.size.height, (kViewHeight - 40.f) * kViewHeight / kInnerHeight, 0.01f);
    EXPECT_NEAR(atTop.maxY(), kViewHeight - 20.f, 0.01f);

    drag({500.f, 300.f}, {500.f, 500.f}, 10, 12);
    EXPECT_EQ(view_->getScrollBarDisplayedOpacity(), 100);
    EXPECT_LT(view_->getScrollBarRect().maxY(), atTop.maxY());  // it moved down with the view
    // 15 frames are 0.25 s, half the auto-hide time, so half of the opacity 100 is left; 15 more
    // bring it to 0.
    frames(15);
    EXPECT_NEAR(view_->getScrollBarDisplayedOpacity(), 50, 2);
    frames(15);
    EXPECT_EQ(view_->getScrollBarDisplayedOpacity(), 0);
    // The rectangle follows the position even while the bar is faded out.
    view_->jumpToBottom();
    EXPECT_NEAR(view_->getScrollBarRect().minY(), 20.f, 0.01f);
}

TEST_F(ScrollViewTest, TouchesArriveThroughTheEventDispatcherWhileItRuns) {
    auto& events = eng::EventDispatcher::instance();
    view_->onEnter();
    const eng::TouchPoint down{3, {500.f, 300.f}};
    const eng::TouchPoint moved{3, {500.f, 420.f}};
    events.dispatchTouches(eng::TouchPhase::Began, std::span(&down, 1));
    events.dispatchTouches(eng::TouchPhase::Moved, std::span(&moved, 1));
    events.dispatchTouches(eng::TouchPhase::Ended, std::span(&moved, 1));
    EXPECT_FLOAT_EQ(innerY(), kTop + 120.f);
    // The dispatcher outlives this test, so the view has to leave it before the fixture goes away.
    view_->onExit();
    events.dispatchTouches(eng::TouchPhase::Began, std::span(&down, 1));
    events.dispatchTouches(eng::TouchPhase::Moved, std::span(&down, 1));
    events.dispatchTouches(eng::TouchPhase::Ended, std::span(&down, 1));
    EXPECT_FLOAT_EQ(innerY(), kTop + 120.f);  // off the scene it hears nothing
    view_->cleanup();
}

TEST_F(ScrollViewTest, ASwallowingViewKeepsTouchesThatStartInsideItFromLaterListeners) {
    auto& events = eng::EventDispatcher::instance();
    view_->onEnter();
    int heard = 0;
    auto* later = eng::TouchListener::create();
    later->onTouchesBegan = [&](const std::vector<eng::Touch*>& t) { heard += int(t.size()); };
    // This listener must come after the view's: called first, it would count the second tap as
    // well.
    events.addListener(later, 1);
    const auto tapAt = [&](int id, Vec2 at) {
        const eng::TouchPoint p{id, at};
        events.dispatchTouches(eng::TouchPhase::Began, std::span(&p, 1));
        events.dispatchTouches(eng::TouchPhase::Ended, std::span(&p, 1));
    };
    tapAt(1, {500.f, 300.f});
    EXPECT_EQ(heard, 1) << "off by default: the touch reaches both";
    view_->setSwallowTouches(true);
    tapAt(2, {500.f, 300.f});
    EXPECT_EQ(heard, 1) << "inside the view the view keeps it";
    tapAt(3, {500.f, 50.f});
    EXPECT_EQ(heard, 2) << "below the view it is not the view's";
    view_->setVisible(false);
    tapAt(4, {500.f, 300.f});
    EXPECT_EQ(heard, 3) << "a hidden view keeps nothing";
    // The callback holds a reference to the local heard, so it must be unregistered before the
    // test returns.
    events.removeListener(later);
    view_->onExit();
    view_->cleanup();
}

}  // namespace

namespace {

/// The colour of one design point on a headless frame 500 x 480 pixels for 1000 x 960 units.
eng::Color4B pixelAt(SDL_Surface* surface, Vec2 design) {
    const int x = static_cast<int>(design.x * 0.5f);
    const int y = static_cast<int>(480.f - design.y * 0.5f);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t argb = 0;
    // Reads four bytes as one ARGB number, alpha in the top byte, so the surface must have that
    // 32-bit layout. The row offset uses pitch, which counts bytes and may include padding.
    std::memcpy(&argb, row + x * 4, 4);
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

TEST(ScrollViewDrawing, GradientRowsAndBarAreClippedToTheView) {
    auto renderer = eng::SdlRenderer::forSurface(500, 480);
    ASSERT_NE(renderer, nullptr);
    eng::Ref<Node> root = Node::create();
    ScrollView* view = ScrollView::create();
    view->setContentSize({1000.f, 600.f});
    view->setPosition(0.f, 100.f);
    view->setBackgroundType(eng::Layout::Background::Gradient);
    view->setBackgroundColor({79, 191, 249}, {0, 0, 50});
    view->setScrollBarColor({255, 255, 85});
    view->setScrollBarWidth(8.f);
    view->setScrollBarOpacity(255);
    view->setInnerContainerSize({1000.f, 1520.f});
    for (int i = 0; i < 6; ++i) {
        eng::Layout* row = eng::Layout::create();
        row->setBackgroundType(eng::Layout::Background::Solid);
        row->setBackgroundColor({static_cast<std::uint8_t>(230 - i * 30), 60, 0});
        row->setContentSize({800.f, 200.f});
        // Row 0 covers inner y 1300 to 1500. With the inner container at -820 and the view at 100
        // it lands on 580 to 780, across the view's top edge at 700.
        row->setPosition(100.f, 1520.f - 220.f - i * 240.f);
        view->getInnerContainer()->addChild(row);
    }
    root->addChild(view);
    view->jumpToTop();
    view->setInnerContainerPosition(
        {0.f, 600.f - 1520.f + 100.f});  // the first row cut by the top edge
    ASSERT_TRUE(view->touchBegan(0, {500.f, 400.f}));
    // One unit beyond the slop makes this a drag. The finger stays down until the pixels are read,
    // so the bar does not start to fade.
    view->touchMoved(0, {500.f, 401.f + ScrollView::kTapSlop});  // shows the scroll bar
    view->update(kFrame);

    // The same mapping as in pixelAt: x * 0.5 and 480 - y * 0.5.
    renderer->beginFrame(eng::Affine{0.5f, 0.f, 0.f, -0.5f, 0.f, 480.f}, {0, 0, 0, 255});
    root->visit(*renderer, {});
    const std::string png =
        (std::filesystem::temp_directory_path() / "yarvel-scrollview.png").string();
    EXPECT_TRUE(renderer->savePNG(png));

    SDL_Surface* frame = renderer->surface();
    // Above the view the first row would show, but the view clips it: the clear colour stays.
    EXPECT_EQ(pixelAt(frame, {500.f, 720.f}), eng::Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(frame, {500.f, 690.f}), eng::Color4B(230, 60, 0, 255));  // row 0 inside
    // x 50 is left of the rows, so these two samples see the bare gradient near its ends.
    const eng::Color4B top = pixelAt(frame, {50.f, 690.f});
    const eng::Color4B bottom = pixelAt(frame, {50.f, 110.f});
    EXPECT_GT(top.b, bottom.b + 150);  // the gradient runs from light blue down to dark navy
    EXPECT_NEAR(bottom.b, 50, 8);
    const eng::Rect bar = view->getScrollBarRect();
    // The bar's rectangle is relative to the view, hence the 100 added for the view's own y. At
    // opacity 255 nothing shines through, so the colour matches exactly.
    EXPECT_EQ(pixelAt(frame, {bar.midX(), 100.f + bar.midY()}), eng::Color4B(255, 255, 85, 255));
    view->touchCancelled(0);
    root.reset();
    eng::ReleasePool::current().drain();
}

}  // namespace

TEST_F(ScrollViewTest, TheWheelOverTheListScrollsItAndStopsAtItsEnds) {
    view_->onEnter();  // listens to the wheel as it does on a scene
    eng::EventDispatcher& events = eng::EventDispatcher::instance();
    const Vec2 over(500.f, 500.f);
    // Down (negative notches) shows the rows below: the inner container rises.
    events.dispatchScroll(over, -2.f);
    EXPECT_FLOAT_EQ(innerY(), kTop + 2.f * ScrollView::kWheelStep);
    // A touchpad's fraction of a notch moves a fraction as far.
    events.dispatchScroll(over, 0.25f);
    EXPECT_FLOAT_EQ(innerY(), kTop + 1.75f * ScrollView::kWheelStep);
    // Far past either end, it rests at the end: no bounce for the wheel.
    events.dispatchScroll(over, -50.f);
    EXPECT_FLOAT_EQ(innerY(), 0.f);
    events.dispatchScroll(over, 50.f);
    EXPECT_FLOAT_EQ(innerY(), kTop);
    // Beside the list, or over a hidden one, the wheel moves nothing.
    events.dispatchScroll(Vec2(500.f, 50.f), -2.f);
    EXPECT_FLOAT_EQ(innerY(), kTop);
    view_->setVisible(false);
    events.dispatchScroll(over, -2.f);
    EXPECT_FLOAT_EQ(innerY(), kTop);
    view_->setVisible(true);
    view_->onExit();
}

TEST_F(ScrollViewTest, ScrollingToARowShowsAllOfItAndNoMore) {
    // Row 5 (the last) lies below the view at the top of the list.
    const Node* last = view_->getInnerContainer()->getChildren().back().get();
    view_->scrollToShow(*last);
    const eng::Rect box = last->getBoundingBox();
    EXPECT_NEAR(box.minY() + innerY(), 0.f, 0.01f) << "its bottom edge at the view's";
    // A row in view already leaves the list where it is.
    const float before = innerY();
    view_->scrollToShow(*view_->getInnerContainer()->getChildren()[4]);
    EXPECT_FLOAT_EQ(innerY(), before);
    // Row 0, back at the top: its top edge at the view's.
    const Node* first = view_->getInnerContainer()->getChildren().front().get();
    view_->scrollToShow(*first);
    EXPECT_NEAR(first->getBoundingBox().maxY() + innerY(), kViewHeight, 0.01f);
}
