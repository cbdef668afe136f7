// SPDX-License-Identifier: MIT
#include "app/GameScene.h"

#include "app/GameManagers.h"
#include "app/SceneLayout.h"
#include "app/SidePanel.h"
#include "app/StoreNoticeOverlay.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/Dog.h"
#include "battle/FoodManager.h"
#include "battle/Friend.h"
#include "core/Random.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "platform/Analytics.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveBackups.h"
#include "state/SoundManager.h"
#include "ui/Hud.h"
#include "ui/IncomeRate.h"
#include "ui/MenuFocus.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"
#include "world/DayManager.h"
#include "world/DripManager.h"

namespace {

constexpr const char* kTag = "scene";
// Above everything, the HUD included.
constexpr int kFadeCoverZ = 1000;

}  // namespace

eng::Scene* GameScene::createScene() {
    return createSceneHolding(create());
}

GameScene* GameScene::create() {
    return eng::createInitialised(&GameScene::init);
}

GameScene::GameScene() : SceneStage(kSkyColour), hud_(std::make_unique<Hud>()) {}

GameScene::~GameScene() {
    GameService::get().setListener(nullptr);
    // The managers outlive the scene when the app or a test made them: they let go of it here.
    if (GameManagers* game = GameManagers::current()) game->LeaveScene(this, daddy_);
}

Friend* GameScene::getFriend(int index) const {
    return index >= 0 && index < kFriendCount ? friends_[index] : nullptr;
}

bool GameScene::init() {
    if (!GameManagers::current()) ownGame_ = std::make_unique<GameManagers>();
    vuxutil::Random::seed();
    const eng::Size visible = usePlayArea();
    visibleWidth_ = visible.width;
    visibleHeight_ = visible.height;
    inactivitySeconds_ = 0.f;

    scheduleUpdate();
    schedule([this](float elapsed) { refreshTapTimerUI(elapsed); }, 1.f, "refreshTapTimerUI");
    schedule([this](float elapsed) { updateTickPerSec(elapsed); }, 1.f, "updateTickPerSec");
    // Game-service answers arrive on the main thread, between frames of the scene.
    schedule([](float) { GameService::get().deliverPending(); }, 0.f, "gameService");
    schedule([this](float) { showPendingCloudConflict(); }, 1.f, "cloudConflict");
    schedule([](float) { BackupSavedGame(); }, kBackupIntervalSeconds, "backupSavedGame");

    eng::EventDispatcher::instance().setAccelerometerEnabled(true);
    eng::EventDispatcher::instance().setAccelerometerInterval(1.f);
    swipes_.touchBegan();

    initManagers();
    addDaddy();
    addFriend();
    addDog();
    initUI();
    initHitUI();
    SidePanel::addTo(*this);
    focus_ = MenuFocus::addTo(*this, *hud_);
    initListener();
    refreshCoinUILabel();
    hud_->setIncome(coinsPerSecond());
    refreshCubeUILabel();
    refreshHitUI(_damagetype::hud_refresh);
    refreshFriendLevel();
    gameevent::dispatch(gameevent::kBuffAdd);
    startPlatformServices();
    SoundManager::getInstance()->PlayBGM();
    checkOfflineEarning();
    // Over everything, the offline popup included: a save that cannot be kept, or was mended.
    StoreNoticeOverlay::showIfNeeded(*this);
    return true;
}

void GameScene::initManagers() {
    struct Step {
        SceneManager* manager;
        const char* name;
    };
    // The array order is the initialisation order. The hero, the friends and the dog do not exist
    // yet, so getDaddy() and its like still return nullptr during each Init.
    const Step steps[] = {
        {TextManager::getInstance(), "text"},       {FoodManager::getInstance(), "food"},
        {DataManager::getInstance(), "data"},       {DayManager::getInstance(), "day"},
        {PresentManager::getInstance(), "present"}, {GoldBoxManager::getInstance(), "goldbox"},
        {RentalManager::getInstance(), "rental"},   {MenuManager::getInstance(), "menu"},
        {CubeShopManager::getInstance(), "shop"},   {CoinManager::getInstance(), "coin"},
        {SoundManager::getInstance(), "sound"},     {DripManager::getInstance(), "drip"},
    };
    for (const Step& step : steps) {
        step.manager->Init(this);
        eng::logDebug(kTag, step.name);
    }
}

void GameScene::addDaddy() {
    daddy_ = Daddy::create();
    if (!daddy_) {
        eng::logError(kTag, "the hero's image could not be loaded");
        return;
    }
    daddy_->setPosition(-100.f, 465.f - DayManager::getInstance()->GetHeightTuningValue());
    daddy_->setScene(this);
    addChild(daddy_);
    DataManager::getInstance()->SetHero(daddy_);
    DataManager::getInstance()->LoadBuffData();
}

void GameScene::addFriend() {
    for (int i = 0; i < kFriendCount; ++i) {
        // The array index is the friendtype value. A friend that cannot be made leaves a null
        // slot, so the others keep their index.
        friends_[i] = Friend::create(static_cast<friendtype>(i));
        if (!friends_[i]) continue;
        friends_[i]->setScene(this);
        addChild(friends_[i]);
    }
}

void GameScene::addDog() {
    dog_ = Dog::create(dogtype::field_dog, visibleWidth_ - 10.f);
    if (!dog_) return;
    addChild(dog_);
    // Day 26 is the first on which the dog is enabled at start; ShowDogOnTheGround can enable it
    // during play.
    if (DayManager::getInstance()->GetDayNumber() > 25) dog_->EnableThisDog();
}

void GameScene::startPlatformServices() {
    GameService::get().signIn();
    GameService::get().setListener(this);
    Analytics::get().setAdvertisingIdTracking(true);
    Analytics::get().logScreen("game play");
}

void GameScene::refreshFriendLevel() {
    for (int i = 0; i < kFriendCount; ++i)
        if (friends_[i]) friends_[i]->SetLevel(DataManager::getInstance()->GetFriendLevel(i));
}

void GameScene::OnFoodAdd() {
    hud_->showHitDisplay(true);
    refreshHitUI(_damagetype::hud_refresh);
}

void GameScene::ShowFadeIn() {
    auto* cover = eng::Sprite::create("onepixel.png");
    cover->setColor(eng::Color3B::black());
    cover->setAnchorPoint(eng::Vec2(0.f, 0.f));
    cover->setPosition(0.f, 0.f);
    const eng::Size pixel = cover->getContentSize();
    // Stretches the image from its lower left corner over the play area; the test avoids dividing
    // by zero.
    if (pixel.width > 0.f && pixel.height > 0.f)
        cover->setScale(visibleWidth_ / pixel.width, visibleHeight_ / pixel.height);
    addChild(cover, kFadeCoverZ);
    // Fades for half a second, waits another half, then the cover removes itself from the scene.
    cover->runAction(eng::Sequence::create(
        {eng::FadeOut::create(0.5f), eng::DelayTime::create(0.5f), eng::RemoveSelf::create()}));
}

void GameScene::OnFoodDie() {
    hud_->showHitDisplay(false);
    if (FoodManager::getInstance()->NoFoodLeft() && !DayManager::getInstance()->ReadyForNextDay())
        DayManager::getInstance()->AddDayLevel();
}

void GameScene::OnDataReload() {
    refreshCoinUILabel();
    hud_->setIncome(coinsPerSecond());
    refreshCubeUILabel();
    refreshHitUI(_damagetype::hud_refresh);
    refreshFriendLevel();
}

void GameScene::ShowDogOnTheGround() {
    if (dog_) dog_->EnableThisDog();
}

void GameScene::OnDayChange(float heroX) {
    if (daddy_) daddy_->setPositionX(heroX);
    if (dog_) dog_->OnDayChange();
}

eng::Vec2 GameScene::GetHeroPosition() const {
    return daddy_ ? daddy_->getPosition() : eng::Vec2();
}

void GameScene::ShowFieldCoin(eng::Vec2 position, const BigInteger& amount) {
    CoinManager::getInstance()->Show(coin_source::coin_food, position, amount);
}

void GameScene::update(float dt) {
    inactivitySeconds_ += dt;
    if (inactivitySeconds_ > kInactivitySeconds) {
        // Starting again from zero makes the next idle text wait another 180 s.
        inactivitySeconds_ = 0.f;
        DripManager::getInstance()->display(Drip::drip_idle);
    }
    hitTimers_.tick(dt);
    dashTimers_.tick(dt);

    // The field settles first (a beaten food goes, the next comes), then the hero and the
    // friends act on what is there.
    SceneManager* const managers[] = {
        MenuManager::getInstance(),    PresentManager::getInstance(), FoodManager::getInstance(),
        GoldBoxManager::getInstance(), RentalManager::getInstance(),  DayManager::getInstance(),
        SoundManager::getInstance(),   DripManager::getInstance(),
    };
    // The text, data, shop and coin managers are not ticked here; the coin manager gets its turn
    // once a second in updateTickPerSec.
    for (SceneManager* manager : managers) manager->Update(dt);
    if (daddy_) daddy_->Update(dt);
    for (Friend* helper : friends_)
        if (helper) helper->Update(dt);
    // The other way to the next day: the field is empty and the hero has gone past the right edge.
    // Unlike OnFoodDie this does not ask ReadyForNextDay.
    if (FoodManager::getInstance()->NoFoodLeft() && daddy_ &&
        daddy_->getPositionX() > visibleWidth_)
        DayManager::getInstance()->AddDayLevel();
}

void GameScene::refreshTapTimerUI(float) {
    const int rate = DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::auto_attack) +
                     static_cast<int>(hitTimers_.size());
    hud_->refreshTapRate(rate);
    if (rate > 0) {
        if (auto quest = tapRateQuest(rate)) DataManager::getInstance()->UnlockQuest(*quest);
    }
    if (DayManager::getInstance()->GetDayNumber() > 3) {
        if (dashTimers_.size() >= 12)
            DripManager::getInstance()->display(Drip::drip_dash_fast);
        else if (hitTimers_.size() >= 19)
            DripManager::getInstance()->display(Drip::drip_tap_fast);
    }
}

void GameScene::updateTickPerSec(float elapsed) {
    DataManager::getInstance()->SaveLastPlayTimeData();
    DataManager::getInstance()->CountPlayTime(elapsed);
    hud_->setIncome(coinsPerSecond());
    DataManager::getInstance()->SaveLastFoodHP();
    CoinManager::getInstance()->CheckCoinList(elapsed);
    DayManager::getInstance()->SaveSnowTime();
    // Menus whose rows have just become affordable get their "new" mark.
    for (_menu menu : {menu_daddy, menu_goldbox})
        if (MenuManager::getInstance()->AnyNewItems(menu)) getMenuButton(menu)->ShowNewText();
}
