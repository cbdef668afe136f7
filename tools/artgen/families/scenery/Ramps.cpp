// SPDX-License-Identifier: MIT
#include "tools/artgen/families/scenery/Ramps.h"

#include <map>
#include <stdexcept>

namespace scenery::ramps {
namespace {

std::map<std::string, Rgba>& named() {
    static std::map<std::string, Rgba> colours;
    return colours;
}

}  // namespace

void usePalette(const art::Palette& palette) {
    // Clearing first keeps names of an earlier palette from lingering.
    named().clear();
    for (const auto& [name, c] : palette.colours()) named()[name] = c;
}

Rgba colour(const std::string& name) {
    const auto it = named().find(name);
    if (it == named().end()) throw std::out_of_range("palette has no colour \"" + name + "\"");
    return it->second;
}

// The order is fixed, as Painter::fill uses the position as brightness: index 2 is what flat light
// shows.
Shades make(const char* darkest, const char* shadow, const char* base, const char* light) {
    return {{colour(darkest), colour(shadow), colour(base), colour(light)}};
}

Shades gold() {
    return make("brown", "rust", "gold", "lemon");
}
Shades wood() {
    return make("cocoa", "brown", "tan", "beige");
}
Shades steel() {
    return make("ink", "slate", "steel", "white");
}
Shades red() {
    return make("black", "wine", "red", "pink");
}
Shades orange() {
    return make("wine", "rust", "orange", "peach");
}
Shades green() {
    return make("forest", "leaf", "lime", "lemon");
}
Shades leaf() {
    return make("ink", "forest", "leaf", "lime");
}
Shades blue() {
    return make("ink", "navy", "blue", "sky");
}
Shades magenta() {
    return make("plum", "purple", "magenta", "pink");
}
Shades purple() {
    return make("black", "plum", "purple", "magenta");
}
Shades cream() {
    return make("tan", "beige", "cream", "white");
}
// Its base is "sky", so flat light paints it light blue; for pure white, pass the constant
// scenery::white to solid.
Shades white() {
    return make("slate", "steel", "sky", "white");
}
Shades dark() {
    return make("black", "ink", "slate", "steel");
}
Shades dirt() {
    return make("black", "cocoa", "brown", "tan");
}
Shades yellow() {
    return make("rust", "gold", "lemon", "cream");
}
// The light then makes no difference, though seams can still appear.
Shades solid(Rgba c) {
    return {{c, c, c, c}};
}

}  // namespace scenery::ramps
