// SPDX-License-Identifier: MIT
// The nine present boxes that fly in and burst open.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

namespace scenery {
namespace {

// Paints gift boxes on 20 by 20 canvases from one table whose rows give a name, two colour ramps,
// an emblem and a sparkle count. The family block sets the palette first, because the table itself
// builds ramps. It then walks the names in table order, and each name is looked up again to paint
// its box and is also the name the picture is emitted under.
enum class Emblem { coin, cube, sword, burst, coinUp, bomb };

struct PresentLook {
    const char* name;
    Shades body, ribbon;
    Emblem emblem;
    // Indexes the three spots in present(), so it must stay between 0 and 3.
    int sparkles;  // rarer boxes glitter more
};

std::vector<PresentLook> looks() {
    return {
        {"present_coin_normal", ramps::cream(), ramps::red(), Emblem::coin, 0},
        {"present_coin_unique", ramps::blue(), ramps::gold(), Emblem::coin, 1},
        {"present_coin_epic", ramps::purple(), ramps::gold(), Emblem::coin, 3},
        {"present_cube_normal", ramps::steel(), ramps::magenta(), Emblem::cube, 0},
        {"present_cube_unique", ramps::magenta(), ramps::gold(), Emblem::cube, 2},
        {"present_autoattack_buff", ramps::orange(), ramps::blue(), Emblem::sword, 0},
        {"present_damage_buff", ramps::red(), ramps::yellow(), Emblem::burst, 0},
        {"present_coin_buff", ramps::green(), ramps::gold(), Emblem::coinUp, 0},
        {"present_doodoong", ramps::dark(), ramps::red(), Emblem::bomb, 0},
    };
}

// The emblem is drawn and outlined on its own, then stuck on the front where the ribbons
// cross, so it reads on every wrapping colour.
Canvas emblem(Emblem kind) {
    Canvas em(20, 20);
    Painter p(em);
    const Frame badge{5, 8.5f, 10};
    switch (kind) {
        case Emblem::coin:
            drawCoinMotif(p, badge);
            break;
        case Emblem::cube:
            drawCubeMotif(p, badge);
            break;
        case Emblem::sword:
            drawSword(p, badge);
            break;
        case Emblem::burst:
            drawBurst(p, badge, ramps::orange());
            break;
        case Emblem::coinUp:
            // The arrow is painted second, so it lies on top wherever it meets the coin.
            drawCoinMotif(p, {3.5f, 9, 9});
            drawArrowMotif(p, {10, 8.5f, 8}, 8, 8, -1, ramps::green());
            break;
        case Emblem::bomb:
            drawBomb(p, badge);
            break;
    }
    p.outline();
    return em;
}

Canvas present(const PresentLook& look) {
    Canvas pm(20, 20);
    Painter p(pm);
    drawGift(p, {1, 1.5f, 18}, look.body, look.ribbon);
    p.outline();
    // Both canvases are 20 by 20, so at offset 0, 0 the emblem's coordinates are also the box's.
    // The sparkles follow the outline pass and the emblem, so they get no outline and stay on top.
    pm.blit(emblem(look.emblem), 0, 0);
    const int spots[3][2] = {{2, 2}, {17, 6}, {3, 12}};
    for (int k = 0; k < look.sparkles; ++k) drawSparkle(p, spots[k][0], spots[k][1]);
    return pm;
}

const std::vector<std::string>& presentNames() {
    // Built on the first call and kept. Only the names are stored; the ramps are made afresh by
    // each looks() call.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const PresentLook& look : looks()) n.push_back(look.name);
        return n;
    }();
    return names;
}

Canvas presentBox(const std::string& name) {
    for (const PresentLook& look : looks())
        if (name == look.name) return present(look);
    // An unknown name gets the first row's box instead of an error. Names from presentNames()
    // always match above.
    return present(looks().front());
}

}  // namespace
}  // namespace scenery

ARTGEN_FAMILY(scenery_presents) {
    scenery::ramps::usePalette(art.pal);
    for (const std::string& name : scenery::presentNames())
        art.emit("Present", name, scenery::presentBox(name), 26.0f);
}
