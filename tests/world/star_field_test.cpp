// SPDX-License-Identifier: MIT
// The star field's twinkles, worked out from one clock when drawn, against the actions they stand
// for: a sequence of a wait, a scale to the peak, a rest and a scale to nothing, repeated for ever.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/CoreWorld.h"
#include "world/StarField.h"

namespace {

class StarFieldTest : public CoreWorld {};

eng::Action* twinkleActions(const Twinkle& t) {
    using namespace eng;
    return RepeatForever::create(
        Sequence::create({DelayTime::create(t.wait), ScaleTo::create(t.grow, t.peak),
                          DelayTime::create(t.rest), ScaleTo::create(t.shrink, 0.f)}));
}

TEST_F(StarFieldTest, EachStarShowsTheScaleItsTwinkleActionsWouldGiveIt) {
    const Twinkle twinkles[] = {
        {0.f, 4.f, 1.f, 8.f, 19.f},     // no wait
        {4.9f, 7.3f, 2.2f, 4.1f, 5.f},  // a long wait, a short peak
        {1.3f, 4.5f, 3.f, 6.6f, 11.f},
    };
    auto* field = StarField::create();
    scene().addChild(field);
    eng::Node* layer = eng::Node::create();
    field->addChild(layer);
    std::vector<std::pair<eng::Node*, eng::Node*>> pairs;  // the field's star, the acted one
    for (const Twinkle& t : twinkles) {
        eng::Node* star = eng::Node::create();
        star->setScale(3.f);
        layer->addChild(star);
        field->addTwinkle(star, t);
        eng::Node* acted = addNode();
        acted->setScale(3.f);
        acted->runAction(twinkleActions(t));
        pairs.emplace_back(star, acted);
    }
    auto renderer = eng::SdlRenderer::forSurface(8, 8);
    ASSERT_TRUE(renderer);
    // Three rounds and more of every twinkle, checked every 13 frames as drawing would see it.
    for (int i = 1; i <= 60 * 60; ++i) {
        frame(1.f / 60.f);
        if (i % 13) continue;
        field->draw(*renderer, eng::DrawState{});
        for (const auto& [star, acted] : pairs)
            ASSERT_NEAR(star->getScaleX(), acted->getScaleX(), 1e-3f) << "frame " << i;
    }
}

TEST(TwinkleScale, KeepsItsFirstScaleThroughTheFirstWaitAndGrowsFromNothingAfter) {
    const Twinkle t{2.f, 4.f, 1.f, 3.f, 10.f};
    EXPECT_EQ(twinkleScale(t, 6.f, 0.0), 6.f);
    EXPECT_EQ(twinkleScale(t, 6.f, 1.9), 6.f);
    EXPECT_FLOAT_EQ(twinkleScale(t, 6.f, 4.0), 8.f);   // half way from 6 to 10
    EXPECT_FLOAT_EQ(twinkleScale(t, 6.f, 6.5), 10.f);  // resting at the peak
    EXPECT_FLOAT_EQ(twinkleScale(t, 6.f, 8.5), 5.f);   // half way down
    EXPECT_FLOAT_EQ(twinkleScale(t, 6.f, 11.0), 0.f);  // waiting again, at nothing
    EXPECT_FLOAT_EQ(twinkleScale(t, 6.f, 14.0), 5.f);  // growing from nothing this time
}

}  // namespace
