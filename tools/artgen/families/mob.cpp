// SPDX-License-Identifier: MIT
// The hundred mobs: the bosses of days 1 to 100 (and the foods of days 101 to 200), each the
// big mean version of that day's food.
// artgen uses: assets/art/edible
// artgen uses: tools/artgen/families/edible
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/edible/Monster.h"

ARTGEN_FAMILY(mob) {
    for (const art::Recipe& r : art::loadRecipes(art.source("edible/foods.txt")))
        art.emit("Mob", "mob_" + std::to_string(r.index), art::drawFoodMonster(art.pal, r, true),
                 17.0f);
}
