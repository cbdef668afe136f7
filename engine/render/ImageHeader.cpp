/*
 * Reads the size a PNG claims from its first 24 bytes, without decoding, and words the refusal
 * when that size is over the limits.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>

namespace eng {

std::optional<ImageSize> pngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    static constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (bytes.size() < 24 || !std::equal(std::begin(kStart), std::end(kStart), bytes.begin()))
        return std::nullopt;
    // Each byte is widened before shifting, so a top byte of 0x80 or more stays positive: 0, 0, 3,
    // 112 gives 3 * 256 + 112 = 880.
    const auto word = [&](std::size_t at) {
        return (std::int64_t{bytes[at]} << 24) | (std::int64_t{bytes[at + 1]} << 16) |
               (std::int64_t{bytes[at + 2]} << 8) | std::int64_t{bytes[at + 3]};
    };
    return ImageSize{word(16), word(20)};
}

std::string whyTooLarge(ImageSize size) {
    // Both limits are inclusive, and a long thin image can fail on one side alone.
    if (size.width <= kMaxImageSide && size.height <= kMaxImageSide &&
        size.width * size.height <= kMaxImagePixels)
        return {};
    return std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels is more than an image may have (" + std::to_string(kMaxImageSide) +
           " a side, " + std::to_string(kMaxImagePixels) + " in all)";
}

}  // namespace eng
