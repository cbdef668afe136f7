#pragma once
// The single holder of the player's progress: the wallet, the levels, the buff effects, and all
// saving to the settings store under the "vux_" keys.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/SceneManager.h"
#include "core/BigInteger.h"
#include "rewards/QuestType.h"
#include "state/BuffTypes.h"
#include "state/UpgradeTypes.h"

class DataManager : public SceneManager {
  public:
    static DataManager* getInstance() { return sceneManagerInstance<DataManager>(); }

    /// Resets the wallet and levels, empties the quest counts and loads the saved game.
    void Init(GameScene* scene) override;
    void LoadAllData();

    // --- Wallet: each change is saved at once -------------------------------------------------
    void AddCoin(const BigInteger& amount);
    /// False, changing nothing, when the amount is more than the balance.
    bool UseCoin(const BigInteger& amount);
    void AddCube(const BigInteger& amount);
    bool UseCube(const BigInteger& amount);
    const BigInteger& GetCoin() const { return coins_; }
    const BigInteger& GetCube() const { return cubes_; }

    // --- Levels --------------------------------------------------------------------------------
    int GetDaddyLevel(daddy_button_type row) const { return daddyLevels_[static_cast<int>(row)]; }
    /// 0 (not hired) to 5; 0 for an index outside the five friends.
    int GetFriendLevel(int friendIndex) const;

    // --- Savers: each writes its keys, then flushes --------------------------------------------
    void SaveCoinData() const;
    void SaveCubeData() const;
    void SaveDaddyLevelsData() const;
    void SaveFriendLevelsData() const;
    void SaveLastPlayTimeData() const;
    /// The hit points of the food on screen; nothing while there is none.
    void SaveLastFoodHP() const;
    void SaveBuffData(const std::vector<buffdata>& buffs) const;
    /// Reads the saved buffs onto the scene's hero.
    void LoadBuffData() const;

    /// Seconds since the last tick was saved, at most 40 hours; negative if the clock went back.
    int GetOfflineEarningTime() const;

    // --- Buff effects --------------------------------------------------------------------------
    /// One buff's contribution to one effect.
    int GetBuffEffectValue(const buffdata& buff, buffeffect effect) const;
    /// The sum of one effect over the hero's active buffs.
    int GetTotalBuffEffectValue(buffeffect effect) const;

    // --- Achievements --------------------------------------------------------------------------
    /// Sends an achievement to the game service, at most twice per run.
    void UnlockQuest(questtype quest);

  private:
    BigInteger coins_;
    BigInteger cubes_;
    std::array<int, kDaddyRowCount> daddyLevels_{1, 1, 1, 1, 1, 1};
    std::array<int, kFriendCount> friendLevels_{};
    std::unordered_map<int, int> questUnlockCounts_;
};
