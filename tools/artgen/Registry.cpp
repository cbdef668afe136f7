// SPDX-License-Identifier: MIT
#include "tools/artgen/Registry.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace art {

namespace {

std::map<std::string, FamilyDraw>& registry() {
    // Built on first use, since registrars in other source files may run in any order and before
    // this file's own statics.
    static std::map<std::string, FamilyDraw> families;
    return families;
}

}  // namespace

FamilyRegistrar::FamilyRegistrar(const char* name, FamilyDraw draw) {
    // A second family under the same name replaces the first.
    registry()[name] = draw;
}

std::vector<Family> allFamilies() {
    std::vector<Family> out;
    for (const auto& [name, draw] : registry()) out.push_back({name, draw});
    return out;
}

std::optional<Family> findFamily(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) return std::nullopt;
    return Family{it->first, it->second};
}

bool isSearchFolder(const std::string& folder) {
    static const std::array<std::string, 20> kFolders = {
        "Background", "Bgm",     "Buff",   "Daddy",   "Data",    "Dog",   "Etc",
        "Flag",       "font",    "Food",   "Friends", "Goldbox", "Icons", "Logo",
        "Mob",        "Present", "Rental", "res",     "Sfx",     "Skills"};
    return std::find(kFolders.begin(), kFolders.end(), folder) != kFolders.end();
}

void ArtContext::emit(const std::string& folder, const std::string& name, const Canvas& canvas,
                      float scale) {
    if (!isSearchFolder(folder)) throw std::runtime_error(name + ": unknown folder " + folder);
    // Names must be unique across folders, not just within one.
    for (const Image& image : images_)
        if (image.name == name) throw std::runtime_error(name + " drawn twice");
    if (canvas.width() <= 0 || canvas.height() <= 0) throw std::runtime_error(name + " is empty");
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba p = canvas.at(x, y);
            if (!p.clear() && !pal.contains(p))
                throw std::runtime_error(name + ": pixel (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ") is not a palette colour");
        }
    images_.push_back({folder, name, canvas, scale});
}

}  // namespace art
