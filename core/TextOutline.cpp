// SPDX-License-Identifier: MIT
#include "core/TextOutline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr eng::Color3B kDark{24, 20, 37};
constexpr float kOutlineWidth = 3.f;  // design units
// The contrast a text needs against what lies behind it to read.
constexpr double kLeastContrast = 4.5;

double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(eng::Color3B c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

double contrastRatio(eng::Color3B a, eng::Color3B b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

eng::Color4B outlineColourFor(eng::Color3B fill) {
    const eng::Color3B white = eng::Color3B::white();
    eng::Color3B best = contrastRatio(fill, kDark) >= contrastRatio(fill, white) ? kDark : white;
    // A middle colour (the sky friend's mauve) reads on neither; black takes it over the line.
    if (contrastRatio(fill, best) < kLeastContrast &&
        contrastRatio(fill, eng::Color3B::black()) > contrastRatio(fill, best))
        best = eng::Color3B::black();
    return {best.r, best.g, best.b, 255};
}

void addContrastOutline(eng::Label& label) {
    label.enableOutline(outlineColourFor(label.getColor()), kOutlineWidth);
}
