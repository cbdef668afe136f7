#pragma once
// The coins: a pool reused for every reward, their flight to the counter and touch collection.
#include "battle/CoinSource.h"
#include "core/BigInteger.h"
#include "engine/base/Types.h"

#include "app/SceneManager.h"

class CoinManager : public SceneManager {
  public:
    static CoinManager* getInstance() { return sceneManagerInstance<CoinManager>(); }

    /// Shows `amount` as coins at `position` (design units).
    void Show(coin_source source, eng::Vec2 position, const BigInteger& amount) {}
    /// Once a second: keeps the pool to its size (elapsed seconds of the timer).
    void CheckCoinList(float elapsed) {}
};
