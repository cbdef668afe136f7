// SPDX-License-Identifier: MIT
#include <cstdio>

#include "battle/DaddyAnimation.h"

namespace {

struct FrameSet {
    const char* pattern;  ///< one "%d" for the frame number
    int count;
};

FrameSet frameSet(eANIMATION animation) {
    switch (animation) {
        case eANIMATION::idle:
            return {"idle_%d.png", 2};
        case eANIMATION::dash:
        case eANIMATION::dash_right:
        case eANIMATION::dash_left:
            return {"dash_%d.png", 2};
        case eANIMATION::dash_break:
            return {"dash_break%d.png", 2};
        case eANIMATION::attack_combo1:
            return {"sword_attack_combo1_%d.png", 5};
        case eANIMATION::attack_combo2:
            return {"sword_attack_combo2_%d.png", 4};
        case eANIMATION::attack_combo3:
            return {"sword_attack_combo3_%d.png", 5};
        case eANIMATION::attack_combo4:
            return {"sword_attack_combo4_%d.png", 7};
        case eANIMATION::run:
            return {"run_%d.png", 6};
        case eANIMATION::jump:
            return {"jump_%d.png", 2};
    }
    // A value without a case gets no frames. The zero count keeps the name loop from running, so
    // the null pattern never reaches snprintf.
    return {nullptr, 0};
}

// The frame delay of an attack follows the tap rate between these, in seconds.
constexpr float kShortestAttack = 0.035f;
constexpr float kLongestAttack = 0.22f;

}  // namespace

// A gap of 0.5 s is cut to 0.22 s and one of 0.01 s is raised to 0.035 s; between the limits the
// gap is used as it is.
float attackAnimationTime(float secondsSinceAttack) {
    if (secondsSinceAttack < kShortestAttack) return kShortestAttack;
    if (secondsSinceAttack > kLongestAttack) return kLongestAttack;
    return secondsSinceAttack;
}

std::vector<std::string> daddyAnimationFrames(eANIMATION animation) {
    const FrameSet set = frameSet(animation);
    std::vector<std::string> names;
    char name[64];
    for (int i = 1; i <= set.count; ++i) {
        std::snprintf(name, sizeof name, set.pattern, i);
        names.emplace_back(name);
    }
    return names;
}

float daddyAnimationDelay(eANIMATION animation, float secondsSinceAttack) {
    const float t = attackAnimationTime(secondsSinceAttack);
    switch (animation) {
        case eANIMATION::idle:
            return 0.2f;
        case eANIMATION::dash:
        case eANIMATION::dash_right:
        case eANIMATION::dash_left:
            return 0.01f;
        case eANIMATION::dash_break:
            return 0.09f;
        case eANIMATION::attack_combo1:
        case eANIMATION::attack_combo3:
            // Five frames share t: after a gap of 0.2 s each stays 0.04 s. The four frames of
            // combo 2 would get 0.05 s each.
            return t / 5.f;
        case eANIMATION::attack_combo2:
            return t * 0.25f;
        case eANIMATION::attack_combo4:
            return t / 7.f;
        case eANIMATION::run:
            return 0.07f;
        case eANIMATION::jump:
            return 0.1f;
    }
    return kShortestAttack;
}

// A range test, so the four attacks must stay next to each other and in this order in the enum.
bool isAttackAnimation(eANIMATION animation) {
    return animation >= eANIMATION::attack_combo1 && animation <= eANIMATION::attack_combo4;
}
