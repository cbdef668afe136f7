// SPDX-License-Identifier: MIT
#pragma once
// The simulated player's hands: taps at the food, swipes toward it, picks up coins and spends,
// all through the touch dispatch and the operations the menu rows use, never the store.

#include <vector>

#include "engine/base/Types.h"

class Coin;
class GameScene;
class SimShopper;

class SimBot {
  public:
    static constexpr double kTapsPerSecond = 6.0;
    static constexpr double kSwipeEvery = 15.0;
    static constexpr double kCollectEvery = 0.5;
    static constexpr double kSpendEvery = 2.0;
    /// Active play without a stage cleared before a rebirth is worth its fresh start.
    static constexpr double kRebirthAfterStall = 60.0;
    /// A life whose rebirth pays is reborn this far into a visit: it first plays out what the
    /// coins of the absence buy, and the new life has two thirds of a long visit to climb back.
    static constexpr double kRebirthEarlyInVisit = 300.0;
    /// A stalled life is reborn only with this much of the visit left to climb back in.
    static constexpr double kRebirthTimeToClimb = 300.0;

    explicit SimBot(SimShopper& shopper) : shopper_(shopper) {}

    /// A new visit to `scene` of `seconds`: active visits tap and swipe, the others only collect
    /// and spend.
    void beginVisit(GameScene* scene, bool active, double seconds);
    /// The input of the frame about to run; `dt` is the frame's length.
    void act(double dt);
    /// Taps made since the last call.
    long takeTaps();

  private:
    void tapFood();
    void swipe();
    void collectCoins();
    /// Answers the popup on screen as a player out to progress does: yes to the offline payout
    /// and to rebirth, no to leaving, reviews and the cloud.
    void answerPopups();
    /// Starts a rebirth when one pays: early in a visit, or once this life has stalled with
    /// time left in the visit to climb back.
    void rebirthWhenStalled(double dt);

    SimShopper& shopper_;
    GameScene* scene_ = nullptr;
    /// The coins to pick up this time, kept so that listing them makes nothing new.
    std::vector<Coin*> coins_;
    bool active_ = false;
    double tapClock_ = 0.0;
    double swipeClock_ = 0.0;
    double collectClock_ = 0.0;
    double spendClock_ = 0.0;
    long taps_ = 0;
    /// Active seconds since a stage was last cleared, and the stage that was.
    double stalledFor_ = 0.0;
    double visitClock_ = 0.0;
    double visitLength_ = 0.0;
    bool triedEarlyRebirth_ = false;
    int lastStage_ = 0;
    bool tapDown_ = false;
    int swipeFrames_ = 0;
    eng::Vec2 swipeAt_;
};
