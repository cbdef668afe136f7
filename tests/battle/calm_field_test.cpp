// SPDX-License-Identifier: MIT
// A calm field: only a handful of damage numbers at once, quick hits of one kind added up in one
// label, a burst of coins' texts in one, and nothing floating outside the play area.
#include "daddy_coin_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/DamageLabel.h"
#include "battle/FieldFit.h"
#include "battle/SummedLabel.h"
#include "core/TextOutline.h"
#include "engine/render/Screen.h"

namespace {

class CalmField : public BattleScene {
  protected:
    /// The floating amounts on the field not yet leaving, oldest first.
    std::vector<const SummedLabel*> staying() const {
        std::vector<const SummedLabel*> out;
        for (const auto& child : game_->getChildren())
            if (auto* label = dynamic_cast<const SummedLabel*>(child.get());
                label && !label->isLeaving())
                out.push_back(label);
        return out;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
};

TEST_F(CalmField, QuickHitsOfOneKindAddUpInOneLabel) {
    const eng::Vec2 at(500.f, 700.f);
    for (int i = 0; i < 6; ++i) {
        showDamageLabel(game_, at, BigInteger(10), _damagetype::friend_air);
        frames(3);  // the sky friend's twenty hits a second
    }
    ASSERT_EQ(staying().size(), 1u);
    EXPECT_EQ(staying().front()->sum(), 60);
    EXPECT_EQ(staying().front()->getString(), "60");

    // Another kind gets a label of its own; the same kind, after a pause, a new one.
    showDamageLabel(game_, at, BigInteger(7), _damagetype::critical);
    EXPECT_EQ(staying().size(), 2u);
    EXPECT_EQ(staying().back()->getString(), "Critical! 7");
    frames(30);
    showDamageLabel(game_, at, BigInteger(10), _damagetype::friend_air);
    EXPECT_EQ(staying().size(), 3u);
}

TEST_F(CalmField, OnlyAHandfulOfNumbersStayAndTheOldestLeavesFirst) {
    const eng::Vec2 at(500.f, 700.f);
    const _damagetype kinds[] = {_damagetype::normal,       _damagetype::critical,
                                 _damagetype::dash,         _damagetype::air,
                                 _damagetype::dog,          _damagetype::friend_arrow,
                                 _damagetype::friend_early, _damagetype::doom};
    int amount = 1;
    for (const _damagetype kind : kinds) showDamageLabel(game_, at, BigInteger(amount++), kind);
    const auto left = staying();
    ASSERT_EQ(left.size(), 5u);
    // The first three made room; the last five stay.
    for (const SummedLabel* label : left) EXPECT_GE(label->sum(), 4) << label->getString();
    frames(12);
    std::size_t alive = 0;
    for (const auto& child : game_->getChildren())
        if (dynamic_cast<const SummedLabel*>(child.get())) ++alive;
    EXPECT_EQ(alive, 5u) << "the three that made room have faded out early";
}

TEST_F(CalmField, AWideNumberStaysInsideThePlayAreaAllTheWay) {
    const float width = eng::Screen::instance().visibleSize().width;
    const BigInteger huge("218700000000000000000000000000000000000000000000");
    struct Case {
        _damagetype kind;
        float growth, driftLeft, driftRight;  // the most its motion grows and moves it
    };
    const Case cases[] = {{_damagetype::critical, 1.6f, 0.f, 0.f},
                          {_damagetype::air, 1.f, 0.f, 210.f},
                          {_damagetype::friend_early, 1.9f, 200.f, 0.f},
                          {_damagetype::friend_arrow, 1.9f, 0.f, 190.f}};
    for (const float x : {0.f, width / 2.f, width}) {
        for (const Case& c : cases) {
            showDamageLabel(game_, {x, 700.f}, huge, c.kind);
            ASSERT_EQ(staying().size(), 1u);
            const SummedLabel* label = staying().front();
            const float half = label->getContentSize().width * label->getScaleX() * c.growth / 2.f;
            EXPECT_GE(label->getPositionX() - c.driftLeft - half, -0.5f)
                << "x " << x << " kind " << static_cast<int>(c.kind);
            EXPECT_LE(label->getPositionX() + c.driftRight + half, width + 0.5f)
                << "x " << x << " kind " << static_cast<int>(c.kind);
            frames(100);  // gone before the next
        }
    }
}

constexpr _damagetype kEveryKind[] = {
    _damagetype::normal,       _damagetype::critical,   _damagetype::dash,
    _damagetype::air,          _damagetype::doom,       _damagetype::dog,
    _damagetype::friend_arrow, _damagetype::friend_air, _damagetype::friend_early};

TEST_F(CalmField, ANumberFromHighUpNeverRisesUnderTheTopBand) {
    const eng::Size field = eng::Screen::instance().visibleSize();
    const float ceiling = field.height - kTopBandHeight;
    for (const _damagetype kind : kEveryKind) {
        // A food flung up near the band, and one low on the field that has room to rise.
        for (const float y : {field.height - 200.f, 300.f}) {
            showDamageLabel(game_, {field.width / 2.f, y}, BigInteger(123456), kind);
            ASSERT_EQ(staying().size(), 1u);
            const eng::Ref<SummedLabel> label(const_cast<SummedLabel*>(staying().front()));
            const float start = label->getPositionY();
            if (y < 400.f) {
                EXPECT_NEAR(start, y + damageLabelStyle(kind).offset.y, 16.f)
                    << "left where it was, kind " << static_cast<int>(kind);
            }
            float highest = 0.f;
            while (label->getParent()) {
                const eng::Rect box =
                    label->nodeToWorldTransform().boundsOf(label->getContentSize());
                highest = std::max(highest, box.maxY());
                frame();
            }
            EXPECT_LE(highest, ceiling + 0.5f)
                << "kind " << static_cast<int>(kind) << " from " << y;
            EXPECT_GT(highest, start) << "it still rises";
        }
    }
}

TEST(DamageLabelLook, EveryKindReadsAgainstItsOutline) {
    for (const _damagetype kind : kEveryKind) {
        const eng::Color3B fill = damageLabelStyle(kind).colour;
        const eng::Color4B ring = outlineColourFor(fill);
        EXPECT_GE(contrastRatio(fill, {ring.r, ring.g, ring.b}), 4.5)
            << "kind " << static_cast<int>(kind);
    }
}

}  // namespace
