// SPDX-License-Identifier: MIT
#include "tools/artgen/PixelGrid.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace art {

std::map<std::string, Canvas> parsePixelGrids(const std::string& text, const Palette& pal,
                                              const std::string& origin) {
    std::map<char, Rgba> legend;
    std::map<std::string, Canvas> grids;
    std::istringstream in(text);
    std::string line, current;
    std::vector<std::string> rows;
    int number = 0;
    // Captures `number` by reference, so each message carries the line reached at that moment.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(origin + ":" + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++number;
        if (!current.empty()) {
            if (line == "end") {
                if (rows.empty()) fail("grid " + current + " has no rows");
                Canvas c(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
                // Every character was checked when its row was read, so `legend[...]` finds an
                // entry here and never adds one.
                for (std::size_t y = 0; y < rows.size(); ++y)
                    for (std::size_t x = 0; x < rows[y].size(); ++x)
                        c.set(static_cast<int>(x), static_cast<int>(y), legend[rows[y][x]]);
                grids[current] = c;
                current.clear();
                rows.clear();
                continue;
            }
            if (!rows.empty() && line.size() != rows[0].size()) fail("row length differs");
            // Blank lines and '#' get no special treatment inside a grid: '#' is a pixel like any
            // other and needs a key.
            for (char ch : line)
                if (!legend.count(ch)) fail(std::string("key '") + ch + "' is not in the legend");
            rows.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        if (kind == "key") {
            std::string key, colour;
            if (!(words >> key >> colour) || key.size() != 1)
                fail("key needs a character and a colour");
            try {
                legend[key[0]] = colour == "clear" ? kClear : pal[colour];
            } catch (const std::out_of_range& e) {
                // Turns the palette's error for an unknown name into one that gives the origin and
                // line.
                fail(e.what());
            }
        } else if (kind == "grid") {
            if (!(words >> current)) fail("grid needs a name");
            if (grids.count(current)) fail("grid " + current + " twice");
        } else {
            fail("unknown line " + kind);
        }
    }
    // The text ran out inside a grid; without this check its rows would be lost silently.
    if (!current.empty()) fail("grid " + current + " has no end");
    return grids;
}

std::map<std::string, Canvas> loadPixelGrids(const std::string& path, const Palette& pal) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return parsePixelGrids(text.str(), pal, path);
}

}  // namespace art
