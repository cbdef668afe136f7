// SPDX-License-Identifier: MIT
#pragma once
// Where the desktop window was and how big, kept between runs in a small text file in the data
// folder: one line "X Y WIDTH HEIGHT". A missing or damaged file means the defaults, never an
// error.

#include <optional>
#include <string>

namespace eng {

/// The window's size (its inside) and place: `x`, `y` are where its top left corner is on the
/// desktop (kept for the next run: the frame's corner, title bar included, as a new window is
/// placed).
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

/// The sizes a window may have, the same as the --window flag takes.
inline constexpr int kMinWindowSide = 16;
inline constexpr int kMaxWindowSide = 16384;

/// The file in the player's data folder; empty when there is no data folder.
std::string windowPlacementPath();
/// The placement kept at `path`; nothing when the file is missing, damaged, or names a size no
/// window may have or a place far off any screen.
std::optional<WindowPlacement> loadWindowPlacement(const std::string& path);
/// Keeps `placement` at `path` (written whole or not at all); false (logged) on failure.
bool saveWindowPlacement(const std::string& path, const WindowPlacement& placement);

}  // namespace eng
