// SPDX-License-Identifier: MIT
#include "sim/SimShopper.h"

#include <algorithm>

#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "battle/Friend.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/UpgradeTypes.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

namespace {
// A few purchases a call keep one spend from taking a whole frame's budget at a high day.
constexpr int kBuysPerCall = 8;
// The bot's own taps land on the food, which raises the critical chance.
constexpr double kOnTargetChance = 25.0;
constexpr double kSwipeEvery = 15.0;
// A one-off gain is valued as the rate it would add over this long.
constexpr double kOneOffSpread = 3600.0;
// The friends' rhythms: the bow every second, the early hits five a second for about a third of
// a stage, the mine on every fifth tap, the rich guy every three seconds; the air guy only hits
// a food in the air, which the bot's play rarely throws.
constexpr double kBowEvery = 1.0;
constexpr double kEarlyHitsPerSecond = 5.0 / 3.0;
constexpr double kMineTaps = 5.0;
constexpr double kRichEvery = 3.0;
constexpr double kAirShare = 0.05;

DataManager& data() {
    return *DataManager::getInstance();
}

double value(daddy_button_type row) {
    return data().GetCurrentDaddyValue(row).toDouble();
}

double nextValue(daddy_button_type row) {
    return data().GetNextDaddyValue(row).toDouble();
}

const BigInteger& balance(bool cubes) {
    return cubes ? data().GetCube() : data().GetCoin();
}

/// The damage one tap on the food does on average, for a critical chance and bonus in percent.
double tapDamage(double damage, double critChance, double critBonus) {
    const double chance = std::min(1.0, (critChance + kOnTargetChance) / 100.0);
    return damage * (1.0 + chance * critBonus / 100.0);
}

/// A row tap as the player makes it: the menu opened, the row tapped.
void tapRow(_menu menu, buttontype type, int index) {
    MenuManager& menus = *MenuManager::getInstance();
    if (menus.GetCurrentMenu() != menu) {
        menus.CloseMenu();
        menus.ShowMenu(menu);
    }
    menus.onButtonTapped(type, index);
}

}  // namespace

double SimShopper::coinsPerDamage() const {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (!food || food->GetMaxHp() <= 0) return 0.0;
    return food->GetReward().toDouble() / food->GetMaxHp().toDouble();
}

void SimShopper::addHeroOffers(std::vector<Offer>& offers) const {
    using R = daddy_button_type;
    const double perDamage = coinsPerDamage();
    if (perDamage <= 0.0 || tapsPerSecond_ <= 0.0) return;
    const double d = value(R::basic_damage);
    const double chance = value(R::cri_chance);
    const double bonus = value(R::cri_damage);
    const double now = tapDamage(d, chance, bonus);
    // Damage a second that each row's next level adds, while tapping and swiping.
    const double perTap[] = {
        tapDamage(nextValue(R::basic_damage), chance, bonus) - now,
        tapDamage(d, nextValue(R::cri_chance), bonus) - now,
        tapDamage(d, chance, nextValue(R::cri_damage)) - now,
    };
    const char* names[] = {"hero damage", "critical chance", "critical damage", "dash damage"};
    for (int i = 0; i < 4; ++i) {
        const auto row = static_cast<R>(i);
        if (data().IsDaddyLevelMax(row)) continue;
        const double perSecond =
            i < 3 ? perTap[i] * tapsPerSecond_
                  : d * (nextValue(R::dash_damage) - value(R::dash_damage)) / 100.0 / kSwipeEvery;
        offers.push_back({names[i], data().GetDaddyPayType(row) == paytype::pay_cube,
                          data().GetDaddyLevelUpPrice(row, data().GetDaddyLevel(row)),
                          perSecond * perDamage,
                          [i] { tapRow(menu_daddy, buttontype::btn_daddy, i); }});
    }
}

void SimShopper::addGoldBoxOffers(std::vector<Offer>& offers) const {
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    // The list shows the boxes bought and the next ones on offer; the rows are in box order.
    for (int box = 0; box < boxes.GetCurrentItemCount(); ++box) {
        const int level = boxes.GetGoldBoxLevel(box);
        if (level >= GoldBoxManager::kMaxLevel) continue;
        const double more = (boxes.GetGoldBoxReward(box, level + 1).toDouble() -
                             boxes.GetGoldBoxReward(box, level).toDouble()) /
                            boxes.GetMaxTime(box);
        offers.push_back({"gold box " + std::to_string(box), false,
                          boxes.GetGoldBoxPrice(box, level), more,
                          [box] { tapRow(menu_goldbox, buttontype::btn_goldbox, box); }});
    }
}

void SimShopper::addFriendOffers(std::vector<Offer>& offers) const {
    const double d = value(daddy_button_type::basic_damage) * coinsPerDamage();
    const double income =
        std::max(1.0, GoldBoxManager::getInstance()->GetCoinGainPerSecond().toDouble());
    // Coins a second one unit of each friend's bonus brings.
    const double perBonus[kFriendCount] = {
        d / kBowEvery,       d * kEarlyHitsPerSecond, income * tapsPerSecond_ / kMineTaps,
        income / kRichEvery, d * kAirShare / 0.04,
    };
    for (int i = 0; i < kFriendCount; ++i) {
        const auto who = static_cast<friendtype>(i);
        const int level = data().GetFriendLevel(i);
        if (level >= 5) continue;
        const double more =
            Friend::GetBonusValue(who, level + 1) - Friend::GetBonusValue(who, level);
        offers.push_back({Friend::GetTitle(who), true, data().GetFriendLevelupPrice(who, level),
                          more * perBonus[i],
                          [i] { tapRow(menu_friend, buttontype::btn_friend, i); }});
    }
}

void SimShopper::addCubeShopOffers(std::vector<Offer>& offers) const {
    const CubeShopManager& shop = *CubeShopManager::getInstance();
    const auto bag = cubeshopitem::cubeitem_coin;
    offers.push_back({"coin bag", true, BigInteger(shop.GetCubeItemPrice(bag)),
                      shop.GetCoinAmountByCubeNow().toDouble() / kOneOffSpread,
                      [] { tapRow(menu_cubeshop, buttontype::btn_cube, 0); }});
}

bool SimShopper::rebirthPays() {
    // The row asks for a day, not coins: it opens its question from day 101 on.
    constexpr int kRebirthDay = 101;
    constexpr int kDaysPastLastRebirth = 1;
    constexpr double kWorthwhileGain = 1.25;
    const int lives = data().GetDaddyLevel(daddy_button_type::rebirth);
    // A tap opens two questions, and the rebirth happens only once both are answered, so the
    // day of the last rebirth is known once the level has risen.
    if (lives > livesSeen_) {
        livesSeen_ = lives;
        lastRebirthDay_ = tappedOnDay_;
    }
    const int day = DayManager::getInstance()->GetDayNumber();
    if (day < std::max(kRebirthDay, lastRebirthDay_ + kDaysPastLastRebirth)) return false;
    return (1.0 + 3.0 * lives) / (1.0 + 3.0 * (lives - 1.0)) >= kWorthwhileGain;
}

bool SimShopper::rebirth() {
    if (!MenuManager::getInstance()->getPopups().empty() || !rebirthPays()) return false;
    tappedOnDay_ = DayManager::getInstance()->GetDayNumber();
    tapRow(menu_daddy, buttontype::btn_daddy, static_cast<int>(daddy_button_type::rebirth));
    return true;
}

void SimShopper::rentWhenFree() const {
    if (data().GetBuffRemainTime(bufftype::rental_item) > 0.f) return;
    tapRow(menu_rental, buttontype::btn_rental, 0);
    MenuManager::getInstance()->CloseMenu();
}

const std::vector<SimShopper::Offer>& SimShopper::affordableOffers() const {
    // One list, kept: the bot looks a few times every two seconds.
    std::vector<Offer>& offers = offers_;
    offers.clear();
    addHeroOffers(offers);
    addGoldBoxOffers(offers);
    addFriendOffers(offers);
    addCubeShopOffers(offers);
    std::erase_if(offers, [](const Offer& o) {
        return o.price.sign() <= 0 || o.gain <= 0.0 || o.price > balance(o.paidInCubes);
    });
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
        return a.gain / a.price.toDouble() > b.gain / b.price.toDouble();
    });
    return offers;
}

void SimShopper::spend() {
    bool bought = false;
    for (int i = 0; i < kBuysPerCall; ++i) {
        const std::vector<Offer>& offers = affordableOffers();
        if (offers.empty()) break;
        offers.front().buy();
        bought = true;
    }
    if (bought) MenuManager::getInstance()->CloseMenu();
}
