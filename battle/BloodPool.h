// SPDX-License-Identifier: MIT
#pragma once
// The blood of hits and deaths: a fixed pool of one-pixel sprites made once and reused, never
// created per hit. A particle is free again once its fade has brought it to opacity 10 or less.

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class BloodPool {
  public:
    static constexpr int kSize = 100;
    static constexpr int kZOrder = 107;
    static constexpr int kTag = 15;
    static constexpr float kScale = 30.f;
    static constexpr int kFreeOpacity = 10;

    /// Makes the pool on `parent`, letting go of an earlier one.
    void fill(eng::Node* parent);
    void clear();

    /// The spray of one hit at `point` (already raised); `side` is +1 or -1. Returns the particles
    /// shown, fewer than asked (or none) when the pool is busy.
    int splashHit(eng::Vec2 point, float side, bool dash);
    /// Every free particle bursts from `point`.
    int splashDeath(eng::Vec2 point, float side);

    std::size_t size() const { return particles_.size(); }
    std::size_t freeCount() const;

  private:
    std::vector<eng::Ref<eng::Sprite>> particles_;
};
