// SPDX-License-Identifier: MIT
// How a flavour text looks and moves: its size, place, colour, timing and animation.
#include "core/BackingPlate.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "world/DripManager.h"

namespace {

constexpr eng::Color3B kHintGreen{0, 230, 0};
// Light enough to read on the texts' dark plate.
constexpr eng::Color3B kExtraOrange{255, 140, 60};
constexpr eng::Color3B kSkyBlue{79, 191, 249};
constexpr eng::Color3B kDeepBlue{120, 180, 255};
constexpr eng::Color3B kPaleYellow{255, 255, 85};
constexpr float kHintSeconds = 10.f;
// The hint's display time is shared out over this many hops, so changing either number changes the
// pause between them.
constexpr int kHintJumps = 5;

bool isMenuHint(Drip occasion) {
    return occasion == Drip::drip_menu_upgrade || occasion == Drip::drip_menu_rental ||
           occasion == Drip::drip_menu_goldbox;
}

bool risesFromHero(Drip occasion) {
    return occasion == Drip::drip_stage3 || occasion == Drip::drip_extra;
}

// A range for a random draw; equal ends stand for a fixed value.
struct Span {
    float low, high;
};

/// The delay and the display time of an occasion, each drawn from [low, high).
struct Timing {
    Span delay, display;
};

// The dog and the idle player have no case of their own and use the default. The menu hints have
// fixed times because their hops are worked out from the display time.
Timing timingOf(Drip occasion) {
    switch (occasion) {
        case Drip::drip_tap_fast:
            return {{0.f, 3.f}, {1.f, 3.5f}};
        case Drip::drip_dash_fast:
            return {{0.f, 3.f}, {1.f, 3.f}};
        case Drip::drip_menu_upgrade:
        case Drip::drip_menu_rental:
        case Drip::drip_menu_goldbox:
            return {{0.f, 0.f}, {kHintSeconds, kHintSeconds}};
        case Drip::drip_boss:
            return {{0.5f, 8.5f}, {2.f, 4.f}};
        case Drip::drip_reward:
            return {{0.f, 15.f}, {2.f, 5.f}};
        case Drip::drip_new_day:
            return {{2.5f, 15.f}, {2.5f, 6.f}};
        case Drip::drip_snow:
            return {{1.f, 20.f}, {2.f, 4.f}};
        case Drip::drip_stage3:
        case Drip::drip_extra:
            return {{0.f, 1.f}, {4.f, 4.5f}};
        default:
            return {{0.f, 2.f}, {2.f, 4.f}};
    }
}

// Equal ends skip the draw, so a menu hint gets exactly 10 seconds.
float drawFrom(Span span) {
    return span.low == span.high ? span.low : vuxrandfloat(span.low, span.high);
}

}  // namespace

// Every call draws afresh, so asking twice gives two different delays; a caller that needs the
// value again must keep it.
float DripManager::getDelayTime(Drip occasion) const {
    return drawFrom(timingOf(occasion).delay);
}

float DripManager::getDisplayTime(Drip occasion) const {
    return drawFrom(timingOf(occasion).display);
}

float DripManager::getFontSizeForDisplayText(Drip occasion) const {
    if (occasion == Drip::drip_stage3) return 29.f;
    if (occasion == Drip::drip_extra) return 28.f;
    if (isMenuHint(occasion)) return 30.f;
    return static_cast<float>(vuxutil::Random::getInt(25, 35));
}

eng::Vec2 DripManager::getTextPosition(Drip occasion) const {
    if (!scene_) return {};
    switch (occasion) {
        case Drip::drip_stage3: {
            return scene_->GetHeroPosition() + eng::Vec2(0.f, 30.f);
        }
        case Drip::drip_menu_upgrade:
            return scene_->GetMenuButtonPosition(0) + eng::Vec2(-30.f, -255.f);
        case Drip::drip_menu_rental:
            return scene_->GetMenuButtonPosition(1) + eng::Vec2(-50.f, -255.f);
        case Drip::drip_menu_goldbox:
            return scene_->GetMenuButtonPosition(2) + eng::Vec2(0.f, -255.f);
        default: {
            const float x = scene_->getVisibleWidth() * vuxrandfloat(0.f, 1.f);
            return {x, scene_->getVisibleHeight() * vuxrandfloat(0.35f, 0.85f)};
        }
    }
}

// The random colours are drawn one after another, so a later one gets its turn only when those
// before it missed, and white takes whatever is left. Reordering the lines changes how often each
// colour appears.
eng::Color3B DripManager::getTextColor(Drip occasion) const {
    if (occasion == Drip::drip_stage3 || isMenuHint(occasion)) return kHintGreen;
    if (occasion == Drip::drip_extra) return kExtraOrange;
    if (vuxutil::Random::getBool(8)) return kSkyBlue;
    if (vuxutil::Random::getBool(5)) return kDeepBlue;
    if (vuxutil::Random::getBool(4)) return kPaleYellow;
    return eng::Color3B::white();
}

// Builds one of three sequences: a rise, a hopping menu hint, or a plain fade in and out. Each
// ends with RemoveSelf, so a label leaves the scene by itself and the manager keeps no list of
// them.
eng::Action* DripManager::getTextAction(Drip occasion) const {
    using namespace eng;
    if (risesFromHero(occasion)) {
        const float rise = occasion == Drip::drip_stage3 ? 160.f : 140.f;
        // The zero-second fade makes the invisible label appear at once when the delay is over.
        // For drip_stage3 the whole run is 0 to 1 s of delay, 2 s of rise, 4 to 4.5 s of rest and
        // 0.5 s of fading, so 6.5 to 8 s.
        return Sequence::create({DelayTime::create(getDelayTime(occasion)), FadeIn::create(0.f),
                                 EaseInOut::create(MoveBy::create(2.0f, Vec2(0.f, rise)), 2.0f),
                                 DelayTime::create(getDisplayTime(occasion)),
                                 EaseIn::create(FadeOut::create(0.5f), 3.0f),
                                 RemoveSelf::create()});
    }
    if (isMenuHint(occasion)) {
        // For a hint this is 10 / 5 - 0.4 = 1.6 s. With the 0.2 s jump a hop lasts 1.8 s and five
        // last 9 s, or 11.2 s with both fades. The display time must stay above 2 s, or the pause
        // would no longer be positive.
        const float pause = getDisplayTime(occasion) / kHintJumps - 0.4f;
        Action* hop = Sequence::create(
            {EaseInOut::create(JumpBy::create(0.2f, Vec2(0.f, 0.f), 15.f, 1), 1.5f),
             DelayTime::create(pause)});
        return Sequence::create({FadeIn::create(0.2f), Repeat::create(hop, kHintJumps),
                                 FadeOut::create(2.0f), RemoveSelf::create()});
    }
    return Sequence::create({DelayTime::create(getDelayTime(occasion)),
                             FadeIn::create(vuxrandfloat(0.2f, 0.8f)),
                             DelayTime::create(getDisplayTime(occasion)),
                             FadeOut::create(vuxrandfloat(0.2f, 0.8f)), RemoveSelf::create()});
}

eng::Label* DripManager::getLabel(Drip occasion, const std::string& text) const {
    eng::LabelDef def;
    def.text = text;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = getFontSizeForDisplayText(occasion);
    eng::Label* label = eng::Label::create(def);
    label->setOpacity(0);
    label->setPosition(getTextPosition(occasion));
    label->setColor(getTextColor(occasion));
    addBackingPlate(*label);
    label->runAction(getTextAction(occasion));
    if (occasion == Drip::drip_extra || occasion == Drip::drip_menu_upgrade ||
        occasion == Drip::drip_menu_rental)
        label->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    return label;
}
