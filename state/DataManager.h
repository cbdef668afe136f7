// SPDX-License-Identifier: MIT
#pragma once
// The single holder of the player's progress: the wallet, the levels and their tables, the food
// table, the buff effects, and all saving to the settings store under the "vux_" keys.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/BigInteger.h"
#include "core/SceneManager.h"
#include "state/BuffTypes.h"
#include "state/BuyAmount.h"
#include "state/FoodData.h"
#include "state/GameStats.h"
#include "state/HeroBuffs.h"
#include "state/PayType.h"
#include "state/QuestType.h"
#include "state/UpgradeTypes.h"

class DataManager : public CurrentManager<DataManager> {
  public:
    /// Resets the wallet and levels, reads the food table, builds the level tables, empties the
    /// quest counts and loads the saved game.
    void Init(SceneStage* scene) override;
    /// Everything from the store; damaged values are mended with a log line naming the key.
    void LoadAllData();
    /// Every group to the store, each flushed.
    void SaveAllData() const;

    // --- Wallet: each change is saved at once -------------------------------------------------
    void AddCoin(const BigInteger& amount);
    /// False, changing nothing, when the amount is more than the balance.
    [[nodiscard]] bool UseCoin(const BigInteger& amount);
    void AddCube(const BigInteger& amount);
    [[nodiscard]] bool UseCube(const BigInteger& amount);
    /// The one way a purchase pays: `price` taken in `currency` (coins or cubes; the other kinds
    /// cost nothing here), then "CoinUseEvent" or "CubeUseEvent" with what was paid. False,
    /// changing nothing and telling no one, when the balance is short: the seller then hands out
    /// nothing.
    [[nodiscard]] bool Pay(paytype currency, const BigInteger& price);
    const BigInteger& GetCoin() const { return coins_; }
    const BigInteger& GetCube() const { return cubes_; }
    /// The coin balance in the short display form ("1.234A").
    std::string GetCurrentCoinInFormatString() const;
    /// The cube balance as plain decimal text.
    std::string GetCurrentCubeInString() const { return cubes_.toString(); }

    // --- Levels and upgrade tables -------------------------------------------------------------
    /// Builds the 500-level damage and price tables and sets every hero level to 1.
    void initDaddyData();
    int GetDaddyLevel(daddy_button_type row) const;
    /// 0 (not hired) to 5; 0 for an index outside the five friends.
    int GetFriendLevel(int friendIndex) const;

    BigInteger getDaddyValueByLevel(daddy_button_type row, int level) const;
    /// Entry `level` of the damage table; 0 outside 1..500.
    BigInteger getDaddyDmgByLevel(int level) const;
    BigInteger GetCurrentDaddyValue(daddy_button_type row) const;
    BigInteger GetNextDaddyValue(daddy_button_type row) const;
    /// The price paid at `level` to reach the next one (in the row's currency).
    BigInteger GetDaddyLevelUpPrice(daddy_button_type row, int level) const;
    /// Coins for basic damage and critical chance, cubes for the three percent rows, none for
    /// rebirth.
    paytype GetDaddyPayType(daddy_button_type row) const;
    bool IsDaddyLevelMax(daddy_button_type row) const;
    /// Cubes paid at `level` to reach the next one; 0 from level 5 on.
    BigInteger GetFriendLevelupPrice(friendtype who, int level) const;

    /// One level up when paid for and not at the maximum: pays, saves the level with the
    /// payment, logs the analytics and tells the scene ("DaddyLevelUpEvent").
    void DaddyLevelUp(daddy_button_type row);
    /// Hires or levels up a friend when the cubes pay for it and the friend is below 5.
    void FriendLevelUp(friendtype who);
    /// Where `amount` would take the row and what it would cost, against the row's currency.
    PurchasePlan PlanDaddyLevels(daddy_button_type row, BuyAmount amount) const;
    PurchasePlan PlanFriendLevels(friendtype who, BuyAmount amount) const;
    /// Buys the levels of the plan: x1 as DaddyLevelUp, more in one payment of the exact sum,
    /// the levels given only once it went through. True when levels were bought.
    bool BuyDaddyLevels(daddy_button_type row, BuyAmount amount);
    bool BuyFriendLevels(friendtype who, BuyAmount amount);

    // --- Food table ----------------------------------------------------------------------------
    /// Reads the Food table; a missing file leaves it empty.
    void readFoodCSV();
    BigInteger GetFoodHP(int day, int dayLevel) const;
    BigInteger GetFoodReward(int day, int dayLevel) const;
    std::size_t GetFoodTableSize() const { return foodTable_.size(); }

    // --- Buffs ---------------------------------------------------------------------------------
    /// The hero whose buffs count, handed in by the scene that holds him; nullptr when none.
    void SetHero(HeroBuffs* hero) { hero_ = hero; }
    HeroBuffs* GetHero() const { return hero_; }
    /// Forwarded to the hero: 11 when `slot` is out of range (or there is no hero).
    int GetBuffType(int slot) const;
    /// 0 when `slot` is out of range.
    float GetBuffRemainTime(int slot) const;
    /// The first buff of that type; 0 when none.
    float GetBuffRemainTime(bufftype type) const;
    /// One buff's contribution to one effect.
    int GetBuffEffectValue(const buffdata& buff, buffeffect effect) const;
    /// The sum of one effect over the hero's active buffs.
    int GetTotalBuffEffectValue(buffeffect effect) const;
    /// The popup line for one effect of a buff ("first" picks the frame); empty for effect 0.
    std::string GetBuffDescription(int effect, int value, bool first) const;
    void SaveBuffData(const std::vector<buffdata>& buffs) const;
    /// Reads the saved buffs onto the hero, dropping damaged records.
    void LoadBuffData() const;

    // --- Savers: each writes its keys, then flushes --------------------------------------------
    void SaveCoinData() const;
    void SaveCubeData() const;
    void SaveDaddyLevelsData() const;
    void SaveFriendLevelsData() const;
    /// The day, the stage and the DooDoong count, as the day manager holds them.
    void SaveDayData() const;
    /// Each gold box's level and time left, as the gold-box manager holds them.
    void SaveGoldBoxData() const;
    void SaveLastPlayTimeData() const;
    void SaveLastCloudSaveTime() const;
    /// The hit points of the food on screen; nothing while there is none.
    void SaveLastFoodHP() const;

    /// Seconds since the last tick was saved, at most 40 hours; negative if the clock went back.
    /// A saved time that no clock shows (not a number, below 0, past 9999) is never played.
    int GetOfflineEarningTime() const;
    /// Whole seconds since the last tick was saved, uncapped; negative if the clock went back.
    double GetSecondsAway() const;

    // --- Rebirth --------------------------------------------------------------------------------
    /// The wallet's share of a rebirth: no coins, and the two coin rows back at level 1 (saved by
    /// the rebirth, with the rest, in one flush).
    void ResetCoinSide();

    // --- Cloud save document ------------------------------------------------------------------
    /// Stamps the cloud save time and sends the save-time and all-data documents to the game
    /// service.
    void CloudSave();
    /// Sends {"vux_CloudSaveTimeData": time} as the "savetime" slot.
    void CloudSaveLastSaveTime() const;
    /// Every saved key as one compact JSON object.
    std::string getAllDataInJsonFormat() const;
    /// Asks the game service for the "gamedata" slot; the answer comes to the scene, which restores
    /// it.
    void CloudLoad();
    /// Asks the game service for the "savetime" slot; the answer comes to OnSaveTimeLoadDone.
    void CloudLoadLastSaveTime() const;
    /// Takes the cloud copy's save time, and nothing else, from a save-time document.
    void OnSaveTimeLoadDone(std::string_view text);
    /// Restores the game's own keys from a save document, each only from its own JSON kind
    /// (anything else is skipped with a log line), after keeping a backup of the local save.
    /// False, changing nothing, when the text is not a JSON object or no backup could be made.
    bool parseJson(std::string_view text);

    // --- Statistics: each count is saved as it changes ------------------------------------------
    const GameStats& GetStats() const { return stats_; }
    /// A tap or swipe of the player's that struck the food.
    void CountTap();
    /// Seconds of play, from the scene's one-second timer; every 10 s of them the figures that
    /// changed are written.
    void CountPlayTime(float seconds);
    static constexpr float kStatSaveSeconds = 10.f;
    /// Coins the offline popup paid out.
    void CountOfflineCoins(const BigInteger& amount);
    void CountPresent();
    void CountBoss();
    /// Every figure to the store.
    void SaveStatsData() const;
    /// The figures that changed since they were last written (the one-second saver).
    void SaveChangedStatsData() const;

    // --- Achievements --------------------------------------------------------------------------
    /// Sends an achievement to the game service, at most twice per run.
    void UnlockQuest(questtype quest);

  private:
    void loadBalances();
    void loadLevels();
    void loadGoldBoxes() const;
    /// The statistics and the chosen notation; a store that never counted starts counting now.
    void loadStats();

    BigInteger coins_;
    BigInteger cubes_;
    std::array<int, kDaddyRowCount> daddyLevels_{1, 1, 1, 1, 1, 1};
    std::array<int, kFriendCount> friendLevels_{};
    std::vector<BigInteger> damageTable_;
    std::vector<BigInteger> damagePriceTable_;
    std::unordered_map<int, int> questUnlockCounts_;
    std::unordered_map<int, fooddata> foodTable_;
    // The savers count the best day as they write the day: counting changes no play.
    mutable GameStats stats_;
    /// What the store holds of them, and the play since they were last written.
    mutable GameStats savedStats_;
    float unsavedPlaySeconds_ = 0.f;
    HeroBuffs* hero_ = nullptr;
};
