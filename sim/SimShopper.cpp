#include "sim/SimShopper.h"

#include <algorithm>

#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "state/DataManager.h"
#include "state/UpgradeTypes.h"

namespace {
// A few purchases a call keep one spend from taking a whole frame's budget at a high day.
constexpr int kBuysPerCall = 8;

DataManager& data() {
    return *DataManager::getInstance();
}

double balance(bool cubes) {
    return cubes ? data().GetCube().toDouble() : data().GetCoin().toDouble();
}
}  // namespace

double SimShopper::coinsPerDamage() const {
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (!food || food->GetMaxHp() <= 0) return 0.0;
    return food->GetReward().toDouble() / food->GetMaxHp().toDouble();
}

std::vector<SimShopper::Offer> SimShopper::heroOffers() const {
    std::vector<Offer> offers;
    const double perDamage = coinsPerDamage() * tapsPerSecond_;
    if (perDamage <= 0.0) return offers;
    const auto row = daddy_button_type::basic_damage;
    if (!data().IsDaddyLevelMax(row)) {
        const double more =
            data().GetNextDaddyValue(row).toDouble() - data().GetCurrentDaddyValue(row).toDouble();
        offers.push_back({"hero damage", false,
                          data().GetDaddyLevelUpPrice(row, data().GetDaddyLevel(row)).toDouble(),
                          more * perDamage, [row] { data().DaddyLevelUp(row); }});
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
    for (int i = 0; i < kBuysPerCall; ++i) {
        const std::vector<Offer> offers = affordableOffers();
        if (offers.empty()) return;
        offers.front().buy();
    }
}
