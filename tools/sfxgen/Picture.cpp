// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <stdexcept>
#include <string_view>

#include "engine/files/AtomicWrite.h"
#include "tools/common/PngEncode.h"

namespace sfx {

Picture::Picture(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    : width(w), height(h) {
    rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
}

void Picture::set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Pixels outside the picture are dropped, so drawing code may run over the edge.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // In a picture 1000 wide, x = 2, y = 1 starts at byte 3006.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    rgb[at] = r, rgb[at + 1] = g, rgb[at + 2] = b;
}

void writePng(const std::string& path, const Picture& picture) {
    const std::vector<std::uint8_t> png =
        tools::encodePng(picture.width, picture.height, 3, picture.rgb.data());
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!eng::writeFileAtomically(path, bytes, eng::FileReaders::everyone))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace sfx
