#include "sim/SimShopper.h"

#include <algorithm>

#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "state/DataManager.h"
#include "state/UpgradeTypes.h"
#include "ui/MenuManager.h"

namespace {
// A few purchases a call keep one spend from taking a whole frame's budget at a high day.
constexpr int kBuysPerCall = 8;
// The bot's own taps land on the food, which raises the critical chance.
constexpr double kOnTargetChance = 25.0;
constexpr double kSwipeEvery = 15.0;

DataManager& data() {
    return *DataManager::getInstance();
}

double value(daddy_button_type row) {
    return data().GetCurrentDaddyValue(row).toDouble();
}

double nextValue(daddy_button_type row) {
    return data().GetNextDaddyValue(row).toDouble();
}

double balance(bool cubes) {
    return cubes ? data().GetCube().toDouble() : data().GetCoin().toDouble();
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

std::vector<SimShopper::Offer> SimShopper::heroOffers() const {
    using R = daddy_button_type;
    std::vector<Offer> offers;
    const double perDamage = coinsPerDamage();
    if (perDamage <= 0.0 || tapsPerSecond_ <= 0.0) return offers;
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
                          data().GetDaddyLevelUpPrice(row, data().GetDaddyLevel(row)).toDouble(),
                          perSecond * perDamage,
                          [i] { tapRow(menu_daddy, buttontype::btn_daddy, i); }});
    }
    return offers;
}

std::vector<SimShopper::Offer> SimShopper::affordableOffers() const {
    std::vector<Offer> offers = heroOffers();
    std::erase_if(offers, [](const Offer& o) {
        return o.price <= 0.0 || o.gain <= 0.0 || o.price > balance(o.paidInCubes);
    });
    std::sort(offers.begin(), offers.end(),
              [](const Offer& a, const Offer& b) { return a.gain / a.price > b.gain / b.price; });
    return offers;
}

void SimShopper::spend() {
    bool bought = false;
    for (int i = 0; i < kBuysPerCall; ++i) {
        const std::vector<Offer> offers = affordableOffers();
        if (offers.empty()) break;
        offers.front().buy();
        bought = true;
    }
    if (bought) MenuManager::getInstance()->CloseMenu();
}
