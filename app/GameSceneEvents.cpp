// SPDX-License-Identifier: MIT
// The game scene's listeners: the balance, buff, damage and level events, the rebirth and the
// offline payout the popups ask for, and the game service's answers.
#include "app/GameDataRoute.h"
#include "app/GameFlow.h"
#include "app/GameScene.h"
#include "battle/BattleTypes.h"
#include "battle/Daddy.h"
#include "battle/Friend.h"
#include "core/BigInteger.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "state/DamageEventData.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/PercentBonus.h"
#include "state/SoundManager.h"
#include "ui/Hud.h"
#include "ui/MenuManager.h"

namespace {
// Shared by all the scene's listeners below, so priority does not order them among themselves.
constexpr int kListenerPriority = 1;

// An open menu follows the balance, at most once every 2 s.
void refreshShops() {
    MenuManager::getInstance()->RefreshPurchaseItems(menu_none, -1);
}
}  // namespace

void GameScene::initListener() {
    eng::EventDispatcher& events = eng::EventDispatcher::instance();

    auto* touches = eng::TouchListener::create();
    touches->onTouchesBegan = [this](const std::vector<eng::Touch*>& t) { onTouchesBegan(t); };
    touches->onTouchesMoved = [this](const std::vector<eng::Touch*>& t) { onTouchesMoved(t); };
    touches->onTouchesEnded = [this](const std::vector<eng::Touch*>& t) { onTouchesEnded(t); };
    events.addListener(touches, kListenerPriority, this);

    using namespace gameevent;
    listen<BigInteger>(
        kCoinGain, [this](BigInteger& a) { onCoinGain(a); }, kListenerPriority, this);
    listen<BigInteger>(
        kCoinUse, [this](BigInteger&) { onCoinUse(); }, kListenerPriority, this);
    listen<BigInteger>(
        kCubeGain, [this](BigInteger& a) { onCubeGain(a); }, kListenerPriority, this);
    listen<BigInteger>(
        kCubeUse, [this](BigInteger&) { onCubeUse(); }, kListenerPriority, this);
    listen<DamageEventData>(
        kDamage, [this](DamageEventData& d) { onDamage(d); }, kListenerPriority, this);
    listen(
        kAppActive,
        [this] {
            checkOfflineEarning();
            GameService::get().checkForNewerSave();
        },
        kListenerPriority, this);
    listen(
        kBuffAdd, [this] { onBuffChangeEvent(); }, kListenerPriority, this);
    listen(
        kBuffRemove, [this] { onBuffChangeEvent(); }, kListenerPriority, this);
    listen(
        kDaddyLevelUp,
        [this] {
            if (daddy_) daddy_->ShowLevelUpEffect();
        },
        kListenerPriority, this);
    listen<int>(
        kFriendLevelUp,
        [this](int& index) {
            if (Friend* helper = getFriend(index))
                helper->SetLevel(DataManager::getInstance()->GetFriendLevel(index));
        },
        kListenerPriority, this);
    listen(
        kRebirth, [] { Rebirth(); }, kListenerPriority, this);
    listen<OfflinePayout>(
        kOfflinePayout,
        [](OfflinePayout& p) { PayOfflineEarning(p.amount, p.seconds, p.position); },
        kListenerPriority, this);

    auto* accelerometer = eng::AccelerationListener::create();
    accelerometer->onAcceleration = [this](const eng::Acceleration& a) { onAcceleration(a); };
    events.addListener(accelerometer, kListenerPriority, this);

    auto* keys = eng::KeyListener::create();
    keys->onKeyReleased = [this](eng::KeyCode key) { onKeyReleased(key); };
    events.addListener(keys, kListenerPriority, this);
}

void GameScene::onCoinGain(BigInteger& amount) {
    const int bonus = DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::coin_percent);
    // The bonus is written back into the payload: the dispatcher's caller sees what was credited.
    amount = withPercentBonus(amount, bonus);
    // The stored balance changes before the shops and the label are refreshed, because those calls
    // are not given the amount. A payload object dispatched a second time would have the bonus
    // applied again on top.
    DataManager::getInstance()->AddCoin(amount);
    refreshShops();
    refreshCoinUILabel();
}

// The wallet was paid already (DataManager::Pay): the scene only shows the new balance.
void GameScene::onCoinUse() {
    refreshShops();
    refreshCoinUILabel();
}

void GameScene::onCubeGain(const BigInteger& amount) {
    DataManager::getInstance()->AddCube(amount);
    refreshShops();
    refreshCubeUILabel();
    hud_->showCubeGain(amount);
    SoundManager::getInstance()->PlayPresentBoxOpen();
}

void GameScene::onCubeUse() {
    refreshShops();
    refreshCubeUILabel();
}

void GameScene::onDamage(const DamageEventData& hit) {
    const _damagetype kind = hit.type;
    refreshHitUI(kind);
    if (kind == _damagetype::dash) {
        dashTimers_.push();
        DataManager::getInstance()->CountTap();
    } else if (!hit.isAuto && kind != _damagetype::friend_arrow &&
               kind != _damagetype::friend_air && kind != _damagetype::friend_early) {
        hitTimers_.push();
        DataManager::getInstance()->CountTap();
    }
}

void GameScene::onGameData(const std::string& action, const std::string& slot,
                           const std::string& data, const std::string& error) {
    const GameDataRoute route = routeGameData(action, slot, error);
    if (route == GameDataRoute::ignore) return;
    if (route == GameDataRoute::notice) {
        eng::logWarn("scene", "cloud: ", error);
        ShowNoticeMessage(TextManager::getInstance()->GetString("menu", "alert", "Cloud Failed"));
        return;
    }
    if (route == GameDataRoute::cloud_conflict) {
        eng::logInfo("scene", "cloud: another device saved since; asking which save to keep");
        pendingCloudConflict_ = data;
        showPendingCloudConflict();
        return;
    }
    eng::logInfo("scene", "cloud ", slot, " received (", data.size(), " bytes)");
    if (route == GameDataRoute::cloud_document)
        OnCloudLoadDone(data);
    else
        DataManager::getInstance()->OnSaveTimeLoadDone(data);
}
