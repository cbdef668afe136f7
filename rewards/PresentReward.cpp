// SPDX-License-Identifier: MIT
// Which present comes and what it pays; the images of the boxes and of the buffs.
#include <array>
#include <string>

#include "battle/CoinManager.h"
#include "battle/FoodManager.h"
#include "core/Random.h"
#include "engine/base/Log.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/HeroBuffs.h"
#include "state/SoundManager.h"
#include "world/DayManager.h"

namespace {

// Decides which kind of box comes and pays for it when it opens. pickPresentType gathers the day,
// the food and the hero's buffs into a PresentSituation, chancesFor turns that into four chances,
// and the kinds are tried one after another until a draw wins. reward later goes by type_, stored
// when the box came in, and takes the amount from kKinds, which also names the box images. The
// rows of that table stand in the order of ePresentType, so a new kind needs its row at the
// matching place.
constexpr const char* kTag = "present";

struct PresentKind {
    const char* image;
    /// Flying coins of a coin box, cubes of a cube box, seconds of a buff box.
    int amount;
};

constexpr std::array<PresentKind, 9> kKinds{{
    {"present_coin_normal.png", 25},
    {"present_coin_unique.png", 35},
    {"present_coin_epic.png", 55},
    {"present_cube_normal.png", 1},
    {"present_cube_unique.png", 3},
    {"present_autoattack_buff.png", 300},
    {"present_damage_buff.png", 25},
    {"present_coin_buff.png", 20},
    {"present_doodoong.png", 0},
}};

const PresentKind& kindOf(ePresentType type) {
    // A negative value becomes a huge index here, so the single comparison below catches both ends
    // and falls back to the first row.
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds.size() ? kKinds[index] : kKinds[0];
}

bool wins(float chancePercent) {
    return vuxutil::Random::getBool(chancePercent);
}

/// The damage present grows rarer deep into the game, where half a food is a lot.
float dooDoongChance(int day) {
    // The chance is 8 up to day 29, 7 from day 30 to 60, 5 from 61 to 80 and 3 from day 81.
    if (day <= 29) return 8.f;
    float chance = 7.f;
    if (day > 60) chance -= 2.f;
    if (day > 80) chance -= 2.f;
    return chance;
}

void playOpenSound() {
    SoundManager::getInstance()->PlayPresentBoxOpen();
}

}  // namespace

std::string PresentManager::getBoxFileName(ePresentType type) {
    return kindOf(type).image;
}

bool PresentManager::isAdType(ePresentType type) {
    return type == ePresentType::present_autoattack_buff;
}

std::string PresentManager::GetBuffIconFileName(int type) {
    static constexpr const char* kIcons[] = {"buff_1.png",
                                             "buff_time.png",
                                             "buff_autoattack.png",
                                             "buff_upsidedown.png",
                                             "buff_cube_autoattack.png",
                                             "buff_cube_goldbox.png",
                                             "buff_snow.png",
                                             "buff_rebirth.png",
                                             "buff_present_damage.png",
                                             "buff_present_coin.png"};
    if (type < 0 || type >= static_cast<int>(std::size(kIcons))) return kIcons[0];
    return kIcons[type];
}

// Depends on nothing but its argument, and a chance whose condition fails stays 0. On day 5 with
// no buffs and no damage present possible, it gives 18 for auto-attack, 7 for the coin buff and 0
// for the other two.
PresentChances PresentManager::chancesFor(const PresentSituation& s) {
    PresentChances c;
    if (s.dooDoongPossible) c.doodoong = dooDoongChance(s.day);
    // A buff box never comes while its buff is on, nor before the day it makes sense.
    if (!s.hasAutoattack && s.day > 4) c.autoattack = 18.f;
    if (!s.hasCoinBuff && s.day > 2) c.coinBuff = 7.f;
    if (!s.hasDamageBuff && s.day > 9) c.damageBuff = 8.f;
    return c;
}

ePresentType PresentManager::pickPresentType() const {
    const HeroBuffs* hero = DataManager::getInstance()->GetHero();
    PresentSituation s;
    s.day = DayManager::getInstance()->GetDayNumber();
    s.dooDoongPossible = FoodManager::getInstance()->IsDamagePresentPossible() &&
                         DayManager::getInstance()->IsDooDoongPossible();
    s.hasAutoattack = hero && hero->AlreadyHaveThisBuffType(bufftype::autoattack);
    s.hasCoinBuff = hero && hero->AlreadyHaveThisBuffType(bufftype::present_coin);
    s.hasDamageBuff = hero && hero->AlreadyHaveThisBuffType(bufftype::present_damage);
    const PresentChances c = chancesFor(s);
    if (wins(c.doodoong)) return ePresentType::present_doodoong;
    if (wins(c.autoattack)) return ePresentType::present_autoattack_buff;
    if (wins(c.coinBuff)) return ePresentType::present_coin_buff;
    if (wins(c.damageBuff)) return ePresentType::present_damage_buff;
    if (wins(8.f))
        return wins(15.f) ? ePresentType::present_cube_unique : ePresentType::present_cube_normal;
    if (wins(4.f)) return ePresentType::present_coin_epic;
    if (wins(11.f)) return ePresentType::present_coin_unique;
    return ePresentType::present_coin_normal;
}

void PresentManager::reward(eng::Vec2 position) {
    const int amount = kindOf(type_).amount;
    DataManager::getInstance()->CountPresent();
    switch (type_) {
        case ePresentType::present_coin_normal:
        case ePresentType::present_coin_unique:
        case ePresentType::present_coin_epic: {
            BigInteger each = GoldBoxManager::getInstance()->GetCoinGainPerSecond();
            if (each.isZero()) each = 1;
            for (int i = 0; i < amount; ++i)
                CoinManager::getInstance()->Show(coin_source::coin_present, position, each);
            playOpenSound();
            break;
        }
        case ePresentType::present_cube_normal:
        case ePresentType::present_cube_unique: {
            // The scene credits the cubes and plays the sound itself.
            BigInteger cubes = amount;
            eng::logDebug(kTag, "😜present cube -> ", cubes.toString());
            gameevent::dispatch(gameevent::kCubeGain, cubes);
            break;
        }
        case ePresentType::present_autoattack_buff:
        case ePresentType::present_damage_buff:
        case ePresentType::present_coin_buff: {
            const bufftype buff =
                type_ == ePresentType::present_autoattack_buff ? bufftype::autoattack
                : type_ == ePresentType::present_damage_buff   ? bufftype::present_damage
                                                               : bufftype::present_coin;
            if (HeroBuffs* hero = DataManager::getInstance()->GetHero())
                hero->AddBuff({static_cast<std::int32_t>(buff), -1, static_cast<float>(amount)});
            playOpenSound();
            break;
        }
        case ePresentType::present_doodoong:
            // Only a hit counts toward the day's limit of damage presents.
            if (Food* food = FoodManager::getInstance()->GetCurrentFood()) {
                food->Damage(food->GetHp() / 2, _damagetype::doom, false);
                DayManager::getInstance()->OnDooDoongPresentOpen();
            }
            playOpenSound();
            break;
    }
}
