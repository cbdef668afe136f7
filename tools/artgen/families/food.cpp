// SPDX-License-Identifier: MIT
// The hundred foods of days 1 to 100 (and the bosses of days 101 to 200), from the recipes in
// assets/art/edible/foods.txt.
// artgen uses: assets/art/edible
// artgen uses: tools/artgen/families/edible
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/edible/Monster.h"

ARTGEN_FAMILY(food) {
    for (const art::Recipe& r : art::loadRecipes(art.source("edible/foods.txt"))) {
        const float scale = 26.0f;  // 22 to 30 by stage; 40 as a late boss
        art.emit("Food", "food_" + std::to_string(r.index), art::drawFoodMonster(art.pal, r, false),
                 scale);
    }
}
