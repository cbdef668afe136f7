// SPDX-License-Identifier: MIT
#include "tools/artgen/Palette.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "tools/artgen/DataLines.h"

namespace art {

Rgba Ramp::at(int step) const {
    if (steps_.empty()) return kClear;
    // The clamp needs a non-empty ramp, as its upper bound would otherwise be -1.
    return steps_[static_cast<std::size_t>(std::clamp(step, 0, size() - 1))];
}

int Ramp::find(Rgba c) const {
    for (int i = 0; i < size(); ++i) {
        if (steps_[static_cast<std::size_t>(i)].sameRgb(c)) return i;
    }
    return -1;
}

// A colour outside the ramp comes back unchanged. In a ramp of 3, index 1 shifted by 5 is clamped
// to index 2; the alpha of `c` is kept.
Rgba Ramp::shift(Rgba c, int by) const {
    const int i = find(c);
    if (i < 0) return c;
    return at(i + by).withAlpha(c.a);
}

Palette Palette::load(const std::string& path) {
    Palette pal;
    for (const auto& [number, line] : readDataLines(path)) {
        // Passed in by value: clang 14 (the fuzz build) cannot capture a structured binding.
        auto fail = [&path, lineNumber = number](const std::string& why) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + why);
        };
        std::istringstream words(line);
        std::string kind, name;
        words >> kind;
        if (!(words >> name)) fail("entry without a name");
        if (kind == "colour") {
            // Read as int because `>>` into an 8-bit type would take a single character, and so
            // that 256 or -1 can be rejected before narrowing.
            int r = -1, g = -1, b = -1;
            if (!(words >> r >> g >> b) || std::min({r, g, b}) < 0 || std::max({r, g, b}) > 255)
                fail("colour needs three values 0..255");
            if (pal.byName_.count(name)) fail("colour " + name + " twice");
            const Rgba c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                         static_cast<std::uint8_t>(b), 255};
            pal.colours_.emplace_back(name, c);
            pal.byName_[name] = c;
        } else if (kind == "ramp") {
            std::vector<Rgba> steps;
            for (std::string step; words >> step;) {
                auto it = pal.byName_.find(step);
                if (it == pal.byName_.end()) fail("ramp names unknown colour " + step);
                steps.push_back(it->second);
            }
            if (steps.size() < 2) fail("ramp needs two colours or more");
            pal.ramps_[name] = Ramp(std::move(steps));
        } else {
            fail("unknown entry " + kind);
        }
    }
    return pal;
}

Rgba Palette::operator[](const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("no colour named " + name);
    return it->second;
}

const Ramp& Palette::ramp(const std::string& name) const {
    auto it = ramps_.find(name);
    if (it == ramps_.end()) throw std::out_of_range("no ramp named " + name);
    return it->second;
}

bool Palette::contains(Rgba c) const {
    return std::any_of(colours_.begin(), colours_.end(),
                       [&](const auto& entry) { return entry.second.sameRgb(c); });
}

}  // namespace art
