// SPDX-License-Identifier: MIT
// The strip of day markers under the menus' top band: the hero's day, the dog's and the cloud's
// days and five boss silhouettes; and the snow that falls from the cloud marker.
#include "battle/Dog.h"
#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

namespace {

constexpr float kStripWidth = 720.f;  // design units
constexpr int kDogDay = 25;
constexpr int kCloudDay = 50;
// How far the dog and the cloud sit below the strip, and the cloud rises, in design units.
constexpr float kDogDrop = 9.5f;
constexpr float kCloudDrop = 5.f;
constexpr float kCloudRise = 80.f;
constexpr int kBossDays[] = {13, 35, 66, 81, 100};
constexpr int kMarkerZ = 4;
constexpr int kHeroMarkerZ = 5;

/// Days past 100 start the strip again from the left.
float dayX(int day) {
    const int onStrip =
        day <= DayManager::kLastDaytimeDay ? day : day - DayManager::kLastDaytimeDay;
    return static_cast<float>(onStrip) * kStripWidth / 100.f;
}

int today() {
    return DayManager::getInstance()->GetDayNumber();
}

}  // namespace

void MenuManager::initDayStrip() {
    const float y = height_ - 240.f;
    auto keep = [this](eng::Node* node, int z, int tag) {
        node->setVisible(false);
        addChild(node, z, tag);
        commonElements_.push_back(node);
    };

    eng::Sprite* hero = createPixelSprite("myself.png");
    hero->setScale(8.f);
    hero->setAnchorPoint({0.5f, 0.f});
    hero->setPosition(dayX(today()), y);
    keep(hero, kHeroMarkerZ, tag_myself);
    hero->setActionsSleepWhileHidden(true);
    hero->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeIn::create(0.2f), eng::DelayTime::create(0.3f),
                               eng::FadeOut::create(0.15f), eng::DelayTime::create(0.3f)})));
    heroMarker_ = hero;

    if (today() > DayManager::kLastDaytimeDay) return;

    if (Dog* dog = Dog::create(dogtype::menu_dog, 288.f)) {
        dog->setPosition(dayX(kDogDay), y - kDogDrop);
        keep(dog, kMarkerZ, tag_dog_marker);
        dogMarker_ = dog;
        if (today() > kDogDay) dog->EnableThisDog();
    }

    eng::Sprite* cloud = eng::Sprite::create("cloud-2.png");
    cloud->setScale(2.4f);
    cloud->setAnchorPoint({0.5f, 0.f});
    cloud->setColor({200, 200, 200});
    cloud->setPosition(dayX(kCloudDay), y - kCloudDrop);
    keep(cloud, kMarkerZ, tag_cloud_marker);
    cloudMarker_ = cloud;
    if (today() > kCloudDay) EnableIndicatorCloud();

    for (int day : kBossDays) {
        eng::Sprite* boss = createPixelSprite(fillText("mob_%02d.png", {day}));
        boss->setScale(3.4f);
        boss->setAnchorPoint({0.5f, 0.f});
        boss->setColor(eng::Color3B::black());
        boss->setPosition(dayX(day), y);
        keep(boss, kMarkerZ, tag_mob_marker);
    }
}

// The day can advance between two openings, so showCommonItems calls this each time a menu opens.
void MenuManager::placeHeroMarker() {
    if (heroMarker_) heroMarker_->setPositionX(dayX(today()));
}

void MenuManager::EnableIndicatorDog() {
    if (dogMarker_) dogMarker_->EnableThisDog();
}

void MenuManager::EnableIndicatorCloud() {
    // The height is absolute, not added to the present one, so calling this twice leaves the cloud
    // at height_ - 160.
    if (cloudMarker_) cloudMarker_->setPositionY(height_ - 240.f + kCloudRise);
}

void MenuManager::updateSnow() {
    const int day = today();
    if (!menuOn_ || day <= kCloudDay || day > DayManager::kLastDaytimeDay || !cloudMarker_) return;
    if (!vuxfxbool(3)) return;
    const float a = vuxfxfloat(-30.f, 30.f);
    const float b = vuxfxfloat(-2.f, 5.f);
    const float e = vuxfxfloat(0.f, 10.f);
    // The snow falls on the scene, under the marker wherever the menu is.
    const eng::Vec2 cloud = cloudMarker_->getPosition() + panel_;
    DayManager::getInstance()->ShowSnowEffect({cloud.x + a, cloud.y + b},
                                              {cloud.x + a - e, height_ - 240.f}, false, true);
}
