// SPDX-License-Identifier: MIT
#pragma once
// A canvas as a PNG file (8-bit RGBA), written only when its bytes change.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace art {

/// The PNG file's bytes; throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> encodePng(const Canvas& canvas);
/// Writes the file only when its bytes differ from what is on disk, so that an unchanged
/// image keeps its time stamp. Returns true when it wrote; throws std::runtime_error when it
/// cannot.
bool writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace art
