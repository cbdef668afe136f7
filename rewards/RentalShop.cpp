// SPDX-License-Identifier: MIT
// The rental shop's offer: made from the current day's items, shuffled, and made again every
// three minutes of play with a notice and the menu bar's "new" mark.
#include <algorithm>
#include <iterator>

#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "engine/time/RandomEngine.h"
#include "rewards/RentalManager.h"
#include "world/DayManager.h"

void RentalManager::shuffleCategoryList() {
    const int day = DayManager::getInstance()->GetDayNumber();
    offer_.clear();
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(offer_),
                 [day](const itemdata& item) { return item.offeredOn(day); });
    // The shared engine: random from the device, repeatable under a chosen seed.
    std::shuffle(offer_.begin(), offer_.end(), eng::randomEngine());
    if (scene_) scene_->RefreshRentalMenu();
}

bool RentalManager::isCategoryListValid() const {
    const int day = DayManager::getInstance()->GetDayNumber();
    return std::all_of(offer_.begin(), offer_.end(),
                       [day](const itemdata& item) { return item.offeredOn(day); });
}

int RentalManager::GetRentalItemIndexFromPosition(int position) const {
    if (position < 1 || position > static_cast<int>(offer_.size())) return -1;
    return offer_[position - 1].index;
}

void RentalManager::Update(float dt) {
    refreshTimer_ += dt;
    if (refreshTimer_ <= kRefreshSeconds) return;
    // Not under the player's fingers: the new offer comes in the first frame after the menus close.
    if (scene_ && scene_->IsMenuOn()) return;
    refreshTimer_ = 0.f;
    eng::logDebug("rental", "😜item refresh time");
    if (scene_) {
        scene_->ShowNoticeMessage(
            TextManager::getInstance()->GetString("notice", "message", "New Item"));
        scene_->ShowNewTextOnRentalMenu();
    }
    shuffleCategoryList();
}
