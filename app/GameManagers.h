// SPDX-License-Identifier: MIT
#pragma once
// The managers of one game, made together and ended together: while it lives each manager's
// getInstance() returns its own, and when it ends they stop and go, so nothing is left over for
// the next game. The app keeps one for its whole run; each test makes its own, for a fresh game;
// a scene started with none makes one for itself.

#include <array>

#include "battle/HourWatch.h"
#include "core/CurrentInstance.h"
#include "engine/base/Object.h"

class CoinManager;
class CubeShopManager;
class DataManager;
class DayManager;
class DripManager;
class FoodManager;
class GoldBoxManager;
class MenuManager;
class PresentManager;
class HeroBuffs;
class SceneManager;
class SceneStage;
class RentalManager;
class SoundManager;
class TextManager;

class GameManagers : public CurrentInstance<GameManagers> {
  public:
    GameManagers();
    ~GameManagers();
    GameManagers(const GameManagers&) = delete;
    GameManagers& operator=(const GameManagers&) = delete;

    /// Every manager forgets `scene` (it is going), and the data manager its hero.
    void LeaveScene(const SceneStage* scene, const HeroBuffs* hero);

  private:
    static constexpr std::size_t kCount = 12;
    /// Every manager, in the order they are made.
    std::array<SceneManager*, kCount> all() const;

    eng::Ref<TextManager> text_;
    eng::Ref<FoodManager> food_;
    eng::Ref<DataManager> data_;
    eng::Ref<DayManager> day_;
    eng::Ref<PresentManager> present_;
    eng::Ref<GoldBoxManager> goldBox_;
    eng::Ref<RentalManager> rental_;
    eng::Ref<MenuManager> menu_;
    eng::Ref<CubeShopManager> shop_;
    eng::Ref<CoinManager> coin_;
    eng::Ref<SoundManager> sound_;
    eng::Ref<DripManager> drip_;
    HourWatch hourWatch_;
};
