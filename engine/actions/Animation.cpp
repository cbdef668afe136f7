// SPDX-License-Identifier: MIT
#include "engine/actions/Animation.h"

namespace eng {

Animation* Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    return autoreleased<Animation>(std::move(frames), delayPerFrame);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(std::string_view imageName) {
    addSpriteFrame(SpriteFrame::create(imageName));
}

}  // namespace eng
