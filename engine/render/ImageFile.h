// SPDX-License-Identifier: MIT
#pragma once
// Decoding an image file only once the size its header claims is allowed: a small file can claim
// 65535 x 65535 pixels and ask the decoder for 17 GB.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct SDL_Surface;

namespace eng {

/// Far above the largest picture the game ships (600 x 880).
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::int64_t kMaxImagePixels = 16 * 1024 * 1024;

struct ImageSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// The width and height in a PNG file's header; nullopt when `bytes` do not start as a PNG.
std::optional<ImageSize> pngSize(std::span<const std::uint8_t> bytes);

/// Why an image of `size` is not decoded ("65535 x 65535 pixels is more than ..."); empty when
/// it may be.
std::string whyTooLarge(ImageSize size);

/// The size in the header of the PNG file at `path`, when it claims a size it may be decoded at;
/// nullopt otherwise (decodeImageFile then says why).
std::optional<ImageSize> pngFileSize(const std::string& path);

/// The pixels of the image file at `path` (free them with SDL_FreeSurface); null with the reason
/// in `why` when it cannot be read, claims too many pixels or cannot be decoded.
SDL_Surface* decodeImageFile(const std::string& path, std::string& why);

}  // namespace eng
