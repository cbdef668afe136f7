// SPDX-License-Identifier: MIT
#pragma once
// The space days' star field: turning layers of one-pixel stars, each twinkling for ever (a wait,
// a growth to its peak, a rest, a shrink to nothing, and again). Hundreds of twinkles would each
// be stepped every frame as actions; here the field keeps one clock and works out every star's
// scale from it only when it is drawn, so a frame nobody sees costs nothing for them.

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"

struct Twinkle {
    float wait = 0.f;
    float grow = 0.f;
    float rest = 0.f;
    float shrink = 0.f;
    float peak = 0.f;
};

/// The scale of a star that started its twinkle `seconds` ago at scale `first`: the scale it
/// keeps through the first wait and grows from in the first round (later rounds grow from 0).
float twinkleScale(const Twinkle& twinkle, float first, double seconds);

class StarField : public eng::Node {
  public:
    static StarField* create();
    StarField();

    /// `star` (already in one of the field's layers, at its starting scale) twinkles from now.
    void addTwinkle(eng::Node* star, const Twinkle& twinkle);

    void update(float dt) override;
    /// Settles the stars' scales before the layers (all at z 0 or above) are drawn.
    void draw(eng::Renderer& renderer, const eng::DrawState& state) override;

  private:
    struct Star {
        eng::Ref<eng::Node> node;
        Twinkle twinkle;
        float first = 0.f;
        double since = 0.0;  ///< the clock when its twinkle began
    };
    std::vector<Star> stars_;
    double clock_ = 0.0;
};
