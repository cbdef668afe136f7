// SPDX-License-Identifier: MIT
#pragma once
// What the simulated player buys: every purchase it could make now, each valued in coins per
// second gained per unit spent, the best bought first until nothing pays or nothing is affordable.

#include <functional>
#include <string>
#include <vector>

#include "core/BigInteger.h"

class SimShopper {
  public:
    /// One thing the player could buy now.
    struct Offer {
        std::string name;
        bool paidInCubes = false;
        /// Exact: near a balance, a double cannot tell one coin more from one less.
        BigInteger price = 0;
        /// Coins per second the purchase adds, as the bot plays.
        double gain = 0.0;
        std::function<void()> buy;
    };

    /// `tapsPerSecond` is how fast the player hits while playing (0 when it never taps).
    explicit SimShopper(double tapsPerSecond) : tapsPerSecond_(tapsPerSecond) {}

    void setTapsPerSecond(double taps) { tapsPerSecond_ = taps; }
    /// Buys the best affordable offers (coins and cubes ranked together), a few per call.
    void spend();
    /// Every offer affordable now, best first.
    const std::vector<Offer>& affordableOffers() const;

    /// Whether a rebirth would pay now: it is open from day 101, the new life's bonus is a
    /// quarter or more above the old one's (+300 % a life: 4x, 1.75x, 1.43x, 1.3x, then less)
    /// and this life has passed the day the last one was reborn on, so that every life reaches
    /// further than the one before and the next one has a shorter way back.
    bool rebirthPays();
    /// Taps the rebirth row when a rebirth pays and no popup is in the way (the popups it opens
    /// are answered by the bot); whether it tapped.
    bool rebirth();
    /// Rents the first item on offer when no rental buff runs: rentals cost nothing.
    void rentWhenFree() const;

  private:
    void addHeroOffers(std::vector<Offer>& offers) const;
    void addGoldBoxOffers(std::vector<Offer>& offers) const;
    void addFriendOffers(std::vector<Offer>& offers) const;
    void addCubeShopOffers(std::vector<Offer>& offers) const;
    /// Coins per second one hit point of damage a second earns on the current food.
    double coinsPerDamage() const;

    double tapsPerSecond_;
    mutable std::vector<Offer> offers_;
    /// The day the last life was reborn on, learnt from the rebirth level once it rose.
    int lastRebirthDay_ = 0;
    int livesSeen_ = 1;
    int tappedOnDay_ = 0;
};
