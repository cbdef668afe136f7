#pragma once
// The thirty-one gold boxes that fill on timers and pay coins: the idle income.
#include "core/BigInteger.h"

#include "app/SceneManager.h"

class GoldBoxManager : public SceneManager {
  public:
    static GoldBoxManager* getInstance() { return sceneManagerInstance<GoldBoxManager>(); }

    /// Coins per second of every bought box together (the base of many rewards).
    BigInteger GetCoinGainPerSecond() const { return income_; }

  private:
    BigInteger income_;
};
