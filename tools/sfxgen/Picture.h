// SPDX-License-Identifier: MIT
#pragma once
// An RGB picture, saved as PNG (for looking at a sound).

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row-major, 3 bytes a pixel

    Picture(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);
};

/// Throws std::runtime_error when the file cannot be written.
void writePng(const std::string& path, const Picture& picture);

}  // namespace sfx
