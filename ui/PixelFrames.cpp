// SPDX-License-Identifier: MIT
#include "ui/PixelFrames.h"

#include "core/PixelSprite.h"

namespace frames {

namespace {

// One pixel of a frame is drawn about this many design units wide (2 screen pixels at
// 405 x 720 and at 540 x 960).
constexpr float kPixelUnits = 4.f;
constexpr eng::NineSlice::Insets kButtonInsets{2, 2, 2, 2};
constexpr eng::NineSlice::Insets kPanelInsets{6, 6, 6, 6};
constexpr eng::NineSlice::Insets kMenuInsets{4, 4, 4, 4};
constexpr const char* kButtonImage = "frame_button.png";
constexpr const char* kPressedImage = "frame_button_pressed.png";

eng::NineSlice* create(const char* image, eng::NineSlice::Insets insets, eng::Size size) {
    eng::NineSlice* frame = eng::NineSlice::createWithTexture(pixelTexture(image), insets);
    frame->setPixelSize(kPixelUnits);
    frame->setContentSize(size);
    return frame;
}

}  // namespace

eng::NineSlice* createButtonFrame(eng::Size size) {
    return create(kButtonImage, kButtonInsets, size);
}

void showPressed(eng::NineSlice& frame, bool pressed) {
    frame.setTexture(pixelTexture(pressed ? kPressedImage : kButtonImage), kButtonInsets);
}

eng::NineSlice* createPanel(eng::Size size) {
    return create("frame_panel.png", kPanelInsets, size);
}

eng::NineSlice* createMenuFrame(eng::Size size) {
    return create("frame_menu.png", kMenuInsets, size);
}

}  // namespace frames
