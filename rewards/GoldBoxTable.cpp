// SPDX-License-Identifier: MIT
#include "rewards/GoldBoxTable.h"

#include <array>
#include <vector>

#include "core/LookUp.h"

namespace goldbox {

namespace {

struct BoxDesign {
    // Price and reward are text because the later boxes' values are far too large for a 64-bit
    // integer literal.
    const char* price;
    const char* reward;
    int seconds;
};

// Each box costs about fifty times the one before and pays vastly more, less often.
constexpr BoxDesign kBoxes[kBoxCount] = {
    {"10", "5", 1},
    {"1000", "110", 3},
    {"123000", "2530", 5},
    {"6765000", "73370", 10},
    {"317955000", "2201100", 20},
    {"15261840000", "68234100", 30},
    {"724937400000", "2183491200", 60},
    {"32622183000000", "82972665600", 60},
    {"1663731333000000", "3235933958400", 120},
    {"83186566650000000", "129437358336000", 180},
    {"4076141765850000000", "5954118483456000", 120},
    {"224187797121750000000", "279843568722432000", 120},
    {"12106141044574500000000", "14831709142288900000", 120},
    {"714262321629896000000000", "800912293683600000000", 180},
    {"40712952332904000000000000", "48054737621016000000000", 180},
    {"2524203044640050000000000000", "3171612682987060000000000", 300},
    {"171645807035523000000000000000", "212498049760133000000000000", 300},
    {"11843560685451100000000000000000", "14449867383689000000000000000", 300},
    {"829049247981579000000000000000000", "1069290186392990000000000000000", 180},
    {"63007742846600000000000000000000000", "80196763979474100000000000000000", 180},
    {"4820092327764900000000000000000000000", "6495937882337410000000000000000000", 180},
    {"397657617040604000000000000000000000000", "532666906351667000000000000000000000", 300},
    {"33204411022890400000000000000000000000000", "49538022290705100000000000000000000000", 600},
    {"3137816841663150000000000000000000000000000", "4656574095326280000000000000000000000000",
     600},
    {"299661508378831000000000000000000000000000000", "488940280009259000000000000000000000000000",
     600},
    {"31913950642345400000000000000000000000000000000",
     "51827669680981400000000000000000000000000000", 300},
    {"3430749694052140000000000000000000000000000000000",
     "6063837352674830000000000000000000000000000000", 300},
    {"404828463898152000000000000000000000000000000000000",
     "776171181142378000000000000000000000000000000000", 600},
    {"48174587203880100000000000000000000000000000000000000",
     "115649505990214000000000000000000000000000000000000", 600},
    {"6262696336504410000000000000000000000000000000000000000",
     "18503920958434300000000000000000000000000000000000000", 300},
    {"820413220082078000000000000000000000000000000000000000000",
     "5199601789320040000000000000000000000000000000000000000", 300},
};

struct Amounts {
    std::array<BigInteger, kBoxCount> prices;
    std::array<BigInteger, kBoxCount> rewards;
};

const Amounts& amounts() {
    // A function-local static is initialised exactly once, even with several threads, and lives
    // until the program ends, so the references handed out by basePrice and baseReward stay valid.
    static const Amounts parsed = [] {
        Amounts a;
        for (int i = 0; i < kBoxCount; ++i) {
            a.prices[i] = BigInteger(kBoxes[i].price);
            a.rewards[i] = BigInteger(kBoxes[i].reward);
        }
        return a;
    }();
    return parsed;
}

const BigInteger& zero() {
    static const BigInteger value;
    return value;
}

}  // namespace

const BigInteger& basePrice(int box) {
    if (!isEntryOf("the gold boxes", box, kBoxCount)) return zero();
    return amounts().prices[static_cast<std::size_t>(box)];
}

const BigInteger& baseReward(int box) {
    if (!isEntryOf("the gold boxes", box, kBoxCount)) return zero();
    return amounts().rewards[static_cast<std::size_t>(box)];
}

int cycleTime(int box) {
    if (!isEntryOf("the gold boxes", box, kBoxCount)) return 0;
    return kBoxes[box].seconds;
}

const BigInteger& priceFactor(int level) {
    // Built once. Numerator and denominator stay exact, so each factor is the true 100 × 1.12^k
    // rounded down once.
    static const std::vector<BigInteger> factors = [] {
        std::vector<BigInteger> out;
        out.reserve(kMaxLevel + 1);
        BigInteger n = 100;
        BigInteger d = 1;
        for (int k = 0; k <= kMaxLevel; ++k) {
            out.push_back(n / d);
            n *= 112;
            d *= 100;
        }
        return out;
    }();
    if (!isEntryOf("the gold-box price factors", level, kMaxLevel + 1)) return zero();
    return factors[static_cast<std::size_t>(level)];
}

}  // namespace goldbox
