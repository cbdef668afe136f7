// SPDX-License-Identifier: MIT
#include "core/BackingPlate.h"

#include "core/PixelSprite.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr eng::Color3B kPlateColour{24, 20, 37};
constexpr std::uint8_t kPlateOpacity = 200;
constexpr float kPadding = 10.f;  // design units around the text
}  // namespace

void addBackingPlate(eng::Label& label) {
    eng::Sprite* plate = createPixelSprite("onepixel.png");
    const eng::Size pixel = plate->getContentSize();
    const eng::Size text = label.getContentSize();
    if (pixel.width <= 0.f || pixel.height <= 0.f) return;
    plate->setColor(kPlateColour);
    plate->setOpacity(kPlateOpacity);
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setPosition(text.width / 2.f, text.height / 2.f);
    plate->setScale((text.width + 2.f * kPadding) / pixel.width,
                    (text.height + kPadding) / pixel.height);
    label.setCascadeOpacityEnabled(true);
    label.addChild(plate, -1);
}
