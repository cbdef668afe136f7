// SPDX-License-Identifier: MIT
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTallestShape = 20.f / 9.f;
constexpr float kShortestShape = 16.f / 9.f;
// A window a rounding away from a phone's shape (1080 x 1919) still counts as that phone.
constexpr float kShapeSlack = 1e-3f;

/// The largest rectangle of `shape` (height over width) inside `frame`, centred, its corner on
/// a whole pixel so the bars have sharp edges.
Rect fitted(Size frame, float shape) {
    float width = frame.width;
    float height = width * shape;
    if (height > frame.height) {
        height = frame.height;
        width = height / shape;
    }
    return Rect(std::round((frame.width - width) * 0.5f),
                std::round((frame.height - height) * 0.5f), width, height);
}

}  // namespace

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

float Screen::playShapeFor(Size pixels) {
    if (pixels.width <= 0.f || pixels.height <= 0.f) return kShortestShape;
    const float shape = pixels.height / pixels.width;
    if (shape < kShortestShape - kShapeSlack || shape > kTallestShape + kShapeSlack)
        return kShortestShape;
    return std::clamp(shape, kShortestShape, kTallestShape);
}

bool Screen::wantsSidePanel(Size pixels) {
    return pixels.width > pixels.height;
}

float Screen::windowShapeFor(Size pixels) {
    if (!wantsSidePanel(pixels)) return playShapeFor(pixels);
    return playShapeFor(Size(pixels.width * 0.5f, pixels.height)) * 0.5f;
}

void Screen::layOutFor(Size pixels) {
    sidePanel_ = wantsSidePanel(pixels);
    setPlayShape(playShapeFor(sidePanel_ ? Size(pixels.width * 0.5f, pixels.height) : pixels));
}

void Screen::setSidePanel(bool sidePanel) {
    sidePanel_ = sidePanel;
    apply();
}

Rect Screen::playRect() const {
    return Rect(visible_.minX(), visible_.minY(), visible_.size.width + panel_.size.width,
                visible_.size.height);
}

void Screen::setPlayShape(float heightPerWidth) {
    if (heightPerWidth <= 0.f) return;
    shape_ = heightPerWidth;
    apply();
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
    const float columns = sidePanel_ ? 2.f : 1.f;
    playPixels_ = fitted(frame_, shape_ / columns);
    // The visible part is the left column; the panel beside it takes the same scale.
    const Size play(playPixels_.size.width / columns, playPixels_.size.height);
    // Measured from the window's bottom left, as design space is.
    const Vec2 playOrigin(playPixels_.origin.x,
                          frame_.height - playPixels_.origin.y - playPixels_.size.height);
    if (policy_ == ResolutionPolicy::FixedWidth) {
        scale_ = play.width / requested_.width;
        design_ = Size(requested_.width, requested_.width * shape_);
        viewportOrigin_ = playOrigin;
        visible_ = Rect(0.f, 0.f, design_.width, design_.height);
        placePanel();
        return;
    }
    scale_ = std::max(play.width / requested_.width, play.height / requested_.height);
    design_ = requested_;
    viewportOrigin_ = Vec2(playOrigin.x + (play.width - design_.width * scale_) * 0.5f,
                           playOrigin.y + (play.height - design_.height * scale_) * 0.5f);
    const Size visible(play.width / scale_, play.height / scale_);
    visible_ = Rect((design_.width - visible.width) * 0.5f,
                    (design_.height - visible.height) * 0.5f, visible.width, visible.height);
    placePanel();
}

void Screen::placePanel() {
    panel_ = sidePanel_
                 ? Rect(visible_.maxX(), visible_.minY(), visible_.size.width, visible_.size.height)
                 : Rect(visible_.maxX(), visible_.minY(), 0.f, 0.f);
}

Affine Screen::designToPixels() const {
    return {scale_, 0.f, 0.f, -scale_, viewportOrigin_.x, frame_.height - viewportOrigin_.y};
}

Vec2 Screen::pixelsToDesign(Vec2 pixel) const {
    return designToPixels().inverse().apply(pixel);
}

}  // namespace eng
