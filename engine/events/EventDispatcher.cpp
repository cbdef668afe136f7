// SPDX-License-Identifier: MIT
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <memory>

#include "engine/base/Precondition.h"

namespace eng {

EventDispatcher& EventDispatcher::instance() {
    // Never destroyed: nodes held by other statics may still die after main returns.
    static auto* dispatcher = new EventDispatcher;
    return *dispatcher;
}

void EventDispatcher::addListener(EventListener* listener, int priority, Node* owner) {
    require(listener != nullptr && !listener->registered_,
            "a listener is registered once (or null)");
    listener->priority_ = priority;
    listener->node_ = owner;
    listener->order_ = nextOrder_++;
    listener->registered_ = true;
    if (dispatchDepth_ > 0) {
        pending_.emplace_back(listener);
    } else {
        insertSorted(Ref<EventListener>(listener));
    }
}

CustomListener* EventDispatcher::addCustomListener(std::string name,
                                                   CustomListener::Handler handler, int priority,
                                                   Node* owner) {
    CustomListener* listener = CustomListener::create(std::move(name), std::move(handler));
    addListener(listener, priority, owner);
    return listener;
}

void EventDispatcher::insertSorted(Ref<EventListener> listener) {
    // Lower priorities come first. With priorities 0, 0 and 5 in the list, a new 0 has the highest
    // order_ and lands just before the 5.
    const auto at = std::upper_bound(listeners_.begin(), listeners_.end(), listener,
                                     [](const Ref<EventListener>& a, const Ref<EventListener>& b) {
                                         if (a->priority_ != b->priority_)
                                             return a->priority_ < b->priority_;
                                         return a->order_ < b->order_;
                                     });
    listeners_.insert(at, std::move(listener));
}

// Only marks the listener and moves no list entry, so the remove functions can call it while they
// loop over the lists and a handler can call it during a dispatch. The entry goes in settle, which
// the caller must run afterwards. A second call does nothing.
void EventDispatcher::unregister(EventListener& listener) {
    if (!listener.registered_) return;
    listener.registered_ = false;
    needsSweep_ = true;
    // Clears the pointer so it cannot outlive the listener. claimed_ stays set, so the rest of
    // such a touch reaches no listener instead of falling to the others.
    for (const Ref<Touch>& t : touches_) {
        if (t->claimedBy_ == &listener) t->claimedBy_ = nullptr;
    }
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener) return;
    unregister(*listener);
    settle();
}

void EventDispatcher::removeListenersForNode(const Node* owner) {
    if (!owner) return;
    // The pending list is searched too, because a handler may add a listener and remove its node
    // within one dispatch. The owner is compared by address and not read, so a node may pass
    // itself while it is being destroyed.
    for (const auto* list : {&listeners_, &pending_}) {
        for (const Ref<EventListener>& l : *list) {
            if (l->node_ == owner) unregister(*l);
        }
    }
    settle();
}

void EventDispatcher::removeCustomListeners(std::string_view name) {
    for (const auto* list : {&listeners_, &pending_}) {
        for (const Ref<EventListener>& l : *list) {
            // The kind is tested first, as the cast to CustomListener holds only for that kind.
            if (l->kind_ == EventListener::Kind::Custom &&
                static_cast<const CustomListener&>(*l).getEventName() == name) {
                unregister(*l);
            }
        }
    }
    settle();
}

void EventDispatcher::removeAllListeners() {
    for (const auto* list : {&listeners_, &pending_}) {
        for (const Ref<EventListener>& l : *list) unregister(*l);
    }
    settle();
}

std::size_t EventDispatcher::listenerCount() const {
    const auto live = [](const Ref<EventListener>& l) { return l->registered_; };
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

void EventDispatcher::settle() {
    // Only between dispatches: a dispatch walks listeners_ by index.
    if (dispatchDepth_ > 0) return;
    // Dropping a listener may destroy what its callbacks held (nodes that remove their own
    // listeners on destruction), so the lists are settled first and the dead dropped after.
    // Both lists keep their room for the next settle; nothing below can settle again meanwhile.
    std::vector<Ref<EventListener>>& dead = settledDead_;
    std::vector<Ref<EventListener>>& arrived = settledArrivals_;
    // Dropping the dead can mark more listeners or park new ones, so passes repeat until one
    // leaves nothing to do. The swap leaves pending_ empty to collect what arrives meanwhile.
    while (needsSweep_ || !pending_.empty()) {
        needsSweep_ = false;
        arrived.swap(pending_);
        for (Ref<EventListener>& l : arrived) {
            if (l->registered_) {
                // Removed and added again within one dispatch: its old place goes.
                std::erase(listeners_, l);
                insertSorted(std::move(l));
            } else {
                // Added and removed again before the dispatch ended, so it is not inserted.
                dead.push_back(std::move(l));
            }
        }
        arrived.clear();
        // Slides the live entries to the front in their order, so the list stays sorted. With A
        // live, B dead and C live, B is moved out, C swaps into slot 1, and the resize to 2 cuts
        // the empty slot 2.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (!listeners_[i]->registered_) {
                dead.push_back(std::move(listeners_[i]));
            } else {
                listeners_[kept++].swap(listeners_[i]);
            }
        }
        listeners_.resize(kept);
        ++dispatchDepth_;  // what the dead let go of may unregister more: only mark it
        dead.clear();
        --dispatchDepth_;
    }
}

template <class Deliver>
void EventDispatcher::forEachListener(EventListener::Kind kind, Deliver&& deliver) {
    ++dispatchDepth_;
    // The list cannot change while the depth is above zero, so the count and the indices hold even
    // if a handler dispatches, adds or removes.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        EventListener& l = *listeners_[i];
        // Tested just before each delivery, so a listener that an earlier handler removed or
        // disabled is skipped in this same walk.
        if (l.kind_ != kind || !l.registered_ || !l.enabled_) continue;
        const Ref<EventListener> keep(&l);
        deliver(l);
    }
    --dispatchDepth_;
    settle();
}

// The payload is passed on untyped, so sender and listeners must agree by event name on what it
// points to. It has to stay valid only until this call returns.
void EventDispatcher::dispatchCustomEvent(std::string_view name, void* payload) {
    forEachListener(EventListener::Kind::Custom, [&](EventListener& l) {
        auto& custom = static_cast<CustomListener&>(l);
        if (custom.getEventName() == name && custom.onEvent) custom.onEvent(payload);
    });
}

Touch* EventDispatcher::findTouch(int id) const {
    for (const Ref<Touch>& t : touches_) {
        if (t->getId() == id) return t.get();
    }
    return nullptr;
}

// First turns the points into Touch objects and updates touches_, then lets each touch listener
// pick its share of the batch. The state is complete before any handler runs, so a handler may
// safely start another touch dispatch.
void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points) {
    // The lists keep their room for the next dispatch; one made from inside a handler has its own.
    if (touchLists_.size() <= touchDepth_) touchLists_.push_back(std::make_unique<TouchLists>());
    // Depth 0 uses the first set of lists and a nested dispatch the next. Each set sits behind its
    // own pointer, so this reference survives touchLists_ growing.
    TouchLists& lists = *touchLists_[touchDepth_];
    ++touchDepth_;
    // Cleans up on each way out, including the early return for an empty batch.
    struct Done {
        EventDispatcher& dispatcher;
        TouchLists& lists;
        ~Done() {
            lists.batch.clear();
            lists.mine.clear();
            lists.held.clear();  // the ended touches may go now
            --dispatcher.touchDepth_;
        }
    } done{*this, lists};
    std::vector<Ref<Touch>>& held = lists.held;  // keeps ended touches alive through the dispatch
    std::vector<Touch*>& batch = lists.batch;
    for (const TouchPoint& p : points) {
        Touch* touch = findTouch(p.id);
        if (phase == TouchPhase::Began) {
            // A began for an id still down means its end was lost: start it afresh.
            if (touch) std::erase(touches_, touch);
            touches_.push_back(make<Touch>(p.id, p.location));
            touch = touches_.back().get();
        } else if (!touch) {
            // A move or end for an id that is not down is dropped, as when cancelAllTouches ended
            // the touch while the finger still rests on the screen.
            continue;
        } else {
            touch->moveTo(p.location);
        }
        held.emplace_back(touch);
        batch.push_back(touch);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Taken out before the handlers run, so a nested cancelAllTouches does not report an ended
        // touch a second time; held keeps the objects alive.
        for (Touch* t : batch) std::erase(touches_, t);
    }
    if (batch.empty()) return;

    std::vector<Touch*>& mine = lists.mine;
    forEachListener(EventListener::Kind::Touch, [&](EventListener& l) {
        auto& listener = static_cast<TouchListener&>(l);
        // A claimed touch belongs to its claimer alone; the rest go to everyone.
        mine.clear();
        // Chosen anew for each listener, because a claim changes what later ones get: if touches 1
        // and 2 begin together and a listener claims 1, the next listener gets only 2.
        for (Touch* t : batch) {
            if (!t->claimed_ || t->claimedBy_ == &listener) mine.push_back(t);
        }
        if (mine.empty()) return;
        if (phase == TouchPhase::Began && listener.claimsTouch) {
            // The first listener in order to accept a touch keeps it. Those before it have already
            // had the began and hear nothing more of that touch, not even its end.
            for (Touch* t : mine) {
                if (!t->claimed_ && listener.claimsTouch(*t)) {
                    t->claimed_ = true;
                    t->claimedBy_ = &listener;
                }
            }
        }
        // Points at the listener's own handler to avoid copying a std::function for each event;
        // the Ref in forEachListener keeps the listener alive during the call.
        const TouchListener::Handler* handler = nullptr;
        switch (phase) {
            case TouchPhase::Began:
                handler = &listener.onTouchesBegan;
                break;
            case TouchPhase::Moved:
                handler = &listener.onTouchesMoved;
                break;
            case TouchPhase::Ended:
                handler = &listener.onTouchesEnded;
                break;
            case TouchPhase::Cancelled:
                // Without its own cancel handler a listener hears a cancel as an end.
                handler = listener.onTouchesCancelled ? &listener.onTouchesCancelled
                                                      : &listener.onTouchesEnded;
                break;
        }
        if (*handler) (*handler)(mine);
    });
}

void EventDispatcher::cancelAllTouches() {
    // Copied first, because dispatchTouches erases from touches_. Each touch is cancelled at its
    // last known place; with none down, no listener is called.
    std::vector<TouchPoint> down;
    down.reserve(touches_.size());
    for (const Ref<Touch>& t : touches_) down.push_back({t->getId(), t->getLocation()});
    dispatchTouches(TouchPhase::Cancelled, down);
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    // No handler can consume the key: each enabled key listener hears it unless an earlier handler
    // removes or disables that listener.
    forEachListener(EventListener::Kind::Key, [&](EventListener& l) {
        auto& keys = static_cast<KeyListener&>(l);
        if (keys.onKeyReleased) keys.onKeyReleased(key);
    });
}

void EventDispatcher::dispatchScroll(Vec2 at, float notches) {
    bool taken = false;
    forEachListener(EventListener::Kind::Scroll, [&](EventListener& l) {
        auto& scroll = static_cast<ScrollListener&>(l);
        if (!taken && scroll.onScroll) taken = scroll.onScroll(at, notches);
    });
}

void EventDispatcher::dispatchAcceleration(const Acceleration& sample) {
    // Nothing is queued, so a sample that finds no listener is lost.
    forEachListener(EventListener::Kind::Acceleration, [&](EventListener& l) {
        auto& accel = static_cast<AccelerationListener&>(l);
        if (accel.onAcceleration) accel.onAcceleration(sample);
    });
}

}  // namespace eng
