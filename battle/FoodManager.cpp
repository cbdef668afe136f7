// SPDX-License-Identifier: MIT
#include "battle/FoodManager.h"

#include <algorithm>

#include "battle/CoinManager.h"
#include "battle/Food.h"
#include "core/MathUtil.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/SplitAmount.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FramesSeen.h"
#include "engine/render/Screen.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SoundManager.h"
#include "world/DayManager.h"

namespace {

constexpr const char* kTag = "food";
// Places and distances on the field, in design units.
constexpr float kRestY = 350.f;
constexpr float kBossStartY = 968.f;
constexpr float kBossRestY = 354.f;
constexpr float kDropHeight = 1000.f;
constexpr float kBloodRaise = 50.f;
constexpr float kCoinLift = 40.f;
constexpr float kCoinShiftX = 50.f;
constexpr int kBossStage = 10;
constexpr int kCubesFromDay = 6;
constexpr eng::Color3B kArrowGreen{102, 153, 51};

}  // namespace

void FoodManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    const eng::Size visible = eng::Screen::instance().visibleSize();
    visibleWidth_ = visible.width;
    visibleHeight_ = visible.height;
    for (auto& food : foods_) food->removeFromParent();
    foods_.clear();
    currentFood_ = nullptr;
    timeSinceDeath_ = 0.f;
    blood_.fill(scene);
}

void FoodManager::AddFood() {
    DayManager& days = *DayManager::getInstance();
    const int day = days.GetDayNumber();
    const int stage = days.GetDayLevel();
    const bool isBoss = stage == kBossStage;
    DataManager& data = *DataManager::getInstance();
    Food* food =
        Food::create(isBoss, day, data.GetFoodHP(day, stage), data.GetFoodReward(day, stage));
    if (!food) {
        // Without a picture the stage has no food: the hero runs on and the next stage comes.
        eng::logError(kTag, "no food for day ", day, " stage ", stage);
        return;
    }
    const float tuning = days.GetHeightTuningValue();
    const eng::Vec2 rest(visibleWidth_ * 0.5f, kRestY - tuning);
    food->setPosition(rest);
    // With the anchor at the bottom edge, the resting y is where the feet stand, whatever the
    // scale.
    food->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    if (scene_) scene_->addChild(food, kFoodZ);
    foods_.emplace_back(food);
    animateEntry(food, rest, isBoss);
    // Set before the scene is told, so GetCurrentFood already returns the new food inside
    // OnFoodAdd.
    currentFood_ = food;
    if (scene_) scene_->OnFoodAdd();
    eng::logDebug(kTag, "😜Add Food : Day ", day, " (", stage, "/10)");
}

void FoodManager::animateEntry(Food* food, eng::Vec2 rest, bool isBoss) {
    using namespace eng;
    if (isBoss) {
        // The boss comes down slowly from above the field, growing as it fades in.
        const float tuning = DayManager::getInstance()->GetHeightTuningValue();
        food->setOpacity(0);
        food->setPosition(rest.x, kBossStartY - tuning);
        food->runAction(FadeIn::create(1.6f));
        // The three boss actions run side by side: the fade ends after 1.6 s and the growth after
        // 1.2 s, while the descent takes 6 s. The growth multiplies the scale from ScaleFor, so 17
        // ends at 20.4.
        food->runAction(
            EaseInOut::create(MoveTo::create(6.0f, Vec2(rest.x, kBossRestY - tuning)), 5.0f));
        food->runAction(ScaleBy::create(1.2f, 1.2f));
        return;
    }
    // Anything else drops from the sky and bounces twice.
    food->setPosition(rest + Vec2(0.f, kDropHeight));
    const float bounceHeight = vuxrandfloat(110.f, 125.f);
    Action* bounce = JumpBy::create(vuxrandfloat(0.4f, 0.5f), Vec2(), bounceHeight, 1);
    const float settleHeight = vuxrandfloat(18.f, 22.f);
    Action* settle = JumpBy::create(vuxrandfloat(0.22f, 0.26f), Vec2(), settleHeight, 1);
    // The ease makes the fall start slowly and speed up: halfway through the 0.9 s only an eighth
    // of the way, 125 of 1000, is covered. Both hops have no displacement, so the food ends
    // exactly at rest.
    food->runAction(
        Sequence::create({EaseIn::create(MoveTo::create(0.9f, rest), 3.0f), bounce, settle}));
}

void FoodManager::Update(float dt) {
    timeSinceDeath_ += dt;
    std::vector<eng::Ref<Food>> dead;
    for (const auto& food : foods_) {
        food->Update(dt);
        if (!food->IsDead()) continue;
        showDeadEffect(food->getPosition());
        dead.push_back(food);
    }
    if (dead.empty()) return;

    const DayManager& days = *DayManager::getInstance();
    for (const auto& food : dead) {
        BigInteger reward = food->GetReward();
        showCoinGain(food->getPosition() - eng::Vec2(kCoinShiftX, 0.f), reward);
        if (food.get() == currentFood_) currentFood_ = nullptr;
        removeFood(food.get());
        if (days.GetDayLevel() == kBossStage) DataManager::getInstance()->CountBoss();
        if (days.GetDayLevel() == kBossStage && days.GetDayNumber() >= kCubesFromDay) {
            BigInteger cubes(vuxutil::Random::getBool(50) ? 1 : 2);
            gameevent::dispatch(gameevent::kCubeGain, cubes);
        }
    }
    SoundManager::getInstance()->PlayDead();
    if (scene_) scene_->OnFoodDie();
    timeSinceDeath_ = 0.f;
}

// The caller must hold its own reference, as Update does, if it uses the food afterwards: erasing
// the entry may release the last one.
void FoodManager::removeFood(Food* food) {
    food->removeFromParent();
    std::erase_if(foods_, [food](const eng::Ref<Food>& f) { return f.get() == food; });
}

// The foods go without death effects, coins or a notice to the scene. The timer restarts too, so a
// kill within the next 2.5 s pays a single coin.
void FoodManager::OnDataReload() {
    timeSinceDeath_ = 0.f;
    if (currentFood_) currentFood_->setVisible(false);
    currentFood_ = nullptr;
    for (auto& food : foods_) food->removeFromParent();
    foods_.clear();
}

// A food at 0 hit points still counts until the next Update removes it.
Food* FoodManager::GetNearestFood(eng::Vec2 point) const {
    Food* nearest = nullptr;
    float best = 987654321.f;
    for (const auto& food : foods_) {
        const float distance = food->getPosition().distance(point);
        if (distance < best) {
            best = distance;
            nearest = food.get();
        }
    }
    return nearest;
}

bool FoodManager::IsDamagePresentPossible() const {
    // The third is a whole number: with a maximum of 100 the limit is 33, so 34 passes and 33 does
    // not.
    return currentFood_ && currentFood_->GetHp() > currentFood_->GetMaxHp() / 3;
}

void FoodManager::LoadFoodHp(const BigInteger& hp) {
    if (currentFood_) currentFood_->LoadLastHp(hp);
}

std::optional<BigInteger> FoodManager::GetCurrentFoodHp() const {
    if (!currentFood_) return std::nullopt;
    return currentFood_->GetHp();
}

float FoodManager::sideAwayFromHero(eng::Vec2 point) const {
    return scene_ && point.x < scene_->GetHeroPosition().x ? -1.f : 1.f;
}

void FoodManager::ShowDamageEffect(eng::Vec2 point, _damagetype type) {
    if (!eng::framesSeen()) return;
    const eng::Vec2 raised = point + eng::Vec2(0.f, kBloodRaise);
    blood_.splashHit(raised, sideAwayFromHero(raised), type == _damagetype::dash);
}

void FoodManager::showDeadEffect(eng::Vec2 point) {
    if (!eng::framesSeen()) return;
    const eng::Vec2 raised = point + eng::Vec2(0.f, kBloodRaise);
    blood_.splashDeath(raised, sideAwayFromHero(raised));
}

void FoodManager::ShowArrowEffect(eng::Vec2 from, eng::Vec2 to) {
    using namespace eng;
    if (!eng::framesSeen()) return;
    const float distance = from.distance(to);
    const float radians =
        (90.f - vuxutil::Math::getAngle(from, to)) * vuxutil::Math::kDegreesToRadians;
    const Vec2 direction(std::cos(radians), std::sin(radians));
    const int length = static_cast<int>(distance);
    for (int i = 0; i < length; i += static_cast<int>(kArrowDotSpacing)) {
        Sprite* dot = Sprite::create("onepixel.png");
        dot->setPosition(from + direction * static_cast<float>(i));
        dot->setScale(28.f);
        dot->setOpacity(200);
        dot->setColor(kArrowGreen);
        if (scene_) scene_->addChild(dot, kArrowDotZ);
        const float seconds = 0.9f + 0.0025f * static_cast<float>(i);
        const Vec2 drift(vuxfxfloat(-20.f, 20.f), vuxfxfloat(-20.f, 20.f));
        dot->runAction(FadeOut::create(seconds));
        dot->runAction(Sequence::create(
            {EaseIn::create(MoveBy::create(seconds, drift), 2.0f), RemoveSelf::create()}));
    }
}

int FoodManager::CoinCountFor(const BigInteger& reward, float timeSinceDeath) {
    // Both conditions must hold for a split. As the reward is then at least 15 and the count at
    // most 5, no coin is worth less than 3.
    if (reward < kSplitRewardFrom || timeSinceDeath < kQuickKillSeconds) return 1;
    return vuxutil::Random::getInt(2, 5);
}

void FoodManager::showCoinGain(eng::Vec2 point, BigInteger& reward) {
    eng::logDebug(kTag, "😜coin create delta = ", timeSinceDeath_);
    const int count = CoinCountFor(reward, timeSinceDeath_);
    const eng::Vec2 from(point.x + kCoinShiftX, point.y + kCoinLift);
    for (const BigInteger& amount : splitAmount(reward, count))
        CoinManager::getInstance()->Show(coin_source::coin_food, from, amount);
    reward = 0;
}
