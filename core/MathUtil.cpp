// SPDX-License-Identifier: MIT
#include "core/MathUtil.h"

#include <cmath>

namespace vuxutil::Math {

float getAngle(eng::Vec2 from, eng::Vec2 to) {
    constexpr float kDegreesPerRadian = 1.f / kDegreesToRadians;
    static_assert(kDegreesPerRadian == 57.29578f, "the factor the sprites were tuned with");
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
    // An angle of exactly 0 (pointing right) is moved to 360 as well.
    if (!(degrees > 0.f)) degrees = static_cast<float>(static_cast<double>(degrees) + 360.0);
    return 90.f - degrees;
}

}  // namespace vuxutil::Math
