// SPDX-License-Identifier: MIT
// The friend's making, place, level and strength.
#include "battle/Friend.h"

#include "battle/FriendTraits.h"
#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "state/PercentBonus.h"
#include "world/DayManager.h"

namespace {
constexpr float kFieldY = 429.f;  // design units
// The friend type's number picks the row and the level less 1 the column, so the rows must keep
// the order of the types.
constexpr int kBonusTable[kFriendCount][5] = {
    {5, 50, 100, 250, 500},  // bow guy
    {7, 25, 70, 150, 300},   // coward guy
    {1, 3, 5, 10, 20},       // mine guy
    {1, 3, 5, 10, 20},       // rich guy
    {1, 5, 10, 20, 40},      // air guy
};
}  // namespace

// The object is already autoreleased, so the early return needs no release. The picture is set
// before init, and a friend without one never starts a timer.
Friend* Friend::create(friendtype type) {
    auto* f = eng::autoreleased<Friend>();
    if (!setPixelTexture(*f, GetFileName(type))) return nullptr;
    f->init(type);
    return f;
}

void Friend::init(friendtype type) {
    level_ = 0;
    type_ = type;
    actionTimer_ = 0.f;
    isCasting_ = false;
    setAnchorPoint({0.5f, 0.5f});
    setLocalZOrder(kZOrder);
    setScale(kScale);
    setPosition(getSettingPosition());
    // Not hired until the saved level says so; while hidden its idle loop need not run.
    setVisible(false);
    setActionsSleepWhileHidden(true);
    if (const float interval = traitsOf(type).autoInterval; interval > 0.f)
        schedule([this](float dt) { updateAutoStuff(dt); }, interval, "updateAutoStuff");
    playAnimation(friendanimation::friend_idle, true);
    // The friends right of the middle turn to face the food on the left.
    setFlippedX(getPositionX() > eng::Director::instance().getVisibleSize().width / 2.f);
}

std::string Friend::GetFileName(friendtype type) {
    return "friend_" + std::to_string(static_cast<int>(type) + 1) + ".png";
}

std::string Friend::GetTitle(friendtype type) {
    return TextManager::getInstance()->GetString(
        "friend", "name", fillText("%d", {std::to_string(static_cast<int>(type) + 1)}));
}

// The type is checked first, so an unknown type gives 1 even at level 0. For a known one, level 3
// in the first row gives 100.
int Friend::GetBonusValue(friendtype type, int level) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kFriendCount) return 1;
    if (level < 1 || level > 5) return 0;
    return kBonusTable[index][level - 1];
}

// The level is stored as given, without clamping; GetBonusValue answers 0 for one above 5.
void Friend::SetLevel(int level) {
    level_ = level;
    setVisible(level_ > 0);
}

// Two friends stand at a fixed distance from the left edge and the others are placed from the
// middle or the right edge, so the gap between the groups changes with the screen width.
eng::Vec2 Friend::getSettingPosition() const {
    const float w = eng::Director::instance().getVisibleSize().width;
    const float y = kFieldY - DayManager::getInstance()->GetHeightTuningValue();
    switch (type_) {
        case friendtype::bow_guy:
            return {90.f, y};
        case friendtype::coward_guy:
            return {w * 0.5f + 200.f, y};
        case friendtype::mine_guy:
            return {w * 0.5f + 300.f, y};
        case friendtype::rich_guy:
            return {w - 80.f, y};
        case friendtype::air_guy:
            return {230.f, y};
    }
    return {0.f, y};
}

BigInteger Friend::getCurrentDamage() const {
    const DataManager& data = *DataManager::getInstance();
    const BigInteger damage =
        withPercentBonus(data.GetCurrentDaddyValue(daddy_button_type::basic_damage),
                         data.GetTotalBuffEffectValue(buffeffect::damage_percent));
    // The level's bonus multiplies the already raised damage: 15 with a bonus of 50 gives 750. At
    // level 0 the result is 0.
    return damage * GetBonusValue(type_, level_);
}

BigInteger Friend::getCurrentCoinGain() const {
    const GoldBoxProgress* boxes = GoldBoxProgress::current();
    BigInteger income = boxes ? boxes->GetCoinGainPerSecond() : BigInteger(0);
    if (income.isZero()) income = 1;
    return income * GetBonusValue(type_, level_);
}
