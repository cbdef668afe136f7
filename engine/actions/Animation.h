// SPDX-License-Identifier: MIT
#pragma once
// A frame animation: sprite frames shown one after another, each for the same delay.

#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class Animation : public Object {
  public:
    /// `delayPerFrame` in seconds.
    static Animation* create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    static Animation* create(float delayPerFrame) { return create({}, delayPerFrame); }

    Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame)
        : frames_(std::move(frames)), delay_(delayPerFrame) {}

    void addSpriteFrame(SpriteFrame* frame);
    /// Adds the whole image as one frame; a missing image adds nothing (the cache logs it).
    void addSpriteFrameWithFile(std::string_view imageName);

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    /// A new pace for the animations made from now on (an Animate takes its length when made), so
    /// one set of frames serves every pace.
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    /// Frames × delay, in seconds.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

  private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_;
};

}  // namespace eng
