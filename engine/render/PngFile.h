// SPDX-License-Identifier: MIT
#pragma once
// A picture saved as a PNG file whose every byte is known to be on the disk: the encoder writes
// into memory (it does not report a write that failed), then the file is written beside the
// target and renamed in with each step checked.

#include <string>

struct SDL_Surface;

namespace eng {

/// Writes `surface` to `path` as PNG; false with the reason in `why` (a folder, a device, a full
/// disk...).
bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace eng
