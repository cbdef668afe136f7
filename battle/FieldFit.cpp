// SPDX-License-Identifier: MIT
#include "battle/FieldFit.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace {
// Room kept free at each edge, in design units.
constexpr float kEdgeRoom = 8.f;
}  // namespace

void fitInsideTheField(eng::Node& node, FieldReach reach) {
    const eng::Rect visible = eng::Screen::instance().visibleRect();
    eng::Vec2 left{visible.origin.x, 0.f};
    eng::Vec2 right{visible.origin.x + visible.size.width, 0.f};
    if (const eng::Node* parent = node.getParent()) {
        left = parent->convertToNodeSpace(left);
        right = parent->convertToNodeSpace(right);
    }
    const float room = right.x - left.x - 2.f * kEdgeRoom - reach.driftLeft - reach.driftRight;
    if (room <= 0.f) return;
    const float grownWidth = node.getContentSize().width * node.getScaleX() * reach.growth;
    if (grownWidth > room) node.setScale(node.getScaleX() * room / grownWidth);
    const float half = node.getContentSize().width * node.getScaleX() * reach.growth / 2.f;
    const float lowest = left.x + kEdgeRoom + reach.driftLeft + half;
    const float highest = right.x - kEdgeRoom - reach.driftRight - half;
    node.setPositionX(std::clamp(node.getPositionX(), lowest, std::max(lowest, highest)));
}

void keepUnderTheTopBand(eng::Node& node, float rise, FieldReach reach) {
    const eng::Rect visible = eng::Screen::instance().visibleRect();
    eng::Vec2 bottom{0.f, visible.origin.y};
    eng::Vec2 ceiling{0.f, visible.origin.y + visible.size.height - kTopBandHeight};
    if (const eng::Node* parent = node.getParent()) {
        bottom = parent->convertToNodeSpace(bottom);
        ceiling = parent->convertToNodeSpace(ceiling);
    }
    const float half = node.getContentSize().height * node.getScaleY() * reach.growth / 2.f;
    const float highest = ceiling.y - kEdgeRoom - rise - reach.driftUp - half;
    const float lowest = bottom.y + kEdgeRoom + half;
    if (node.getPositionY() > highest) node.setPositionY(std::max(highest, lowest));
}
