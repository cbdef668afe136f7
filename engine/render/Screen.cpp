#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

void Screen::setFrameSize(Size pixels) {
    frame_ = pixels;
    apply();
}

void Screen::setDesignResolution(Size design, ResolutionPolicy policy) {
    requested_ = design;
    policy_ = policy;
    apply();
}

void Screen::setContentScaleFactor(float factor) {
    if (factor > 0.f) contentScale_ = factor;
}

void Screen::apply() {
    // A minimised window reports 0 x 0; keep the last mapping rather than divide by zero.
    if (frame_.width <= 0.f || frame_.height <= 0.f || requested_.width <= 0.f ||
        requested_.height <= 0.f)
        return;
    if (policy_ == ResolutionPolicy::FixedWidth) {
        scale_ = frame_.width / requested_.width;
        design_ = Size(requested_.width, frame_.height / scale_);
        viewportOrigin_ = Vec2();
        visible_ = Rect(0.f, 0.f, design_.width, design_.height);
        return;
    }
    scale_ = std::max(frame_.width / requested_.width, frame_.height / requested_.height);
    design_ = requested_;
    viewportOrigin_ = Vec2((frame_.width - design_.width * scale_) * 0.5f,
                           (frame_.height - design_.height * scale_) * 0.5f);
    const Size visible(frame_.width / scale_, frame_.height / scale_);
    visible_ = Rect((design_.width - visible.width) * 0.5f,
                    (design_.height - visible.height) * 0.5f, visible.width, visible.height);
}

Affine Screen::designToPixels() const {
    return {scale_, 0.f, 0.f, -scale_, viewportOrigin_.x, frame_.height - viewportOrigin_.y};
}

Vec2 Screen::pixelsToDesign(Vec2 pixel) const {
    return designToPixels().inverse().apply(pixel);
}

}  // namespace eng
