#include "tools/artgen/Png.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start");
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(canvas.height()));
    // libpng wants mutable row pointers; it only reads them when writing.
    auto* base = reinterpret_cast<png_bytep>(const_cast<Rgba*>(canvas.pixels().data()));
    for (int y = 0; y < canvas.height(); ++y)
        rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(y * canvas.width()) * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed to encode");
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
                 static_cast<png_uint_32>(canvas.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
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
    // Write beside and rename, so a reader never sees half a file.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + part);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + part);
    }
    std::filesystem::rename(part, path);
    return true;
}

}  // namespace art
