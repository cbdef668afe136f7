// SPDX-License-Identifier: MIT
#pragma once
// One line of assets/art/edible/foods.txt: which food an index is and how it is drawn.
//   <index> <kind> key=value ... # name

#include <map>
#include <string>
#include <vector>

namespace art {

struct Recipe {
    int index = 0;
    std::string kind;
    std::string name;
    std::map<std::string, std::string> options;

    std::string get(const std::string& key, const std::string& fallback) const;
    float num(const std::string& key, float fallback) const;
    bool has(const std::string& key) const { return options.count(key) > 0; }
};

/// Throws std::runtime_error naming the line of a fault, and when the indexes are not
/// 1, 2, 3, ... without gaps.
std::vector<Recipe> loadRecipes(const std::string& path);

}  // namespace art
