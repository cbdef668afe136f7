// SPDX-License-Identifier: MIT
// A busy fight of a day-150 player tapping five times a second, friends hitting, held against
// its pictures; and the calm field it must keep while the numbers fly.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RealSaveFight.h"
#include "battle/DamageLabel.h"
#include "battle/SummedLabel.h"
#include "core/TextManager.h"
#include "engine/render/Screen.h"
#include "state/DamageEventData.h"
#include "state/GameEvents.h"

namespace {

class FightGolden : public RealSaveFight {
  protected:
    /// The floating amounts on the field (damage numbers, coin texts) not yet fading out early.
    std::vector<const SummedLabel*> floatingAmounts() const {
        std::vector<const SummedLabel*> out;
        collect(*scene_, out);
        return out;
    }

  private:
    static void collect(const eng::Node& node, std::vector<const SummedLabel*>& out) {
        for (const auto& child : node.getChildren()) {
            if (auto* label = dynamic_cast<const SummedLabel*>(child.get());
                label && !label->isLeaving() && label->getOpacity() > 0)
                out.push_back(label);
            collect(*child, out);
        }
    }
};

TEST_F(FightGolden, ADay150FightInJapaneseStaysCalmAndMatchesItsPictures) {
    int hits = 0, heroHits = 0;
    gameevent::listen<DamageEventData>(
        gameevent::kDamage,
        [&](DamageEventData& hit) {
            ++hits;
            if (hit.type != _damagetype::friend_arrow && hit.type != _damagetype::friend_air &&
                hit.type != _damagetype::friend_early && hit.type != _damagetype::dog)
                ++heroHits;
        },
        0);
    ASSERT_NO_FATAL_FAILURE(startFromSave("day150.json", 3));
    TextManager::getInstance()->SetLanguage(lang_japanese);
    // Every tenth of a second for four seconds: never more than a handful of damage numbers, and
    // every floating amount whole inside the field.
    const eng::Rect field = eng::Screen::instance().visibleRect();
    std::size_t mostSeen = 0;
    for (int tenth = 0; tenth < 40; ++tenth) {
        fight(0.1f, 5.f);
        const auto labels = floatingAmounts();
        mostSeen = std::max(mostSeen, static_cast<std::size_t>(std::count_if(
                                          labels.begin(), labels.end(), [](const auto* label) {
                                              return label->family() == kDamageLabelFamily;
                                          })));
        for (const SummedLabel* label : labels) {
            const eng::Rect box = label->nodeToWorldTransform().boundsOf(label->getContentSize());
            EXPECT_GE(box.minX(), field.minX()) << label->getString();
            EXPECT_LE(box.maxX(), field.maxX()) << label->getString();
        }
    }
    EXPECT_LE(mostSeen, static_cast<std::size_t>(kMostDamageLabels));
    EXPECT_GE(heroHits, 10) << "the hero's taps hit the food";
    EXPECT_GE(hits, heroHits + 10) << "and so do the friends";
    EXPECT_GT(hits, 3 * static_cast<int>(mostSeen)) << "hits in quick succession share a label";
    expectFrameMatches("fight_day150_ja");
    expectFrameMatches("fight_day150_ja_405x720", 405, 720);
}

}  // namespace
