// SPDX-License-Identifier: MIT
#include "tools/artgen/families/edible/Recipe.h"

#include <sstream>
#include <stdexcept>

#include "tools/artgen/DataLines.h"

namespace art {

std::string Recipe::get(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

// The fallback covers an absent key only; std::stof throws on a value that does not start with a
// number.
float Recipe::num(const std::string& key, float fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : std::stof(it->second);
}

std::vector<Recipe> loadRecipes(const std::string& path) {
    std::vector<Recipe> recipes;
    for (auto [number, line] : readDataLines(path)) {
        const auto hash = line.find('#');
        Recipe r;
        if (hash != std::string::npos) {
            r.name = line.substr(hash + 1);
            while (!r.name.empty() && r.name.front() == ' ') r.name.erase(0, 1);
            line.resize(hash);
        }
        std::istringstream words(line);
        // A line with no leading number, such as one holding just a # note, is skipped.
        if (!(words >> r.index)) continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!(words >> r.kind)) throw std::runtime_error(where + "no kind");
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error(where + "expected key=value: " + word);
            // Splits at the first =, so a=b=c stores b=c. A repeated key keeps its last value.
            r.options[word.substr(0, eq)] = word.substr(eq + 1);
        }
        if (r.index != static_cast<int>(recipes.size()) + 1)
            throw std::runtime_error(where + "index " + std::to_string(r.index) + " out of order");
        recipes.push_back(r);
    }
    return recipes;
}

}  // namespace art
