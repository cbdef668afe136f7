// SPDX-License-Identifier: MIT
#pragma once
// The game's palette, read from assets/art/palette.txt: named colours and shading ramps.

#include <map>
#include <string>
#include <vector>

#include "tools/artgen/Color.h"

namespace art {

/// Colours of one ramp from darkest to lightest; steps past either end stay at the end.
class Ramp {
  public:
    Ramp() = default;
    explicit Ramp(std::vector<Rgba> steps) : steps_(std::move(steps)) {}
    int size() const { return static_cast<int>(steps_.size()); }
    Rgba at(int step) const;
    /// Index of a colour in the ramp, or -1.
    int find(Rgba c) const;
    /// The colour `by` steps lighter (negative: darker) than c, which must be in the ramp.
    Rgba shift(Rgba c, int by) const;

  private:
    std::vector<Rgba> steps_;
};

class Palette {
  public:
    /// Throws std::runtime_error naming file and line on a malformed entry.
    static Palette load(const std::string& path);

    /// Throws std::out_of_range for a name that is not in the palette.
    Rgba operator[](const std::string& name) const;
    const Ramp& ramp(const std::string& name) const;
    bool contains(Rgba c) const;
    const std::vector<std::pair<std::string, Rgba>>& colours() const { return colours_; }

  private:
    std::vector<std::pair<std::string, Rgba>> colours_;
    std::map<std::string, Rgba> byName_;
    std::map<std::string, Ramp> ramps_;
};

}  // namespace art
