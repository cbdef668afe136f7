// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "tests/engine/CoreWorld.h"

namespace {

using namespace eng;

class Nodes : public CoreWorld {};

/// A node that writes down its drawing: its name and what it was drawn with.
class Recorder : public Node {
  public:
    struct Drawn {
        std::string name;
        DrawState state;
    };
    // The log is borrowed, not owned: it must still exist whenever the node is visited.
    Recorder(std::string name, std::vector<Drawn>* log) : name_(std::move(name)), log_(log) {}
    static Recorder* create(std::string name, std::vector<Drawn>* log) {
        return autoreleased<Recorder>(std::move(name), log);
    }
    void draw(Renderer&, const DrawState& state) override { log_->push_back({name_, state}); }

  private:
    std::string name_;
    std::vector<Drawn>* log_;
};

/// Counts its own destruction.
class Mortal : public Node {
  public:
    // The destructor writes through this pointer, so the counter must outlive the node. The tests
    // that use it see the node die before they return.
    explicit Mortal(int* deaths) : deaths_(deaths) {}
    ~Mortal() override { ++*deaths_; }
    static Mortal* create(int* deaths) { return autoreleased<Mortal>(deaths); }

  private:
    int* deaths_;
};

// The tree never touches the renderer itself; only draw() overrides do, and Recorder does not.
Renderer& noRenderer() {
    // Aligned raw bytes that only let a reference be formed; no Renderer is ever built in them. A
    // test that visits a node whose draw() uses its renderer needs a real one.
    alignas(std::max_align_t) static unsigned char storage[64];
    return *reinterpret_cast<Renderer*>(storage);
}

std::vector<std::string> namesIn(const std::vector<Recorder::Drawn>& log) {
    std::vector<std::string> names;
    for (const auto& d : log) names.push_back(d.name);
    return names;
}

// --- Order and tags ------------------------------------------------------------------------------

TEST_F(Nodes, DrawsByZOrderThenArrivalWithNegativeZBelowTheParent) {
    // Children below zero come before the parent and the rest after it, lowest first, while equal
    // values keep the order in which they were added. So b-1 precedes e-1 and a0 precedes c0,
    // although other children were added in between.
    std::vector<Recorder::Drawn> log;
    Recorder* parent = Recorder::create("parent", &log);
    scene().addChild(parent);
    parent->addChild(Recorder::create("a0", &log), 0);
    parent->addChild(Recorder::create("b-1", &log), -1);
    parent->addChild(Recorder::create("c0", &log), 0);
    parent->addChild(Recorder::create("d2", &log), 2);
    parent->addChild(Recorder::create("e-1", &log), -1);
    parent->addChild(Recorder::create("f1", &log), 1);

    scene().visit(noRenderer(), {});
    EXPECT_EQ(namesIn(log),
              (std::vector<std::string>{"b-1", "e-1", "parent", "a0", "c0", "f1", "d2"}));

    // A new z-order counts as a new arrival: a0 now comes after c0.
    parent->getChildren()[2]->setLocalZOrder(0);
    // The children are kept in drawing order without their parent, so index 2 was a0, after b-1
    // and e-1. It was given the z-order it already had, and that alone moved it behind c0.
    log.clear();
    scene().visit(noRenderer(), {});
    EXPECT_EQ(namesIn(log),
              (std::vector<std::string>{"b-1", "e-1", "parent", "c0", "a0", "f1", "d2"}));
}

TEST_F(Nodes, InvisibleNodesHideTheirSubtree) {
    std::vector<Recorder::Drawn> log;
    Recorder* parent = Recorder::create("parent", &log);
    parent->addChild(Recorder::create("child", &log));
    scene().addChild(parent);
    // The child's own flag stays on; the visit stops at the parent and never gets to it.
    parent->setVisible(false);
    scene().visit(noRenderer(), {});
    EXPECT_TRUE(log.empty());
}

TEST_F(Nodes, FindsAndRemovesChildrenByTag) {
    Node* parent = addNode();
    Node* first = Node::create();
    Node* second = Node::create();
    // The arguments after the child are its z-order and its tag. The node added first gets the
    // higher z-order, so a search by arrival and a search by drawing order would give different
    // answers.
    parent->addChild(first, 5, 47);
    parent->addChild(second, 1, 47);
    parent->addChild(Node::create(), 0, 48);
    EXPECT_EQ(parent->getChildByTag(47), second);  // first in drawing order
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(47);
    EXPECT_EQ(parent->getChildByTag(47), first);
    parent->removeChildByTag(47);
    parent->removeChildByTag(47);  // none left: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // The parent let go of this node, but the pool has not been drained since it was created, so
    // the pointer can still be used.
    EXPECT_EQ(first->getParent(), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// --- Look ----------------------------------------------------------------------------------------

TEST_F(Nodes, OpacityAndTintCascadeOnlyWhereEnabled) {
    std::vector<Recorder::Drawn> log;
    Recorder* popup = Recorder::create("popup", &log);
    Recorder* content = Recorder::create("content", &log);
    Recorder* text = Recorder::create("text", &log);
    scene().addChild(popup);
    popup->addChild(content);
    content->addChild(text);
    popup->setOpacity(128);
    popup->setColor({255, 0, 128});
    content->setOpacity(128);
    text->setColor({100, 200, 255});

    scene().visit(noRenderer(), {});
    // The log follows the visit: index 0 is the popup, 1 the content and 2 the text.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].state.opacity, 128);  // nothing cascades yet
    EXPECT_EQ(log[2].state.color, (Color3B{100, 200, 255}));

    // The switch sits on the node that hands its look down, not on the one that receives it. Both
    // popup and content need it for the popup's look to get as far as the text.
    popup->setCascadeOpacityEnabled(true);
    popup->setCascadeColorEnabled(true);
    content->setCascadeOpacityEnabled(true);
    content->setCascadeColorEnabled(true);
    log.clear();
    scene().visit(noRenderer(), {});
    EXPECT_EQ(log[0].state.opacity, 128);
    EXPECT_EQ(log[1].state.opacity, 64);  // 128 · 128 / 255
    EXPECT_EQ(log[2].state.opacity, 64);  // its own 255 times the content's 64
    EXPECT_EQ(log[1].state.color, (Color3B{255, 0, 128}));
    // Each channel is multiplied and divided by 255: 100 · 255 / 255 is 100, 200 · 0 / 255 is 0
    // and 255 · 128 / 255 is 128. The content is untinted and passes the popup's colour on
    // unchanged.
    EXPECT_EQ(log[2].state.color, (Color3B{100, 0, 128}));
    EXPECT_EQ(text->getDisplayedOpacity(), 64);
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{100, 0, 128}));

    // A break in the chain stops it.
    content->setCascadeOpacityEnabled(false);
    // The displayed value follows the switch at once, without another visit. The text is back at
    // its own 255 although the popup still cascades to the content.
    EXPECT_EQ(text->getDisplayedOpacity(), 255);
}

TEST_F(Nodes, AFadeOfACascadingParentFadesItsChildren) {
    Node* popup = addNode();
    Node* label = Node::create();
    popup->addChild(label);
    popup->setCascadeOpacityEnabled(true);
    popup->runAction(FadeTo::create(1.f, 0));
    frame(0.5f);
    // The action changes the popup alone. The label keeps its own 255, and 255 times the popup's
    // opacity over 255 is exactly the popup's opacity.
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), popup->getOpacity());
}

// --- Transforms ----------------------------------------------------------------------------------

TEST_F(Nodes, WorldTransformAppliesAnchorScaleRotationAndParents) {
    Node* parent = addNode();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);

    // The anchor sits on the position.
    EXPECT_EQ(child->convertToWorldSpace({20, 10}), Vec2(110, 200));
    // The anchor is the middle of the 40 by 20 box, (20, 10), and lands on 100 + 10 and 200 + 0.
    // This corner lies 20 to the left of it and 10 below.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(90, 190));

    // Clockwise positive with y up: a quarter turn takes the node's +x to the world's -y.
    child->setRotation(90.f);
    // This point is 20 to the right of the anchor. The turn puts it 20 below instead, at (110,
    // 180).
    const Vec2 right = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 110.f, 1e-4f);
    EXPECT_NEAR(right.y, 180.f, 1e-4f);

    child->setRotation(0.f);
    parent->setScale(2.f, 3.f);
    // The corner is (20, 10) from the anchor, and the child's position adds (10, 0), which makes
    // (30, 10) in the parent's space. The parent's scale turns that into (60, 30), so the child's
    // offset is scaled along with its content.
    const Vec2 corner = child->convertToWorldSpace({40, 20});
    EXPECT_NEAR(corner.x, 100.f + 2.f * 30.f, 1e-4f);
    EXPECT_NEAR(corner.y, 200.f + 3.f * 10.f, 1e-4f);
    const Vec2 back = child->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 40.f, 1e-4f);
    EXPECT_NEAR(back.y, 20.f, 1e-4f);
}

TEST_F(Nodes, DrawGetsTheWorldTransformWithTheAnchorApplied) {
    std::vector<Recorder::Drawn> log;
    Recorder* sprite = Recorder::create("sprite", &log);
    scene().addChild(sprite);
    // With a content size of 1 by 1 the scale is also the drawn size. The point (1, 1) is (0.5, 1)
    // from the anchor, which becomes (-8, 16) and lands on (292, 116).
    sprite->setContentSize({1, 1});
    sprite->setAnchorPoint({0.5f, 0.f});
    sprite->setScale(-16.f, 16.f);  // a flipped dog: negative x scale
    sprite->setPosition(300, 100);
    scene().visit(noRenderer(), {});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].state.world.apply({0.5f, 0}), Vec2(300, 100));
    EXPECT_EQ(log[0].state.world.apply({1, 1}), Vec2(292, 116));
}

struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// CoreWorld supplies the fixture, so only the parameter interface is added here; TestWithParam
// would bring in a second test base class.
class BoundingBoxes : public CoreWorld, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxes, CoverTheContentInTheParentsSpace) {
    const BoxCase& c = GetParam();
    Node* node = addNode();
    node->setContentSize({20, 10});
    node->setPosition(100, 50);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    // The box has a positive size even for a negative scale: the mirrored case covers x from 80 to
    // 100, so its origin is 80. The scaled case is 140 by 20 around (100, 50) and starts at (30,
    // 40); the quarter turn swaps the sides to 10 by 20 and starts at (95, 40).
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundingBoxes,
    ::testing::Values(BoxCase{"plain", {0, 0}, 1, 1, 0, {100, 50, 20, 10}},
                      BoxCase{"centred", {0.5f, 0.5f}, 1, 1, 0, {90, 45, 20, 10}},
                      BoxCase{"scaled", {0.5f, 0.5f}, 7, 2, 0, {30, 40, 140, 20}},
                      BoxCase{"mirrored", {0, 0}, -1, 1, 0, {80, 50, 20, 10}},
                      BoxCase{"quarterTurn", {0.5f, 0.5f}, 1, 1, 90, {95, 40, 10, 20}}),
    [](const ::testing::TestParamInfo<BoxCase>& c) { return std::string(c.param.name); });

// --- Life and ownership --------------------------------------------------------------------------

TEST_F(Nodes, EnteringAndLeavingTheRunningSceneReachesTheWholeSubtree) {
    // This reference keeps the branch, and through it the leaf, alive after the removal, so both
    // can still be asked.
    Ref<Node> branch = make<Node>();
    Node* leaf = Node::create();
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene().addChild(branch.get());
    EXPECT_TRUE(branch->isRunning());
    EXPECT_TRUE(leaf->isRunning());
    branch->removeFromParent();
    EXPECT_FALSE(leaf->isRunning());
}

TEST_F(Nodes, ANodeRemovedInItsOwnCallbackLivesToTheEndOfTheFrame) {
    int deaths = 0;
    Mortal* effect = Mortal::create(&deaths);
    scene().addChild(effect);
    // Without this drain the pool's own hold from create() would keep the node alive, and the test
    // would pass even if removal freed it at once.
    ReleasePool::current().drain();  // now only the parent holds it
    bool usedAfterRemoval = false;
    effect->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                            effect->removeFromParent();
                                            effect->setPosition(5, 5);  // still safe
                                            usedAfterRemoval = deaths == 0;
                                        })}));
    // The world is ticked directly and the pool drained by hand, so the count can be read between
    // the two.
    eng::tickWorld(0.1f);
    EXPECT_TRUE(usedAfterRemoval);
    EXPECT_EQ(deaths, 0);
    ReleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
}

TEST_F(Nodes, RemoveSelfInASequenceFreesTheNodeAtTheFrameEnd) {
    int deaths = 0;
    Mortal* chip = Mortal::create(&deaths);
    scene().addChild(chip);
    chip->runAction(Sequence::create({MoveBy::create(0.85f, {0, -400}), RemoveSelf::create()}));
    // The move takes 0.85 s, which is 51 frames at 60 a second. After 50 frames, 0.833 s, the chip
    // must still be there; after 52 the move is over and the removal has run. The margin of a
    // frame on each side absorbs rounding.
    frames(50, 1.f / 60.f);
    EXPECT_EQ(deaths, 0);
    frames(2, 1.f / 60.f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(Nodes, CleanupStopsActionsTimersAndListenersOfTheWholeSubtree) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    int ticks = 0;
    int heard = 0;
    child->runAction(RepeatForever::create(MoveBy::create(1.f, {1, 0})));
    child->schedule([&](float) { ++ticks; }, 0.f, "tick");
    // The listener is tied to the child, so the cleanup of the parent's subtree has to find it
    // there.
    EventDispatcher::instance().addCustomListener(
        "Ping", [&](void*) { ++heard; }, 1, child);

    // Holds the parent, and with it the child, so that both can be examined and added again after
    // the removal.
    Ref<Node> keep(parent);
    parent->removeFromParent(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EventDispatcher::instance().dispatchCustomEvent("Ping");
    EXPECT_EQ(heard, 0);

    // Coming back into the scene would wake anything that had only been paused. A surviving move
    // would put the child at 0.5 after this half second.
    scene().addChild(parent);
    frame(0.5f);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(child->getPositionX(), 0.f);
}

TEST_F(Nodes, RemovalWithoutCleanupKeepsActionsAndTimersForLater) {
    Ref<Node> node(addNode());
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.f, "tick");
    node->runAction(MoveBy::create(1.f, {10, 0}));
    node->removeFromParent(false);
    frame(0.5f);
    EXPECT_EQ(ticks, 0);
    scene().addChild(node.get());
    // The half second spent outside the scene does not count. The move has run for 0.5 of its 1 s
    // and stands at 5 of 10; had the time counted, it would be at 10.
    frame(0.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
}

}  // namespace
