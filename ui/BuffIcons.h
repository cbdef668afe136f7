// SPDX-License-Identifier: MIT
#pragma once
// The row of active-buff icons above the field: rental items from the right edge inwards, every
// other buff from the left edge.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "state/BuffTypes.h"
#include "ui/RectButtonTypes.h"

class RectButton;

struct BuffIconPlace {
    eng::Vec2 position;
    buttontype type;
};

/// Where each buff of `buffs` (in list order) shows, for visible width `width`.
std::vector<BuffIconPlace> layoutBuffIcons(const std::vector<buffdata>& buffs, float width,
                                           float heightTuning);

struct BuffIconImage {
    std::string file;
    float scale;
};

/// The picture of a buff: its rental item's, the time buff's, or its type's.
BuffIconImage buffIconImage(const buffdata& buff);

/// An icon for the buff in slot `slot` of the hero's list, at its place, tagged kBuffIconTag.
RectButton* createBuffIcon(const buffdata& buff, int slot, const BuffIconPlace& place);

inline constexpr int kBuffIconTag = 40;
