// SPDX-License-Identifier: MIT
// The daytime scenery of days 1 to 100: the far background, the hills, the two ground rows and
// the bobbing clouds.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "core/PixelSprite.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "engine/scene/Sprite.h"
#include "engine/time/RandomEngine.h"
#include "world/DayManager.h"
#include "world/SceneryParts.h"

namespace {

constexpr float kSceneryScale = 7.f;
constexpr float kFieldY = 350.f;  // design units
constexpr int kFarBackgroundZ = 1;
constexpr int kHillsZ = 10;
constexpr int kGroundZ = 50;
// Higher z is drawn on top, so the clouds pass in front of the hills (10) and the balloons (35)
// but stay behind the ground (50).
constexpr int kCloudZ = 40;
constexpr int kMostTilesPerRow = 30;

}  // namespace

void DayManager::placeBackgroundLayer(int tag, const char* image, float firstX, int zOrder) {
    const float y = kFieldY - heightTuning_;
    if (eng::Node* layer = scene_->getChildByTag(tag)) {
        const float width = layer->getBoundingBox().size.width;
        // The layer is anchored at its lower left corner, so an x from visibleWidth_ - width to 0
        // keeps its left edge at or before the screen's left and its right edge at or past the
        // right. A layer 3000 wide on a screen 1080 wide lands between -1920 and 0.
        layer->setPosition(vuxrandfloat(visibleWidth_ - width, 0.f), y);
        return;
    }
    eng::Sprite* layer = createPixelSprite(image);
    layer->setScale(kSceneryScale);
    layer->setAnchorPoint(eng::Vec2(0.f, 0.f));
    layer->setPosition(firstX, y);
    scene_->addChild(layer, zOrder, tag);
}

void DayManager::resetBackground() {
    if (!scene_) return;
    placeBackgroundLayer(kFarBackgroundTag, "scroll_bg_far.png", -1650.f, kFarBackgroundZ);
    placeBackgroundLayer(kHillsTag, "hills-scroll.png", -2200.f, kHillsZ);
    // The ground rows stay in place from one reset to the next. Looking for the upper one is
    // enough because addGround makes both, and a second call would stack another pair on top.
    if (!scene_->getChildByTag(kUpperGroundTag)) addGround();
}

void DayManager::addGroundRow(int tag, const char* tile, float y) {
    eng::Node* row = eng::Node::create();
    row->setPosition(0.f, y);
    // Rows are as long as the screen is tall, which covers a phone's width; a landscape window is
    // wider than it is tall, and its rows must still reach the right edge.
    const float length = std::max(visibleHeight_, visibleWidth_);
    float covered = 0.f;
    // Tiles are laid until they reach strictly past the length: at 112 wide and a length of 1920,
    // 17 tiles cover 1904 and the 18th ends the loop at 2016. The cap bounds the row when tiles
    // are very narrow.
    for (int k = 0; k < kMostTilesPerRow && covered <= length; ++k) {
        eng::Sprite* sprite = createPixelSprite(tile);
        sprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
        sprite->setScale(kSceneryScale);
        const float width = sprite->getBoundingBox().size.width;
        sprite->setPosition(static_cast<float>(k) * width, 0.f);
        // tintGround only reaches tiles that already exist, so a row built after day 100 has to
        // take its space colour here.
        if (dayNumber_ > kLastDaytimeDay) sprite->setColor(kSpaceGroundTint);
        row->addChild(sprite);
        covered += width;
        // A missing tile has no width; one is enough to show nothing.
        if (width <= 0.f) break;
    }
    scene_->addChild(row, kGroundZ, tag);
}

void DayManager::addGround() {
    if (!scene_) return;
    // This sprite is only measured and never joins the scene. Its scaled height puts the upper row
    // exactly on top of the lower one: at 112 high with a tuning of 50, the rows sit at -50 and
    // 62.
    eng::Sprite* probe = eng::Sprite::create("tile_grass_05.png");
    probe->setScale(kSceneryScale);
    const float tileHeight = probe->getBoundingBox().size.height;
    addGroundRow(kLowerGroundTag, "tile_grass_05.png", -heightTuning_);
    addGroundRow(kUpperGroundTag, "tile_grass_02.png", tileHeight - heightTuning_);
}

void DayManager::tintGround(eng::Color3B colour) const {
    if (!scene_) return;
    for (int tag : {kUpperGroundTag, kLowerGroundTag}) {
        const eng::Node* row = scene_->getChildByTag(tag);
        if (!row) continue;
        for (const auto& tile : row->getChildren()) tile->setColor(colour);
    }
}

void DayManager::removeClouds() {
    if (scene_)
        while (scene_->getChildByTag(kCloudTag)) scene_->removeChildByTag(kCloudTag);
    // The list holds plain pointers to sprites the scene owns, so it must be emptied together with
    // their removal or the snow would shed flakes from freed clouds.
    clouds_.clear();
}

void DayManager::resetCloud() {
    removeClouds();
    if (!scene_) return;
    const int count = vuxutil::Random::getInt(0, 2) + 4;
    const float scale = vuxrandfloat(7.2f, 8.0f);
    std::vector<int> slots(static_cast<std::size_t>(count));
    std::iota(slots.begin(), slots.end(), 0);
    std::shuffle(slots.begin(), slots.end(), eng::randomEngine());
    const float n = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float slot = static_cast<float>(slots[static_cast<std::size_t>(i)]);
        char image[24];
        std::snprintf(image, sizeof image, "cloud-%d.png", vuxutil::Random::getInt(0, 2));
        eng::Sprite* cloud = createPixelSprite(image);
        const float x = ((0.83f / n) * slot + 0.17f) * visibleWidth_ * vuxrandfloat(0.9f, 1.1f);
        const float y = visibleHeight_ * vuxrandfloat(0.9f, 1.1f) *
                            ((0.5f / n) * static_cast<float>(i) + 0.3f) +
                        210.f;
        cloud->setPosition(x, y);
        cloud->setScale(scale);
        scene_->addChild(cloud, kCloudZ, kCloudTag);
        float bob = vuxrandfloat(20.f, 30.f);
        if (vuxrandbool(50)) bob = -bob;
        bobWhenSeen(cloud, bob, 3.f, 6.f);
        clouds_.push_back(cloud);
    }
}
