// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/CoreWorld.h"

namespace {

using namespace eng;

class Actions : public CoreWorld {};

constexpr float kFrame = 1.f / 60.f;

// GoogleTest appends the result to the test's name, so each case name must be unique in its suite
// and hold only letters, digits and underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& c) {
    return c.param.name;
}

// --- Time carried over between steps -------------------------------------------------------------

struct CallFrameCase {
    const char* name;
    float moveSeconds;
    float dt;
    int expectedFrame;  // 1-based frame in which the call after the move runs
};

class CallAfterMove : public CoreWorld, public ::testing::WithParamInterface<CallFrameCase> {};

TEST_P(CallAfterMove, RunsInTheFrameWhereTheMoveEnds) {
    const CallFrameCase& c = GetParam();
    Node* node = addNode();
    int calledAt = 0;
    int frameNumber = 0;
    node->runAction(Sequence::create({MoveBy::create(c.moveSeconds, {30, 0}),
                                      CallFunc::create([&] { calledAt = frameNumber; })}));
    // The frame number goes up before the step, so 0 can stand for "not called". Five spare frames
    // let a late call show its real frame in the failure message, and the bound ends the loop if
    // the call is lost.
    while (frameNumber < c.expectedFrame + 5 && calledAt == 0) {
        ++frameNumber;
        frame(c.dt);
    }
    EXPECT_EQ(calledAt, c.expectedFrame);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.f);
}

// The call belongs to the first frame whose summed time covers the move. For 0.31 s at 0.1 s a
// frame, three frames reach just 0.3 s, so it is the fourth. In longFrame a single step of 1 s has
// to finish the move and make the call as well.
INSTANTIATE_TEST_SUITE_P(Frames, CallAfterMove,
                         ::testing::Values(CallFrameCase{"tenths", 0.3f, 0.1f, 3},
                                           CallFrameCase{"sixtieths", 0.3f, kFrame, 18},
                                           CallFrameCase{"oneSixtiethMove", kFrame, kFrame, 1},
                                           CallFrameCase{"notAWholeNumberOfFrames", 0.31f, 0.1f, 4},
                                           CallFrameCase{"longFrame", 0.3f, 1.f, 1}),
                         caseName<CallFrameCase>);

TEST_F(Actions, SequenceSpendsTheLeftoverOnTheNextStep) {
    Node* node = addNode();
    node->runAction(
        Sequence::create({MoveBy::create(0.25f, {100, 0}), MoveBy::create(0.25f, {0, 100})}));
    frames(3, 0.1f);  // 0.3 s: the first move is over, and 0.05 s of the second is done
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    // 0.05 s of 0.25 s is a fifth of 100. If the leftover were dropped, the second move would
    // still stand at 0 here.
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-4f);
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, InstantStepsAfterARemoveWithCleanupRunInTheSameFrame) {
    // The logo screen: wait, animate, wait, fade out, remove itself with cleanup, then hand over.
    Node* logo = addNode();
    int frameNumber = 0;
    int handedOverAt = 0;
    logo->runAction(
        Sequence::create({DelayTime::create(0.3f), DelayTime::create(36 * 0.042f),
                          DelayTime::create(1.5f), FadeOut::create(0.3f), RemoveSelf::create(),
                          CallFunc::create([&] { handedOverAt = frameNumber; })}));
    // The waits and the fade add up to 0.3 + 1.512 + 1.5 + 0.3 s. Times 60 that is 216.72, so
    // frame 217 is the first to cover them. The cap of 400 ends the loop if the removal swallows
    // the call.
    while (frameNumber < 400 && handedOverAt == 0) {
        ++frameNumber;
        frame(kFrame);
    }
    // 3.612 s at 60 frames a second is reached in frame 217.
    EXPECT_EQ(handedOverAt, 217);
    // The node has left the scene, although a step of its own sequence ran after the removal.
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(Actions, SpawnEndsWithItsLongestActionAndHandsOnTheRest) {
    Node* node = addNode();
    int calledAt = 0;
    int frameNumber = 0;
    node->runAction(
        Sequence::create({Spawn::create({MoveBy::create(0.2f, {10, 0}), FadeOut::create(0.3f)}),
                          CallFunc::create([&] { calledAt = frameNumber; })}));
    while (frameNumber < 10 && calledAt == 0) {
        ++frameNumber;
        frame(0.1f);
    }
    // The move is done in frame 2, but the spawn lasts as long as the fade, so the call waits for
    // frame 3.
    EXPECT_EQ(calledAt, 3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    // The duration is the longest of the two, not their sum of 0.9.
    EXPECT_FLOAT_EQ(
        Spawn::create({DelayTime::create(0.2f), DelayTime::create(0.7f)})->getDuration(), 0.7f);
}

// --- Repeats -------------------------------------------------------------------------------------

struct RepeatCase {
    const char* name;
    float stepSeconds;
    unsigned times;
    float dt;
    int frames;
};

class RepeatCounts : public CoreWorld, public ::testing::WithParamInterface<RepeatCase> {};

// Each round moves the node by 1 and makes one call, so position and counter check the same number
// in two ways. The cases run for more time than the rounds need, so that a round too many would
// show: five rounds of 0.1 s take 30 frames, and 40 are run.
TEST_P(RepeatCounts, RunsExactlyTheGivenNumberOfRounds) {
    const RepeatCase& c = GetParam();
    Node* node = addNode();
    int rounds = 0;
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(c.stepSeconds, {1, 0}),
                                                     CallFunc::create([&] { ++rounds; })}),
                                   c.times));
    frames(c.frames, c.dt);
    EXPECT_EQ(rounds, static_cast<int>(c.times));
    EXPECT_NEAR(node->getPositionX(), static_cast<float>(c.times), 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// In roundsSplitAcrossFrames a frame of 0.25 s ends in the middle of the third round, so both
// whole rounds and a partial one must come out of one step. The noTime rounds use up no time at
// all, and all three still have to run in a single frame.
INSTANTIATE_TEST_SUITE_P(Rounds, RepeatCounts,
                         ::testing::Values(RepeatCase{"sixtieths", 0.1f, 5, kFrame, 40},
                                           RepeatCase{"allInOneFrame", 0.1f, 5, 1.f, 1},
                                           RepeatCase{"roundsSplitAcrossFrames", 0.1f, 7, 0.25f, 4},
                                           RepeatCase{"noTime", 0.f, 3, kFrame, 1},
                                           RepeatCase{"once", 0.3f, 1, 0.1f, 5}),
                         caseName<RepeatCase>);

TEST_F(Actions, TheShakeRepeatedFifteenTimesLastsItsTimeAndEndsWhereItStarted) {
    Node* node = addNode();
    node->setPosition(500, 300);
    int doneAt = 0;
    int frameNumber = 0;
    // The offsets of one round add up to 0. A frame of about 16.7 ms spans nearly two of these 9
    // ms moves, so a move that was not brought to its full distance before the next began would
    // make the node drift.
    auto* shake =
        Sequence::create({MoveBy::create(0.009f, {-20, 0}), MoveBy::create(0.009f, {20, 0}),
                          MoveBy::create(0.009f, {20, 0}), MoveBy::create(0.009f, {-20, 0})});
    node->runAction(Sequence::create(
        {Repeat::create(shake, 15), CallFunc::create([&] { doneAt = frameNumber; })}));
    while (frameNumber < 60 && doneAt == 0) {
        ++frameNumber;
        frame(kFrame);
    }
    // 15 rounds of 0.036 s are 32.4 frames, so the end falls in the 33rd.
    EXPECT_EQ(doneAt, 33);  // 0.54 s
    EXPECT_NEAR(node->getPositionX(), 500.f, 1e-3f);
}

// A round without length never uses up the frame's time, so repeating until the time is spent
// would loop for good. One round a frame is the rule that prevents it, and the second half checks
// it for a sequence whose steps add up to zero.
TEST_F(Actions, RepeatForeverOfAnInstantRunsOncePerFrameAndNeverHangs) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5, kFrame);
    EXPECT_EQ(calls, 5);
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.f), Hide::create()})));
    frame(kFrame);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, RepeatForeverCarriesTimeIntoTheNextRound) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(MoveBy::create(0.1f, {10, 0})));
    frame(0.25f);
    // 0.25 s is two and a half rounds of 10. Restarting each round at a frame's edge would lose
    // the half.
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);
    frame(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
}

TEST_F(Actions, PulseWithItsReverseComesBackToTheStartScale) {
    Node* node = addNode();
    node->setScale(2.f);
    // ScaleBy multiplies: 2 × 1.2 = 2.4 at the top. The reverse must therefore divide by 1.2, not
    // subtract, to arrive at 2 again.
    auto* grow = ScaleBy::create(0.35f, 1.2f);
    node->runAction(RepeatForever::create(Sequence::create({grow, grow->reverse()})));
    frames(21, 1.f / 60.f);  // 0.35 s: the top of the pulse
    EXPECT_NEAR(node->getScaleX(), 2.4f, 1e-4f);
    frames(21, 1.f / 60.f);
    EXPECT_NEAR(node->getScaleX(), 2.f, 1e-4f);
}

TEST_F(Actions, SizeToGrowsTheContentSizeAndLeavesTheScale) {
    Node* node = addNode();
    node->setContentSize(Size(10.f, 4.f));
    node->runAction(Sequence::create(
        {SizeTo::create(0.5f, Size(110.f, 4.f)), SizeTo::create(0.5f, Size(110.f, 204.f))}));
    frames(15, 1.f / 60.f);  // halfway through the first
    EXPECT_NEAR(node->getContentSize().width, 60.f, 1e-3f);
    EXPECT_NEAR(node->getContentSize().height, 4.f, 1e-3f);
    frames(30, 1.f / 60.f);  // halfway through the second
    EXPECT_NEAR(node->getContentSize().width, 110.f, 1e-3f);
    EXPECT_NEAR(node->getContentSize().height, 104.f, 1e-3f);
    frames(30, 1.f / 60.f);
    EXPECT_NEAR(node->getContentSize().height, 204.f, 1e-3f);
    EXPECT_EQ(node->getScaleX(), 1.f);
}

// --- Curves --------------------------------------------------------------------------------------

struct CurveCase {
    const char* name;
    // Called with the progress first and the parameter second, while the fields below and the rows
    // of the table give the parameter before p.
    float (*curve)(float, float);
    float parameter;
    float p;
    float expected;
};

class EasingCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurves, GiveKnownValues) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve(c.p, c.parameter), c.expected, 1e-5f);
}

// In raises p to the rate, 0.5³ = 0.125, and out takes the matching root, √0.25 = 0.5. InOut does
// the first half as an ease in at half size, (2 × 0.25)² / 2 = 0.125, and mirrors it for the
// second, so 0.75 gives 1 − 0.125 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Points, EasingCurves,
    ::testing::Values(CurveCase{"inStart", easing::in, 2.f, 0.f, 0.f},
                      CurveCase{"inHalf", easing::in, 2.f, 0.5f, 0.25f},
                      CurveCase{"inRate3", easing::in, 3.f, 0.5f, 0.125f},
                      CurveCase{"inEnd", easing::in, 8.f, 1.f, 1.f},
                      CurveCase{"outQuarter", easing::out, 2.f, 0.25f, 0.5f},
                      CurveCase{"outEnd", easing::out, 1.8f, 1.f, 1.f},
                      CurveCase{"inOutQuarter", easing::inOut, 2.f, 0.25f, 0.125f},
                      CurveCase{"inOutHalf", easing::inOut, 5.f, 0.5f, 0.5f},
                      CurveCase{"inOutThreeQuarters", easing::inOut, 2.f, 0.75f, 0.875f},
                      CurveCase{"inOutEnd", easing::inOut, 2.5f, 1.f, 1.f},
                      CurveCase{"elasticStart", easing::elasticOut, 0.3f, 0.f, 0.f},
                      // 2^-5 · sin(150°) + 1
                      CurveCase{"elasticHalf", easing::elasticOut, 0.3f, 0.5f, 1.015625f},
                      CurveCase{"elasticEnd", easing::elasticOut, 0.7f, 1.f, 1.f}),
    caseName<CurveCase>);

TEST(Easing, ElasticOutOvershootsThenSettles) {
    float highest = 0.f;
    // The two ends are left out, since the curve is at its fixed values there. At 0.99 the swing
    // has shrunk to at most 2^-9.9, about 0.001, well inside the 0.01 allowed below.
    for (int i = 1; i < 100; ++i) highest = std::max(highest, easing::elasticOut(i / 100.f, 0.7f));
    EXPECT_GT(highest, 1.f);
    EXPECT_NEAR(easing::elasticOut(0.99f, 0.7f), 1.f, 0.01f);
}

// Up to four actions a group keeps in place, more on the heap: both run alike, and reversed.
TEST_F(Actions, GroupsOfFourAndOfMoreRunEveryActionInTurnOrTogether) {
    // 4 is the last size kept in place and 5 the first on the heap, so both sides of the limit are
    // run.
    for (int count : {1, 4, 5, 9}) {
        SCOPED_TRACE(count);
        Node* node = addNode();
        std::vector<Action*> steps;
        std::vector<Action*> together;
        for (int i = 0; i < count; ++i) {
            steps.push_back(MoveBy::create(0.5f, {10.f, 0.f}));
            // Lengths grow with the index, so the last action decides the spawn's length: for 5
            // actions 1.25 s, half of the sequence's 2.5 s.
            together.push_back(MoveBy::create(0.25f * static_cast<float>(i + 1), {0.f, 1.f}));
        }
        Sequence* sequence = Sequence::create(steps);
        EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f * static_cast<float>(count));
        node->runAction(Sequence::create({sequence, sequence->reverse()}));
        Spawn* spawn = Spawn::create(together);
        EXPECT_FLOAT_EQ(spawn->getDuration(), 0.25f * static_cast<float>(count));
        node->runAction(spawn);
        // This is the sequence's forward half, 0.5 s for each action. The spawn has ended by then,
        // with 1 up from each of its moves.
        frames(30 * count, 1.f / 60.f);
        EXPECT_NEAR(node->getPositionX(), 10.f * static_cast<float>(count), 1e-3f);
        EXPECT_NEAR(node->getPositionY(), static_cast<float>(count), 1e-3f);
        // The extra frame takes up rounding in the summed frame times, so that the sequence is
        // certain to be over when the running actions are counted.
        frames(30 * count + 1, 1.f / 60.f);
        EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3f) << "the reverse undoes every step";
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Whole and half rates are raised by multiplying and a square root, and an ease out of 3 by a cube
// root, instead of std::pow: every eased action still follows the curve of its rate, whatever it
// is.
TEST_F(Actions, EasedMovesFollowTheirCurveAtWholeAndFractionalRates) {
    struct Kind {
        const char* name;
        Ease* (*make)(IntervalAction*, float);
        float (*curve)(float, float);
    };
    const Kind kinds[] = {{"in", &EaseIn::create, &easing::in},
                          {"out", &EaseOut::create, &easing::out},
                          {"inOut", &EaseInOut::create, &easing::inOut}};
    for (const Kind& kind : kinds) {
        for (float rate : {1.f, 1.5f, 2.f, 2.2f, 2.5f, 3.f, 5.f, 7.f, 7.5f, 8.f, 9.f}) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(rate));
            Node* node = addNode();
            node->runAction(kind.make(MoveTo::create(1.f, {1000, 0}), rate));
            for (int i = 1; i <= 60; ++i) {
                frame(1.f / 60.f);
                const float expected = 1000.f * kind.curve(std::min(1.f, i / 60.f), rate);
                ASSERT_NEAR(node->getPositionX(), expected, 2e-3f) << "frame " << i;
            }
        }
    }
}

TEST_F(Actions, EasedMoveFollowsTheCurve) {
    Node* node = addNode();
    node->runAction(EaseIn::create(MoveTo::create(1.f, {100, 0}), 2.f));
    frame(0.5f);
    // Half the time at rate 2 is 0.5² = a quarter of the way.
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-4f);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}

TEST_F(Actions, ElasticMoveOvershootsAndEndsOnTarget) {
    Node* node = addNode();
    node->runAction(EaseElasticOut::create(MoveTo::create(2.1f, {0, 100}), 0.7f));
    float highest = 0.f;
    // 126 frames of a sixtieth make up the 2.1 s of the move, so the last one must land on the
    // target itself, not near it.
    for (int i = 0; i < 126; ++i) {
        frame(kFrame);
        highest = std::max(highest, node->getPositionY());
    }
    EXPECT_GT(highest, 100.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.f);
}

TEST_F(Actions, ReversedEaseRetracesThePath) {
    Node* node = addNode();
    auto* there = EaseIn::create(MoveBy::create(1.f, {100, 0}), 2.f);
    // Half way out the node is at 25. On the way back a second EaseIn would be at 75 at its half,
    // and an EaseOut of rate 2 at about 29, so the reverse has to play the same curve backwards.
    node->runAction(Sequence::create({there, there->reverse()}));
    frame(0.5f);
    const float outward = node->getPositionX();
    frame(1.f);  // half way back: the same point as half way out
    EXPECT_NEAR(node->getPositionX(), outward, 1e-3f);
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3f);
}

TEST_F(Actions, JumpFollowsItsArc) {
    Node* node = addNode();
    node->setPosition(10, 20);
    node->runAction(JumpBy::create(1.f, {100, 0}, 50.f, 2));
    frame(0.25f);  // top of the first hop
    EXPECT_NEAR(node->getPositionX(), 35.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 70.f, 1e-4f);
    frame(0.25f);  // landing between the hops
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-4f);
    frame(0.125f);
    // A quarter into the second hop, f = 0.25, the arc 4 × 50 × f × (1 − f) is 37.5 above the
    // ground line.
    EXPECT_NEAR(node->getPositionY(), 20.f + 37.5f, 1e-4f);
    frame(0.375f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 20));
}

TEST_F(Actions, JumpToLandsOnItsTarget) {
    Node* node = addNode();
    node->setPosition(300, 400);
    // The target equals the start, so all the movement is the hop itself, with its top at 400 +
    // 820.
    node->runAction(JumpTo::create(1.f, {300, 400}, 820.f, 1));
    frame(0.5f);
    EXPECT_NEAR(node->getPositionY(), 1220.f, 1e-3f);
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(300, 400));
}

TEST_F(Actions, BezierToReachesItsEndThroughItsControlPoints) {
    Node* node = addNode();
    node->setPosition(100, 100);
    // The order is first control point, second control point, end, in absolute positions. The
    // start is not part of it: the node's own position is used.
    const BezierConfig curve{{100, 100}, {600, 900}, {800, 1500}};
    node->runAction(BezierTo::create(1.f, curve));
    frame(0.5f);
    // (start + 3·c1 + 3·c2 + end) / 8
    EXPECT_NEAR(node->getPositionX(), (100 + 300 + 1800 + 800) / 8.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), (100 + 300 + 2700 + 1500) / 8.f, 1e-3f);
    // 1.1 s in total overshoots the curve's length, and the node must stop at the end rather than
    // run on past it.
    frame(0.6f);
    EXPECT_EQ(node->getPosition(), Vec2(800, 1500));
}

TEST_F(Actions, BezierByAndItsReverseComeBack) {
    Node* node = addNode();
    // Here the points are offsets from where the node stands when the action starts, unlike those
    // of BezierTo.
    auto* curve = BezierBy::create(1.f, {{50, 200}, {150, 200}, {200, 0}});
    node->runAction(Sequence::create({curve, curve->reverse()}));
    frame(1.f);
    EXPECT_EQ(node->getPosition(), Vec2(200, 0));
    frame(1.f);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
}

// --- Moves that compose --------------------------------------------------------------------------

TEST_F(Actions, MovesOnOneNodeAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 40}));
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 40.f, 1e-4f);
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(Actions, MoveToTogetherWithMoveByEndsOffsetByTheMoveBy) {
    // A coin: a move to its spot and a slow drift up at once.
    Node* node = addNode();
    node->setPosition(500, 500);
    node->runAction(Spawn::create({EaseInOut::create(MoveTo::create(1.f, {200, 300}), 2.5f),
                                   EaseInOut::create(MoveBy::create(5.f, {0, 250}), 2.f)}));
    frame(1.f);
    // A fifth of the drift's time gives (2 × 0.2)² / 2 = 0.08 of 250, so the coin is 20 past its
    // spot when the move to it ends. The drift then goes on alone to 300 + 250.
    const float driftAfterOne = 250.f * easing::inOut(0.2f, 2.f);
    EXPECT_NEAR(node->getPositionX(), 200.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 300.f + driftAfterOne, 1e-3f);
    frame(4.f);
    EXPECT_NEAR(node->getPositionY(), 550.f, 1e-3f);
}

TEST_F(Actions, MoveByKeepsWhatTheGameMovedMeanwhile) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, {0, 100}));
    frame(0.5f);
    // The move must keep this shift of 8. Working from the position stored at its start would pull
    // the node back to x = 0.
    node->setPositionX(node->getPositionX() + 8.f);  // the hero walking by hand
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(8, 100));
}

// --- Start state, look actions -------------------------------------------------------------------

TEST_F(Actions, TimedActionsCaptureTheirStartWhenTheyStart) {
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.5f), FadeTo::create(0.5f, 0)}));
    frame(0.25f);
    // Set while the delay is still running. The fade starts at 0.5 s from this 100 and is at 50
    // half way; a start taken at runAction would have been the full 255 and given about 128.
    node->setOpacity(100);
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(Actions, FadeTintAndRotateReachTheirValues) {
    Node* node = addNode();
    node->setOpacity(0);
    node->setRotation(350.f);
    node->runAction(FadeIn::create(1.f));
    node->runAction(TintTo::create(1.f, {55, 155, 255}));
    node->runAction(RotateTo::create(1.f, 10.f));  // the short way, through 360
    frame(0.5f);
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getColor(), (Color3B{155, 205, 255}));
    EXPECT_NEAR(node->getRotation(), 360.f, 1e-4f);
    frame(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), (Color3B{55, 155, 255}));
    // The angle stays at 370 and is not folded back to 10, and the RotateBy that follows counts on
    // from there to 460.
    EXPECT_NEAR(node->getRotation(), 370.f, 1e-4f);
    node->runAction(
        Sequence::create({RotateBy::create(0.5f, 90.f), TintBy::create(0.5f, 100, -200, 0)}));
    frame(1.f);
    EXPECT_NEAR(node->getRotation(), 460.f, 1e-4f);
    EXPECT_EQ(node->getColor(), (Color3B{155, 0, 255}));  // channels stop at 0
}

TEST_F(Actions, BlinkTogglesAndEndsAsVisibleAsItWas) {
    Node* node = addNode();
    node->runAction(Blink::create(1.f, 4));
    int changes = 0;
    bool last = node->isVisible();
    for (int i = 0; i < 60; ++i) {
        frame(kFrame);
        if (node->isVisible() != last) ++changes;
        last = node->isVisible();
    }
    // Each of the four blinks hides the node once and shows it once.
    EXPECT_EQ(changes, 8);
    EXPECT_TRUE(node->isVisible());

    node->runAction(Blink::create(1.f, 4));
    frame(0.1f);
    EXPECT_FALSE(node->isVisible());
    // Stopped in the hidden part of a blink, the action has to give back the visibility it found,
    // or the node would stay hidden.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

// --- Running, stopping, finding ------------------------------------------------------------------

TEST_F(Actions, StopAndFindByTag) {
    Node* node = addNode();
    Action* tinted = node->runAction(TintTo::create(1.f, Color3B::black()));
    tinted->setTag(50);
    node->runAction(MoveBy::create(1.f, {10, 0}))->setTag(51);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(50), tinted);
    EXPECT_EQ(node->getActionByTag(52), nullptr);
    // No frame has run yet, so the tint never took a step and the node must still be white at the
    // end.
    node->stopActionByTag(50);
    EXPECT_EQ(node->getActionByTag(50), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame(1.f);
    EXPECT_EQ(node->getColor(), Color3B::white());
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A dog's walk: several moves under one tag, all stopped at once.
    for (int i = 0; i < 3; ++i) node->runAction(MoveBy::create(1.f, {1, 0}))->setTag(14);
    node->runAction(FadeOut::create(1.f));
    node->stopAllActionsByTag(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, ActionsStoppedAndStartedFromACallbackAreSafe) {
    Node* node = addNode();
    Node* other = addNode();
    other->runAction(MoveBy::create(1.f, {100, 0}));
    int dueCalls = 0;
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                              // This stops the very sequence that is making the call, so that
                              // sequence must stay alive until its step returns. The move started
                              // afterwards is not caught by the stop and is the one action left on
                              // the node.
                              node->stopAllActions();
                              other->stopAllActions();
                              node->runAction(MoveBy::create(0.5f, {0, 10}));
                          }),
                          // Due in the same frame: a stop from inside still lets it run.
                          CallFunc::create([&] { ++dueCalls; }), DelayTime::create(1.f),
                          CallFunc::create([] { FAIL() << "the stopped sequence went on"; })}));
    frame(0.1f);
    EXPECT_EQ(dueCalls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.f);
    // Three seconds are more than the 1 s delay, so a sequence that was only seemingly stopped
    // would reach its FAIL.
    frames(3, 1.f);
}

TEST_F(Actions, AnActionRestartedFromACallbackRunsOnceAFrameWhereItNowIs) {
    Node* a = addNode();
    Node* b = addNode();
    // The Ref keeps the action alive between stopAction and runAction, when no node holds it.
    Ref<Action> drift = MoveBy::create(1.f, {60, 0});
    a->runAction(drift.get());
    a->runAction(CallFunc::create([&] {
        a->stopAction(drift.get());
        a->runAction(drift.get());  // a restart on the same node
    }));
    frame(0.1f);
    frame(0.1f);  // the restarted move, stepped once
    // 0.1 s is worth 6. The first frame moves the node before the restart, the second after it; a
    // second step in the frame of the restart would give 18.
    EXPECT_NEAR(a->getPositionX(), 6.f + 6.f, 1e-4f);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);

    a->runAction(CallFunc::create([&] {
        a->stopAction(drift.get());
        b->runAction(drift.get());  // and a move to another node
    }));
    frame(0.1f);
    frame(0.1f);
    // In the third frame the move still steps on a, from 12 to 18, before it changes nodes. Its
    // first step on b comes in the fourth frame, so b has 6.
    EXPECT_NEAR(a->getPositionX(), 18.f, 1e-4f);
    EXPECT_NEAR(b->getPositionX(), 6.f, 1e-4f);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, ActionsWaitWhileTheNodeIsOffTheRunningScene) {
    // Held by a Ref because no parent owns the node yet, and again while it is off the scene
    // below.
    Ref<Node> node = make<Node>();
    node->runAction(MoveBy::create(1.f, {100, 0}));
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    scene().addChild(node.get());
    frame(0.5f);
    // The half second spent outside the scene does not count: the move begins at 0 when the node
    // enters, and resumes at 50 after the second absence.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    node->removeFromParent(false);  // without cleanup: paused, not stopped
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    scene().addChild(node.get());
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}

TEST_F(Actions, ADestroyedNodeTakesItsActionsAlong) {
    const std::size_t before = ActionManager::instance().targetCount();
    {
        Ref<Node> node = make<Node>();
        node->runAction(RepeatForever::create(MoveBy::create(1.f, {1, 0})));
        EXPECT_EQ(ActionManager::instance().targetCount(), before + 1);
    }
    EXPECT_EQ(ActionManager::instance().targetCount(), before);
    // A leftover entry would be stepped here with a node that no longer exists.
    frame(kFrame);
}

TEST_F(Actions, AKeptActionOutlivesItsDestroyedNodeAndRunsAgainElsewhere) {
    Ref<Action> kept = Sequence::create(
        {Blink::create(0.2f, 2), Spawn::create({Blink::create(0.2f, 2), FadeOut::create(0.2f)})});
    {
        // The second reference keeps the node alive after it leaves its parent, so that it dies at
        // a chosen point, with the action paused and not stopped.
        Ref<Node> first(addNode());
        first->runAction(kept.get());
        frame(0.3f);                     // inside the spawn
        first->removeFromParent(false);  // no cleanup: its actions are only paused
        first.reset();
        ReleasePool::current().drain();  // the node dies with the sequence half done
    }
    // The action lives on through kept, so its pointer to the node has to be cleared when the node
    // dies. Blink restores the visibility of its target when stopped and would otherwise write to
    // freed memory.
    EXPECT_EQ(kept->getTarget(), nullptr);
    Node* second = addNode();
    second->runAction(kept.get());
    frame(0.1f);
    second->stopAllActions();  // stops what runs, touches nothing of the dead node
    EXPECT_TRUE(second->isVisible());
}

TEST_F(Actions, SpawnReverseEndsAllItsActionsTogether) {
    Node* node = addNode();
    // The fade is done after 0.5 s and then idles until the move ends. Played backwards, that idle
    // half comes first, so the fade back runs from 1.5 s to 2 s and ends with the move.
    auto* out = Spawn::create({MoveBy::create(1.f, {100, 0}), FadeOut::create(0.5f)});
    node->runAction(Sequence::create({out, out->reverse()}));
    frame(1.f);
    EXPECT_EQ(node->getOpacity(), 0);
    frame(0.5f);  // the fade back waits for the last half of the move back
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-4f);
    frame(0.25f);
    EXPECT_EQ(node->getOpacity(), 128);
    frame(0.25f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
}

TEST_F(Actions, SequenceReverseRunsBackwards) {
    Node* node = addNode();
    auto* path =
        Sequence::create({MoveBy::create(0.5f, {100, 0}), JumpBy::create(0.5f, {0, 50}, 10.f, 1)});
    node->runAction(Sequence::create({path, path->reverse()}));
    frame(1.f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    frame(0.5f);
    // The last step is undone first: the jump is back at y = 0 while x is still 100.
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-4f);
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
    // A MoveTo cannot be reversed, so the whole sequence gives nullptr instead of a partly
    // reversed one. Code that reverses a group holding such a step must check the result before
    // running it.
    EXPECT_EQ(Sequence::create({MoveTo::create(1.f, {}), MoveBy::create(1.f, {})})->reverse(),
              nullptr);
}

}  // namespace

// An idle loop that only changes a look waits while its node, or a closed menu holding it, is
// hidden, and goes on from where it was; other nodes' actions run hidden or not.
TEST_F(Actions, ActionsOfANodeThatSleepsWhileHiddenWaitUntilItShowsAgain) {
    Node* menu = addNode();
    Node* blinker = Node::create();
    menu->addChild(blinker);
    blinker->setActionsSleepWhileHidden(true);
    Node* plain = addNode();
    for (Node* n : std::initializer_list<Node*>{blinker, plain})
        n->runAction(MoveBy::create(1.f, {60.f, 0.f}));

    frame(0.25f);
    blinker->setVisible(false);
    plain->setVisible(false);
    frame(0.25f);
    EXPECT_FLOAT_EQ(blinker->getPositionX(), 15.f) << "hidden, it waits";
    EXPECT_FLOAT_EQ(plain->getPositionX(), 30.f) << "without the flag it runs hidden";
    blinker->setVisible(true);
    menu->setVisible(false);
    frame(0.25f);
    EXPECT_FLOAT_EQ(blinker->getPositionX(), 15.f) << "a hidden ancestor hides it too";
    menu->setVisible(true);
    frame(0.25f);
    EXPECT_FLOAT_EQ(blinker->getPositionX(), 30.f) << "shown again, it goes on where it was";
    EXPECT_EQ(blinker->getNumberOfRunningActions(), 1u);
}
