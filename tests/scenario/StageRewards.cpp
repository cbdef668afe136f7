// SPDX-License-Identifier: MIT
#include "tests/scenario/StageRewards.h"

#include <gtest/gtest.h>

#include "app/AppShell.h"
#include "engine/files/FileUtils.h"
#include "state/DataManager.h"

namespace scenario {

namespace {

constexpr int kStagesPerDay = 10;

// The shipped Food table, read by a data manager of the caller's own.
eng::Ref<DataManager> foodTable() {
    eng::FileUtils& files = eng::FileUtils::instance();
    files.setAssetRoot(YARVEL_ASSET_DIR);
    files.clearSearchFolders();
    AppShell::addSearchFolders();
    eng::Ref<DataManager> data = eng::make<DataManager>();
    data->readFoodCSV();
    EXPECT_GT(data->GetFoodTableSize(), 0u) << "no food table in " << YARVEL_ASSET_DIR;
    return data;
}

}  // namespace

BigInteger rewardsBetween(Progress from, Progress to) {
    const eng::Ref<DataManager> table = foodTable();
    BigInteger sum(0);
    for (Progress at = from; at < to;) {
        sum += table->GetFoodReward(at.day, at.stage);
        at = at.stage < kStagesPerDay ? Progress{at.day, at.stage + 1} : Progress{at.day + 1, 1};
    }
    return sum;
}

BigInteger fullHitPoints(Progress at) {
    return foodTable()->GetFoodHP(at.day, at.stage);
}

}  // namespace scenario
