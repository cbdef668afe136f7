// SPDX-License-Identifier: MIT
#include "engine/ui/ClipMarkers.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

class ClipStart final : public Node {
  public:
    void draw(Renderer& renderer, const DrawState& state) override {
        // The marker sits at the parent's origin, so its world transform is the parent's.
        const Size s = getParent() ? getParent()->getContentSize() : Size();
        const Vec2 corners[] = {state.world.apply({0.f, 0.f}), state.world.apply({s.width, 0.f}),
                                state.world.apply({0.f, s.height}),
                                state.world.apply({s.width, s.height})};
        // The clip has no rotation, so it is the box around all four transformed corners; under a
        // rotated parent it is larger than the parent's own shape.
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        renderer.pushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
};

class ClipEnd final : public Node {
  public:
    void draw(Renderer& renderer, const DrawState&) override { renderer.popClip(); }
};

}  // namespace

Node* createClipStart() {
    return eng::autoreleased<ClipStart>();
}
Node* createClipEnd() {
    return eng::autoreleased<ClipEnd>();
}

}  // namespace eng
