// SPDX-License-Identifier: MIT
#include "tools/artgen/Png.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/files/AtomicWrite.h"
#include "tools/common/PngEncode.h"

namespace art {

static_assert(sizeof(Rgba) == 4, "a canvas pixel is four bytes, as PNG's RGBA");

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
    return tools::encodePng(canvas.width(), canvas.height(), 4,
                            reinterpret_cast<const std::uint8_t*>(canvas.pixels().data()));
}

bool writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            const std::vector<std::uint8_t> current((std::istreambuf_iterator<char>(old)),
                                                    std::istreambuf_iterator<char>());
            if (current == bytes) return false;
        }
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!eng::writeFileAtomically(path, text, eng::FileReaders::everyone))
        throw std::runtime_error("cannot write " + path);
    return true;
}

}  // namespace art
