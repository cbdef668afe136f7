// SPDX-License-Identifier: MIT
#pragma once
// Each friend's frame animations and automatic timer, by type.

#include "state/UpgradeTypes.h"

struct FriendTraits {
    int idleFrames;
    float idleSecondsPerFrame;
    int castFrames;
    float castSecondsPerFrame;
    /// Seconds between automatic actions; 0 for a friend that has none.
    float autoInterval;
};

inline constexpr FriendTraits kFriendTraits[kFriendCount] = {
    {2, 0.31f, 8, 0.05f, 1.0f},   // bow guy: an arrow a second
    {2, 0.3f, 3, 0.065f, 0.f},    // coward guy
    {2, 0.3f, 6, 0.035f, 0.f},    // mine guy
    {8, 0.03f, 6, 0.03f, 3.0f},   // rich guy: coins every three seconds
    {14, 0.045f, 5, 0.06f, 0.f},  // air guy
};

inline const FriendTraits& traitsOf(friendtype type) {
    return kFriendTraits[static_cast<int>(type)];
}
