// SPDX-License-Identifier: MIT
// The frames the menus, the popups and the buttons are drawn in: small pictures the game cuts
// into nine (corners kept, edges and middle stretched), and the close button's cross.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <algorithm>
#include <vector>

namespace scenery {
namespace {

using art::kClear;

// The game draws one pixel of every frame about this many design units wide.
constexpr float kFramePixelUnits = 4.f;

/// One ring of a bevelled frame: the colour of its top and left sides, where the light falls,
/// and of its bottom and right sides.
struct Ring {
    Rgba lit;
    Rgba shaded;
};

/// A square frame `size` pixels wide: ring 0 is the outermost; pixels inside the rings are
/// `middle`. A rounded frame has its outermost corners cut off.
Canvas bevelled(int size, const std::vector<Ring>& rings, Rgba middle, bool rounded) {
    Canvas pm(size, size);
    const int last = size - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int depth = std::min({x, y, last - x, last - y});
            if (depth >= static_cast<int>(rings.size())) {
                pm.set(x, y, middle);
                continue;
            }
            const Ring& ring = rings[static_cast<std::size_t>(depth)];
            // The top and left sides are lit, up to the corners they share with the others.
            const bool lit = (y == depth && x < last - depth) || (x == depth && y < last - depth);
            pm.set(x, y, lit ? ring.lit : ring.shaded);
        }
    if (!rounded) return pm;
    for (const int x : {0, last})
        for (const int y : {0, last}) {
            pm.set(x, y, kClear);
            if (rings.size() > 1)
                pm.set(x == 0 ? 1 : last - 1, y == 0 ? 1 : last - 1, rings[0].lit);
        }
    return pm;
}

Ring plain(const char* name) {
    const Rgba c = ramps::colour(name);
    return {c, c};
}

/// A button's frame over its flat face: a dark outline and a bevel of light and shade that
/// suits a face of any colour. Square, so the lighter edge under it does not show at the
/// corners.
Canvas button() {
    const Rgba black = ramps::colour("black");
    return bevelled(5,
                    {plain("black"), {ramps::colour("white").withAlpha(110), black.withAlpha(120)}},
                    kClear, false);
}

/// The same button held down: the shade falls on the top and left, inside the outline.
Canvas buttonPressed() {
    const Rgba black = ramps::colour("black");
    return bevelled(5,
                    {plain("black"), {black.withAlpha(150), ramps::colour("white").withAlpha(40)}},
                    kClear, false);
}

/// The popups' panel: a riveted steel rim around a dark face.
Canvas panel() {
    const Rgba black = ramps::colour("black");
    Canvas pm = bevelled(13,
                         {plain("black"),
                          {ramps::colour("white"), ramps::colour("slate")},
                          {ramps::colour("steel"), ramps::colour("slate")},
                          {ramps::colour("slate"), ramps::colour("ink")},
                          plain("black"),
                          {ramps::colour("ink"), black}},
                         black, true);
    const Rgba rivet = ramps::colour("gold");
    for (const int x : {2, 10})
        for (const int y : {2, 10}) pm.set(x, y, rivet);
    return pm;
}

/// The menus' list: a thinner steel rim, open in the middle so the list's own colours show.
Canvas menu() {
    return bevelled(9,
                    {plain("black"),
                     {ramps::colour("steel"), ramps::colour("slate")},
                     {ramps::colour("slate"), ramps::colour("ink")},
                     plain("black")},
                    kClear, true);
}

/// The close button's cross: two thick white strokes, outlined dark.
Canvas cross() {
    constexpr int kSize = 13;
    Canvas pm(kSize, kSize);
    const Rgba white = ramps::colour("white");
    for (int i = 2; i < kSize - 3; ++i) {
        pm.set(i, i, white);
        pm.set(i + 1, i, white);
        pm.set(kSize - 1 - i, i, white);
        pm.set(kSize - 2 - i, i, white);
    }
    pm.outline(ramps::colour("black"));
    return pm;
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_frames) {
    scenery::ramps::usePalette(art.pal);
    const float scale = scenery::kFramePixelUnits * art::kCsf;
    art.emit("Etc", "frame_button", scenery::button(), scale);
    art.emit("Etc", "frame_button_pressed", scenery::buttonPressed(), scale);
    art.emit("Etc", "frame_panel", scenery::panel(), scale);
    art.emit("Etc", "frame_menu", scenery::menu(), scale);
    art.emit("Icons", "icon_close", scenery::cross(), 20.f);
}
