// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "tests/engine/CoreWorld.h"

namespace {

using namespace eng;

// Adds a short way to the shared dispatcher on top of the world fixture, which supplies the scene
// and the nodes.
class Events : public CoreWorld {
  protected:
    EventDispatcher& events() { return EventDispatcher::instance(); }
};

// Lower priorities go first, negative ones included, and equal priorities keep the order of
// registration. The listener at -5 is added last and still heard first, while "late 1" precedes
// "later 1" because it was added earlier.
TEST_F(Events, CustomEventsReachListenersByPriorityThenRegistration) {
    std::vector<std::string> heard;
    events().addCustomListener(
        "CoinGainEvent", [&](void*) { heard.push_back("late 1"); }, 1);
    events().addCustomListener(
        "CoinGainEvent", [&](void*) { heard.push_back("first 0"); }, 0);
    events().addCustomListener(
        "CoinGainEvent", [&](void*) { heard.push_back("later 1"); }, 1);
    events().addCustomListener(
        "CoinUseEvent", [&](void*) { heard.push_back("other event"); }, 0);
    events().addCustomListener(
        "CoinGainEvent", [&](void*) { heard.push_back("early -5"); }, -5);
    events().dispatchCustomEvent("CoinGainEvent");
    EXPECT_EQ(heard, (std::vector<std::string>{"early -5", "first 0", "late 1", "later 1"}));
}

// Listeners get the caller's pointer itself, so each sees what the one before it changed: 100
// doubled is 200, plus 1 is 201. The other order would give 202.
TEST_F(Events, ThePayloadIsTheDispatchersOwnObjectInsideTheDispatch) {
    int amount = 100;
    events().addCustomListener(
        "CoinGainEvent", [](void* p) { *static_cast<int*>(p) *= 2; }, 1);
    events().addCustomListener(
        "CoinGainEvent", [](void* p) { *static_cast<int*>(p) += 1; }, 1);
    events().dispatchCustomEvent("CoinGainEvent", &amount);
    EXPECT_EQ(amount, 201);
    events().dispatchCustomEvent("NobodyListens", &amount);
    EXPECT_EQ(amount, 201);
}

TEST_F(Events, AListenerRemovedDuringItsOwnDispatchIsSafeAndHearsNoMore) {
    int selfCalls = 0;
    int laterCalls = 0;
    // Declared ahead of the listeners because the callback captures these pointers by reference;
    // they are filled in before the first dispatch.
    CustomListener* self = nullptr;
    CustomListener* later = nullptr;
    self = events().addCustomListener(
        "PopupCloseEvent",
        [&](void*) {
            ++selfCalls;
            // The callback goes on using its captures after this call, so the dispatcher must keep
            // a removed listener alive until its callback has returned.
            events().removeListener(self);   // itself, while running
            events().removeListener(later);  // and one still to come in this dispatch
        },
        1);
    later = events().addCustomListener(
        "PopupCloseEvent", [&](void*) { ++laterCalls; }, 2);
    events().dispatchCustomEvent("PopupCloseEvent");
    events().dispatchCustomEvent("PopupCloseEvent");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(events().listenerCount(), 0u);
}

// The new listener has priority 0, ahead of the one that adds it, yet the first dispatch does not
// reach it. The second dispatch calls it once and adds another, which waits in turn, so the count
// is 1.
TEST_F(Events, AListenerAddedDuringADispatchHearsTheNextOne) {
    int added = 0;
    events().addCustomListener(
        "BuffAddEvent",
        [&](void*) {
            events().addCustomListener(
                "BuffAddEvent", [&](void*) { ++added; }, 0);
        },
        1);
    events().dispatchCustomEvent("BuffAddEvent");
    EXPECT_EQ(added, 0);
    events().dispatchCustomEvent("BuffAddEvent");
    EXPECT_EQ(added, 1);
}

TEST_F(Events, AListenerRemovedAndAddedAgainInOneDispatchHearsOnceAtItsNewPriority) {
    std::vector<std::string> heard;
    CustomListener* moved = nullptr;
    events().addCustomListener(
        "BuffAddEvent",
        [&](void*) {
            heard.push_back("first");
            // True only before the first move, so the listener changes place once.
            if (moved->getPriority() == 0) {
                // The same object is added again after its removal, so removal inside a dispatch
                // must not destroy it at once.
                events().removeListener(moved);
                events().addListener(moved, 9);
            }
        },
        1);
    moved = events().addCustomListener(
        "BuffAddEvent", [&](void*) { heard.push_back("moved"); }, 0);
    events().addCustomListener(
        "BuffAddEvent", [&](void*) { heard.push_back("last"); }, 5);
    events().dispatchCustomEvent("BuffAddEvent");
    events().dispatchCustomEvent("BuffAddEvent");
    // In the first dispatch "moved" is heard at priority 0 and then put at 9, which must not make
    // it heard twice. The second dispatch finds it behind the listener at 5.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"moved", "first", "last", "first", "last", "moved"}));
    EXPECT_EQ(events().listenerCount(), 3u);
}

// Both listeners share a priority, so the first one registered runs, clears the list, and the
// second must be skipped.
TEST_F(Events, RemovingEveryListenerInsideADispatchStopsTheRest) {
    int calls = 0;
    events().addCustomListener(
        "AppActiveEvent",
        [&](void*) {
            ++calls;
            events().removeAllListeners();
        },
        1);
    events().addCustomListener(
        "AppActiveEvent", [&](void*) { ++calls; }, 1);
    events().dispatchCustomEvent("AppActiveEvent");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events().listenerCount(), 0u);
}

// An event sent from inside a callback has been delivered by the time the outer dispatch returns.
TEST_F(Events, NestedDispatchesDeliverInOrder) {
    std::vector<std::string> heard;
    events().addCustomListener(
        "DamageEvent",
        [&](void*) {
            heard.push_back("damage");
            events().dispatchCustomEvent("CoinGainEvent");
        },
        1);
    events().addCustomListener(
        "CoinGainEvent", [&](void*) { heard.push_back("coin"); }, 1);
    events().dispatchCustomEvent("DamageEvent");
    EXPECT_EQ(heard, (std::vector<std::string>{"damage", "coin"}));
}

TEST_F(Events, ListenersTiedToANodeGoWithItsCleanupOrDestruction) {
    int heard = 0;
    Node* menu = addNode();
    events().addCustomListener(
        "PopupCloseEvent", [&](void*) { ++heard; }, 1, menu);
    {
        // This node never joins the scene; leaving the block drops its only reference, and its
        // listener must go with it. The dispatch below therefore counts 1, from the menu alone.
        Ref<Node> popup = make<Node>();
        events().addCustomListener(
            "PopupCloseEvent", [&](void*) { ++heard; }, 1, popup.get());
    }
    events().dispatchCustomEvent("PopupCloseEvent");
    EXPECT_EQ(heard, 1);
    // Leaving the parent cleans the node up, which is enough to drop its listener. The plain
    // pointer is not used after this.
    menu->removeFromParent();
    events().dispatchCustomEvent("PopupCloseEvent");
    EXPECT_EQ(heard, 1);
}

TEST_F(Events, DisabledListenersStayButHearNothing) {
    int heard = 0;
    CustomListener* l = events().addCustomListener(
        "BuffRemoveEvent", [&](void*) { ++heard; }, 1);
    // Disabling keeps the registration, so the listener hears again without being added anew.
    l->setEnabled(false);
    events().dispatchCustomEvent("BuffRemoveEvent");
    l->setEnabled(true);
    events().dispatchCustomEvent("BuffRemoveEvent");
    EXPECT_EQ(heard, 1);
}

// --- Touches -------------------------------------------------------------------------------------

struct Seen {
    // Values are copied when delivered, since a Touch goes on changing as its finger moves.
    TouchPhase phase;
    int id;
    Vec2 location, previous, start;
};

// Records every touch the scene's listener receives, one entry per finger, in order of delivery.
// No cancel handler is set, and the cancel test depends on that.
class Touches : public Events {
  protected:
    void SetUp() override {
        Events::SetUp();
        auto* l = TouchListener::create();
        const auto record = [this](TouchPhase phase) {
            // The phase is captured by value because the returned callback outlives the call that
            // made it. It names the handler that ran, not the phase that was dispatched.
            return [this, phase](const std::vector<Touch*>& touches) {
                for (Touch* t : touches) {
                    seen.push_back({phase, t->getId(), t->getLocation(), t->getPreviousLocation(),
                                    t->getStartLocation()});
                }
            };
        };
        l->onTouchesBegan = record(TouchPhase::Began);
        l->onTouchesMoved = record(TouchPhase::Moved);
        l->onTouchesEnded = record(TouchPhase::Ended);
        events().addListener(l, 1, &scene());
    }

    void send(TouchPhase phase, std::initializer_list<TouchPoint> points) {
        events().dispatchTouches(phase, std::vector<TouchPoint>(points));
    }

    std::vector<Seen> seen;
};

// The previous location is that of the touch's last event, and at the start it equals the location
// itself. The start location stays fixed until the end, after which the finger is forgotten.
TEST_F(Touches, EachTouchCarriesItsPreviousAndStartLocations) {
    send(TouchPhase::Began, {{0, {100, 200}}});
    send(TouchPhase::Moved, {{0, {130, 210}}});
    send(TouchPhase::Moved, {{0, {190, 215}}});
    send(TouchPhase::Ended, {{0, {195, 215}}});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].location, Vec2(100, 200));
    EXPECT_EQ(seen[0].previous, Vec2(100, 200));
    EXPECT_EQ(seen[1].previous, Vec2(100, 200));
    EXPECT_EQ(seen[1].location, Vec2(130, 210));
    EXPECT_EQ(seen[2].previous, Vec2(130, 210));
    EXPECT_EQ(seen[2].location, Vec2(190, 215));  // a 60-unit step: a swipe for the hero
    EXPECT_EQ(seen[3].previous, Vec2(190, 215));
    EXPECT_EQ(seen[3].start, Vec2(100, 200));
    EXPECT_EQ(events().activeTouchCount(), 0u);
}

TEST_F(Touches, FingersAreFollowedApartByTheirIds) {
    send(TouchPhase::Began, {{0, {10, 10}}, {3, {500, 500}}});
    send(TouchPhase::Moved, {{3, {520, 500}}});
    send(TouchPhase::Moved, {{0, {15, 10}}, {3, {540, 500}}});
    send(TouchPhase::Ended, {{0, {15, 12}}});
    send(TouchPhase::Moved, {{3, {560, 500}}});
    // Two entries come from the first dispatch, one from the second, two from the third and one
    // from each of the last two. Entry 6 still has 540 as its previous x although finger 0 was
    // heard in between, so the locations are kept per finger.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[3].id, 0);
    EXPECT_EQ(seen[3].previous, Vec2(10, 10));
    EXPECT_EQ(seen[4].id, 3);
    EXPECT_EQ(seen[4].previous, Vec2(520, 500));
    EXPECT_EQ(seen[6].previous, Vec2(540, 500));
    EXPECT_EQ(events().activeTouchCount(), 1u);
}

TEST_F(Touches, MovesAndEndsOfUnknownFingersAreIgnored) {
    send(TouchPhase::Moved, {{7, {1, 1}}});
    send(TouchPhase::Ended, {{7, {1, 1}}});
    EXPECT_TRUE(seen.empty());
    // A began for a finger still down (its end was lost) starts it afresh.
    send(TouchPhase::Began, {{1, {5, 5}}});
    send(TouchPhase::Began, {{1, {50, 50}}});
    send(TouchPhase::Moved, {{1, {60, 50}}});
    EXPECT_EQ(seen.back().previous, Vec2(50, 50));
    EXPECT_EQ(seen.back().start, Vec2(50, 50));
    // The second began replaced the finger's earlier touch instead of adding another.
    EXPECT_EQ(events().activeTouchCount(), 1u);
}

TEST_F(Touches, ACancelReachesTheEndHandlerWhenThereIsNoCancelHandler) {
    send(TouchPhase::Began, {{0, {10, 10}}, {1, {20, 20}}});
    send(TouchPhase::Cancelled, {{0, {12, 10}}});
    ASSERT_EQ(seen.size(), 3u);
    // Ended, though Cancelled was dispatched: the end handler stood in.
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    events().cancelAllTouches();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].id, 1);
    // Cancelling everything brings no new points, so the finger still down is reported at its last
    // known place.
    EXPECT_EQ(seen[3].location, Vec2(20, 20));
    EXPECT_EQ(events().activeTouchCount(), 0u);
}

TEST_F(Touches, AClaimedTouchGoesToItsClaimerAloneUntilItEnds) {
    // A list on the left half takes the touches that start on it; the scene gets the rest.
    std::vector<int> listSaw;
    auto* list = TouchListener::create();
    // The claim is settled when a touch begins: finger 0 at x 100 is claimed, finger 1 at 700 is
    // not. Its priority of 0 puts the list ahead of the scene's listener at 1.
    list->claimsTouch = [](const Touch& t) { return t.getLocation().x < 500; };
    const auto note = [&](const std::vector<Touch*>& touches) {
        for (Touch* t : touches) listSaw.push_back(t->getId());
    };
    list->onTouchesBegan = note;
    list->onTouchesMoved = note;
    events().addListener(list, 0);

    send(TouchPhase::Began, {{0, {100, 100}}, {1, {700, 100}}});
    send(TouchPhase::Moved,
         {{0, {800, 100}}, {1, {300, 100}}});  // claims hold where the finger goes
    // The list hears finger 1 as well, because an unclaimed touch goes to everyone. Only finger 0
    // is exclusive, so the scene's record holds finger 1 alone.
    EXPECT_EQ(listSaw, (std::vector<int>{0, 1, 0, 1}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 1);
    EXPECT_EQ(seen[1].id, 1);

    // Once the claimer is gone its touch reaches nobody; new touches reach everyone again.
    events().removeListener(list);
    // Finger 0 is still down but stays bound to the removed listener, so this move adds nothing to
    // the scene's record. Finger 2 begins where the list would have claimed it and now reaches the
    // scene.
    send(TouchPhase::Moved, {{0, {810, 100}}});
    send(TouchPhase::Began, {{2, {100, 100}}});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].id, 2);
}

// --- Keys and the accelerometer ------------------------------------------------------------------

TEST_F(Events, KeyReleasesAndAccelerometerSamplesReachTheirListeners) {
    std::vector<KeyCode> keys;
    std::vector<double> ys;
    auto* keyListener = KeyListener::create();
    keyListener->onKeyReleased = [&](KeyCode k) { keys.push_back(k); };
    events().addListener(keyListener, 1);
    auto* accel = AccelerationListener::create();
    accel->onAcceleration = [&](const Acceleration& a) { ys.push_back(a.y); };
    events().addListener(accel, 1, &scene());

    events().dispatchKeyReleased(KeyCode::Back);
    events().dispatchAcceleration({0.0, 1.0, 0.0, 12.5});
    events().dispatchAcceleration({0.0, 0.925, 0.0, 13.5});
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Back});
    // Samples arrive one by one, unchanged and in the order sent.
    EXPECT_EQ(ys, (std::vector<double>{1.0, 0.925}));
}

}  // namespace
