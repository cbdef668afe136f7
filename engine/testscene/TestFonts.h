// SPDX-License-Identifier: MIT
#pragma once
// Fonts of the test scene: Debian's own files, so the scene and its golden image do not depend
// on the game's generated assets.

namespace eng::testfonts {

/// Pixel-style Latin and Japanese.
inline constexpr const char* kPixel =
    "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
inline constexpr const char* kKorean = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
inline constexpr const char* kJapanese = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

}  // namespace eng::testfonts
