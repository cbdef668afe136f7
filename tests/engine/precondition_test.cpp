// SPDX-License-Identifier: MIT
// A broken engine precondition stops the program in every build type, saying what was wrong.
#include "engine/base/Precondition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace {

using namespace eng;

TEST(PreconditionDeathTest, EachBrokenOneStopsTheProgramNamingWhatWasWrong) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::string what;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"a node has one parent",
         [] {
             Ref<Node> a = make<Node>(), b = make<Node>(), child = make<Node>();
             a->addChild(child.get());
             b->addChild(child.get());
         }},
        {"addChild needs a child other than the node itself",
         [] {
             Ref<Node> a = make<Node>();
             a->addChild(a.get());
         }},
        {"an action runs on one node at a time",
         [] {
             Ref<Node> a = make<Node>(), b = make<Node>();
             Ref<Action> move(MoveBy::create(1.f, {1.f, 0.f}));
             a->runAction(move.get());
             b->runAction(move.get());
         }},
        {"an action of a sequence or spawn is missing",
         [] {
             Sequence::create({DelayTime::create(1.f), nullptr});
         }},
        {"Repeat was given no action", [] { Repeat::create(nullptr, 2); }},
        {"a listener is registered once",
         [] {
             Ref<TouchListener> listener(TouchListener::create());
             EventDispatcher::instance().addListener(listener.get(), 1, nullptr);
             EventDispatcher::instance().addListener(listener.get(), 1, nullptr);
         }},
        {"an object destroyed while others still hold it",
         [] {
             Node* node = new Node;
             node->retain();
             delete node;
         }},
    };
    for (const Case& c : cases) {
        // The message names the fault and where it was found.
        EXPECT_DEATH(c.breakIt(), "precondition failed: .*" + c.what + ".*\\.cpp:[0-9]+") << c.what;
    }
}

}  // namespace
