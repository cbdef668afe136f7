// SPDX-License-Identifier: MIT
#include "tests/scenario/StageRewards.h"

#include <gtest/gtest.h>

#include "app/AppShell.h"
#include "engine/files/FileUtils.h"
#include "state/DataManager.h"

namespace scenario {

namespace {

constexpr int kStagesPerDay = 10;

const DataManager& foodTable() {
    static DataManager* const data = [] {
        eng::FileUtils& files = eng::FileUtils::instance();
        files.setAssetRoot(YARVEL_ASSET_DIR);
        files.clearSearchFolders();
        AppShell::addSearchFolders();
        DataManager* d = DataManager::getInstance();
        d->readFoodCSV();
        return d;
    }();
    EXPECT_GT(data->GetFoodTableSize(), 0u) << "no food table in " << YARVEL_ASSET_DIR;
    return *data;
}

}  // namespace

BigInteger rewardsBetween(Progress from, Progress to) {
    BigInteger sum(0);
    for (Progress at = from; at < to;) {
        sum += foodTable().GetFoodReward(at.day, at.stage);
        at = at.stage < kStagesPerDay ? Progress{at.day, at.stage + 1} : Progress{at.day + 1, 1};
    }
    return sum;
}

BigInteger fullHitPoints(Progress at) {
    return foodTable().GetFoodHP(at.day, at.stage);
}

}  // namespace scenario
