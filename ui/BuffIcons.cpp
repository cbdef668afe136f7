// SPDX-License-Identifier: MIT
#include "ui/BuffIcons.h"

#include "rewards/PresentManager.h"
#include "rewards/RentalManager.h"
#include "ui/RectButton.h"

namespace {

// The icons' row, in design units.
constexpr float kRowY = 265.f;
constexpr float kEdgeInset = 60.f;
constexpr float kSpacing = 100.f;

}  // namespace

std::vector<BuffIconPlace> layoutBuffIcons(const std::vector<buffdata>& buffs, float width,
                                           float heightTuning) {
    std::vector<BuffIconPlace> places;
    places.reserve(buffs.size());
    // Each side counts its own icons. At width 1000 the rental items stand at x 940, 840 and so
    // on, the others at 60, 160 and so on.
    int right = 0;
    int left = 0;
    const float y = kRowY - heightTuning;
    for (const buffdata& buff : buffs) {
        if (IsItemTypeBuff(buff.type)) {
            places.push_back(
                {{(width - kEdgeInset) - kSpacing * right, y}, buttontype::btn_item_buff});
            ++right;
        } else {
            places.push_back({{kSpacing * left + kEdgeInset, y}, buttontype::btn_buff});
            ++left;
        }
    }
    return places;
}

BuffIconImage buffIconImage(const buffdata& buff) {
    // Tested first because the time buff's picture needs a smaller scale.
    if (buff.type == static_cast<std::int32_t>(bufftype::time_buff))
        return {PresentManager::GetBuffIconFileName(buff.type), 10.f};
    if (IsItemTypeBuff(buff.type)) return {RentalManager::GetFileName(buff.index), 14.f};
    return {PresentManager::GetBuffIconFileName(buff.type), 14.f};
}

RectButton* createBuffIcon(const buffdata& buff, int slot, const BuffIconPlace& place) {
    RectButton* icon = RectButton::create(place.type, 20, 20, 20);
    // The scene reads this index back on a tap to find the buff.
    icon->setIndex(slot);
    icon->SetSize(330.f);
    const BuffIconImage image = buffIconImage(buff);
    icon->SetSprite(image.file, image.scale, {0.f, 8.f});
    icon->setPosition(place.position);
    icon->setTag(kBuffIconTag);
    icon->SetBgOpacity(190);
    icon->RefreshBuffText();
    return icon;
}
