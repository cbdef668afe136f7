// SPDX-License-Identifier: MIT
#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/files/FileUtils.h"

namespace eng {

std::optional<ImageSize> pngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    static constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // 16 fixed bytes plus two four-byte numbers make 24; testing the length first keeps the
    // comparison and `word` inside the data.
    if (bytes.size() < 24 || !std::equal(std::begin(kStart), std::end(kStart), bytes.begin()))
        return std::nullopt;
    const auto word = [&](std::size_t at) {
        return (std::int64_t{bytes[at]} << 24) | (std::int64_t{bytes[at + 1]} << 16) |
               (std::int64_t{bytes[at + 2]} << 8) | std::int64_t{bytes[at + 3]};
    };
    return ImageSize{word(16), word(20)};
}

std::string whyTooLarge(ImageSize size) {
    // The sides are tested first, so the product is at most 8192 x 8192 and cannot overflow. 8192
    // x 2048 is exactly the pixel limit and passes; 8192 x 2049 does not.
    if (size.width <= kMaxImageSide && size.height <= kMaxImageSide &&
        size.width * size.height <= kMaxImagePixels)
        return {};
    return std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels is more than an image may have (" + std::to_string(kMaxImageSide) +
           " a side, " + std::to_string(kMaxImagePixels) + " in all)";
}

std::optional<ImageSize> pngFileSize(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!readFileAt(path, bytes, kMaxFileBytes, nullptr)) return std::nullopt;
    const auto size = pngSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0 || !whyTooLarge(*size).empty())
        return std::nullopt;
    return size;
}

SDL_Surface* decodeImageFile(const std::string& path, std::string& why) {
    std::vector<std::uint8_t> bytes;
    if (!readFileAt(path, bytes, kMaxFileBytes, &why)) return nullptr;
    if (const auto size = pngSize(bytes)) {
        why = whyTooLarge(*size);
        if (!why.empty()) return nullptr;
    }
    // The surface gets its own pixels, so `bytes` may go when this returns.
    SDL_Surface* pixels =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!pixels) why = IMG_GetError();
    return pixels;
}

}  // namespace eng
