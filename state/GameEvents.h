// SPDX-License-Identifier: MIT
#pragma once
// Every named event of the game, with the payload it carries. Dispatch and listen only through
// these: a payload of the wrong type does not compile, and no caller casts a void pointer.

#include <functional>
#include <string_view>
#include <utility>

#include "core/BigInteger.h"
#include "engine/events/EventDispatcher.h"
#include "state/DamageEventData.h"
#include "state/OfflineEarning.h"
#include "state/PopupType.h"

namespace gameevent {

/// An event's name tied to its payload type; `void` for events without one.
template <class Payload>
struct Event {
    std::string_view name;
};

inline constexpr Event<BigInteger> kCoinGain{"CoinGainEvent"};
/// Coins or cubes were paid (the wallet already holds what is left): the listeners only show it.
inline constexpr Event<BigInteger> kCoinUse{"CoinUseEvent"};
inline constexpr Event<BigInteger> kCubeGain{"CubeGainEvent"};
inline constexpr Event<BigInteger> kCubeUse{"CubeUseEvent"};
inline constexpr Event<void> kBuffAdd{"BuffAddEvent"};
inline constexpr Event<void> kBuffRemove{"BuffRemoveEvent"};
inline constexpr Event<DamageEventData> kDamage{"DamageEvent"};
inline constexpr Event<void> kAppActive{"AppActiveEvent"};
inline constexpr Event<void> kOfflinePopupClose{"OfflinePopupCloseEvent"};
inline constexpr Event<popuptype> kPopupClose{"PopupCloseEvent"};
/// A hero row rose a level (the hero shows it); a friend, by index, was hired or rose a level.
inline constexpr Event<void> kDaddyLevelUp{"DaddyLevelUpEvent"};
inline constexpr Event<int> kFriendLevelUp{"FriendLevelUpEvent"};
/// The player confirmed a rebirth; the offline popup's OK asks for its payout.
inline constexpr Event<void> kRebirth{"RebirthEvent"};
inline constexpr Event<OfflinePayout> kOfflinePayout{"OfflinePayoutEvent"};

/// Delivers `payload` to every listener, synchronously; listeners may change it in place (the
/// coin-gain handler writes back the amount it credited).
template <class Payload>
void dispatch(const Event<Payload>& event, Payload& payload) {
    eng::EventDispatcher::instance().dispatchCustomEvent(event.name, &payload);
}
inline void dispatch(const Event<void>& event) {
    eng::EventDispatcher::instance().dispatchCustomEvent(event.name);
}

/// Listens at `priority` (lower hears first); with an `owner` the listener goes with that node.
template <class Payload>
eng::CustomListener* listen(const Event<Payload>& event, std::function<void(Payload&)> handler,
                            int priority, eng::Node* owner = nullptr) {
    return eng::EventDispatcher::instance().addCustomListener(
        std::string(event.name),
        [handler = std::move(handler)](void* payload) { handler(*static_cast<Payload*>(payload)); },
        priority, owner);
}
inline eng::CustomListener* listen(const Event<void>& event, std::function<void()> handler,
                                   int priority, eng::Node* owner = nullptr) {
    return eng::EventDispatcher::instance().addCustomListener(
        std::string(event.name), [handler = std::move(handler)](void*) { handler(); }, priority,
        owner);
}

}  // namespace gameevent
