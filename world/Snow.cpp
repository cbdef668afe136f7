// SPDX-License-Identifier: MIT
// Snow on days 51 to 100: 30 s of it in every 5 minutes of play. The snowfall is the hero's snow
// buff; while it lasts the daytime scenery turns grey and blue and flakes fall from the clouds and
// from the top of the screen.
#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/actions/Actions.h"
#include "engine/render/FramesSeen.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/HeroBuffs.h"
#include "state/SaveKeys.h"
#include "world/DayManager.h"

namespace {

// Seconds the scenery takes to turn to the snow's colours, or back.
constexpr float kFirstSnowTint = 7.f;
constexpr float kRestoredSnowTint = 0.5f;
constexpr float kSnowEndTint = 5.f;
// Each cloud sheds a flake in a frame unless this chance (percent) comes up.
constexpr float kNoFlakeChance = 92.f;
constexpr int kFlakeZ = 30;
constexpr int kFlakeBehindHillsZ = 9;
constexpr int kFlakeBeforeCloudsZ = 41;
constexpr int kMenuFlakeZ = 250;
constexpr eng::Color3B kGreen{0, 255, 0};
constexpr eng::Color3B kYellow{255, 255, 0};

std::uint8_t flakeChannel() {
    return static_cast<std::uint8_t>(vuxutil::EffectRandom::getInt(240, 255));
}

void tint(eng::Node* node, int tag, float seconds, eng::Color3B colour) {
    const int other =
        tag == DayManager::kSnowTintTag ? DayManager::kSnowEndTintTag : DayManager::kSnowTintTag;
    node->stopAllActionsByTag(other);
    eng::Action* action = eng::TintTo::create(seconds, colour);
    action->setTag(tag);
    node->runAction(action);
}

}  // namespace

bool DayManager::IsSnowingNow() const {
    return DataManager::getInstance()->GetBuffRemainTime(bufftype::snow) > 0.f;
}

void DayManager::LetItSnow() {
    snowTimer_ = kSnowInterval;
    isSnowing_ = true;
    if (HeroBuffs* hero = DataManager::getInstance()->GetHero())
        hero->AddBuff({static_cast<std::int32_t>(bufftype::snow), -1, kSnowSeconds});
    showSnowBGEffect(kFirstSnowTint);
}

void DayManager::tintForSnow(int tag, float seconds, eng::Color3B land, eng::Color3B sky,
                             eng::Color3B cloud) {
    if (!scene_) return;
    eng::Node* far = scene_->getChildByTag(kFarBackgroundTag);
    eng::Node* hills = scene_->getChildByTag(kHillsTag);
    if (!far || !hills) return;
    tint(far, tag, seconds, land);
    tint(hills, tag, seconds, land);
    tint(scene_, tag, seconds, sky);
    for (eng::Sprite* c : clouds_) tint(c, tag, seconds, cloud);
}

void DayManager::showSnowBGEffect(float seconds) {
    tintForSnow(kSnowTintTag, seconds, kSnowLand, kSnowSky, kSnowCloud);
}

void DayManager::OnSnowEnd() {
    isSnowing_ = false;
    const eng::Color3B white = eng::Color3B::white();
    tintForSnow(kSnowEndTintTag, kSnowEndTint, white, kDaySky, white);
}

void DayManager::shedFlakes() {
    // Flakes only show: in a run no one sees, none falls.
    if (!eng::framesSeen()) return;
    for (const eng::Sprite* cloud : clouds_) {
        if (vuxfxbool(kNoFlakeChance)) continue;
        const eng::Size size = cloud->getBoundingBox().size;
        const eng::Vec2 at = cloud->getPosition();
        eng::Vec2 from = at + eng::Vec2(vuxfxfloat(-size.width / 2.f, size.width / 2.f),
                                        vuxfxfloat(-size.height / 4.f, size.height / 4.f));
        eng::Vec2 to;
        const bool behind = vuxfxbool(50);
        if (behind) {
            // Not from this cloud: a flake from the top of the screen.
            from = eng::Vec2(vuxfxfloat(10.f, visibleWidth_ + 100.f), visibleHeight_);
            to = eng::Vec2(from.x - vuxfxfloat(10.f, 300.f), 0.f);
        } else {
            to = eng::Vec2(at.x - vuxfxfloat(50.f, 200.f), at.y - visibleHeight_);
        }
        ShowSnowEffect(from, to, behind, false);
    }
}

void DayManager::ShowSnowEffect(eng::Vec2 from, eng::Vec2 to, bool behind, bool ui) {
    if (!scene_ || !eng::framesSeen()) return;
    using namespace eng;
    Sprite* flake = Sprite::create("onepixel.png");
    flake->setPosition(from);
    flake->setScale(vuxfxfloat(15.f, 20.f));
    flake->setOpacity(0);
    int z = kFlakeZ;
    // Passing behind the hills and clouds, or in front of them.
    if (behind) z = vuxfxbool(50) ? kFlakeBeforeCloudsZ : kFlakeBehindHillsZ;
    int tag = Node::kNoTag;
    if (ui) {
        tag = kMenuSnowTag;
        z = kMenuFlakeZ;
        flake->setScale(vuxfxfloat(12.f, 16.f));
    }
    flake->setColor({flakeChannel(), flakeChannel(), flakeChannel()});
    if (!ui) {
        // Now and then a coloured one.
        if (vuxfxbool(1)) flake->setColor(kGreen);
        if (vuxfxbool(2)) flake->setColor(kYellow);
    }
    scene_->addChild(flake, z, tag);
    flake->runAction(FadeIn::create(ui ? vuxfxfloat(0.5f, 1.2f) : vuxfxfloat(1.5f, 2.5f)));
    const float fall = ui ? vuxfxfloat(2.5f, 3.5f) : vuxfxfloat(12.f, 18.f);
    flake->runAction(Sequence::create(
        {EaseIn::create(MoveTo::create(fall, to), vuxfxfloat(1.f, 2.5f)), RemoveSelf::create()}));
}

void DayManager::SaveSnowTime() const {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setFloat(savekey::kSnowTime, snowTimer_);
    store.flush();
}

void DayManager::Update(float dt) {
    updateBalloons();
    const bool snowing = IsSnowingNow();
    if (!isSnowing_ && snowing) {
        // A snow buff restored from the save brings its look back.
        isSnowing_ = true;
        showSnowBGEffect(kRestoredSnowTint);
    }
    if (snowing) shedFlakes();
    if (dayNumber_ >= kFirstSnowDay && dayNumber_ <= kLastDaytimeDay && !isSnowing_) {
        snowTimer_ -= dt;
        if (snowTimer_ <= 0.f) LetItSnow();
    }
}
