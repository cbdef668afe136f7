// SPDX-License-Identifier: MIT
#include "tools/common/PngEncode.h"

#include <png.h>

#include <stdexcept>

namespace tools {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but libpng is given a function so that it does not use its own default
// for files.
void noFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, int channels,
                                    const std::uint8_t* pixels) {
    if (channels != 3 && channels != 4) throw std::runtime_error("PNG pixels are RGB or RGBA");
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also reached when png itself is null, which the destroy call accepts.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start");
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // libpng wants mutable row pointers; it only reads them when writing.
    auto* base = const_cast<png_bytep>(pixels);
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // Rows are packed without padding: at 10 RGBA pixels a row the stride is 40 bytes, and row 3
    // starts at byte 120.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = base + y * stride;
    // libpng reports errors by jumping back here with a nonzero result, so this must precede the
    // calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed to encode");
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace tools
