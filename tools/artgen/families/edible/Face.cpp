// SPDX-License-Identifier: MIT
#include "tools/artgen/families/edible/Face.h"

#include <algorithm>
#include <cmath>

namespace art {

void drawFace(Canvas& c, const Palette& pal, Pt centre, const FaceStyle& s) {
    const Rgba black = pal["black"], white = pal["white"], red = pal["red"], pink = pal["pink"];
    const float half = std::max(2.0f, s.spacing / 2);
    const float big = std::max(1.0f, s.spacing / 7);  // 1 for food, 2 or more for the big mobs
    const int cy = static_cast<int>(std::floor(centre.y));
    for (int side : {-1, 1}) {
        const int ex = static_cast<int>(std::floor(centre.x + static_cast<float>(side) * half));
        // The default spacing of 6 gives big = 1, so w = 2 and h = 3; spacing 14 gives big = 2, w
        // = 3 and h = 5.
        const int w = static_cast<int>(big) + 1, h = static_cast<int>(big * 1.5f) + 2;
        // White of the eye with the pupil toward the left.
        c.fillRect(ex - w / 2, cy - h / 2, w + 1, h, white);
        // From mean 2 the pupil starts one row lower and loses one row, so its foot stays put and
        // white shows above it.
        c.fillRect(ex - w / 2, cy - h / 2 + (s.mean >= 2 ? 1 : 0),
                   std::max(1, w / 2 + (big > 1 ? 1 : 0)), h - (s.mean >= 2 ? 1 : 0), black);
        if (s.mean >= 1) {
            // Brows slant down toward the nose.
            const int top = cy - h / 2 - 1;
            for (int i = -w / 2 - 1; i <= w / 2 + 1; ++i) {
                const int inner = side < 0 ? i : -i;
                // inner grows toward the nose on both sides; with w = 2 it runs from -2 to 2, and
                // a furious brow drops 0, 0, 1, 1, 2 rows.
                const int drop = s.mean >= 2 ? (inner + w / 2 + 1) / 2 : (inner > 0 ? 1 : 0);
                c.set(ex + i, top + drop, black);
                if (big > 1) c.set(ex + i, top + drop - 1, black);
            }
        } else if (s.variant % 2 == 0) {
            c.set(ex - side * (w / 2 + 1), cy + h / 2 + 1, pink);
            c.set(ex - side * (w / 2 + 1) + side, cy + h / 2 + 1, pink);
        }
    }
    // The mouth sits under the eyes.
    const int mx = static_cast<int>(std::floor(centre.x)) - 1,
              my = cy + static_cast<int>(big * 1.5f) + 2;
    const int mw = std::max(1, static_cast<int>(half * 0.6f + big));
    if (s.mean == 0) {
        if (s.variant % 3 == 0) {
            // Only the two end pixels stay on row my, which turns the line into a smile.
            for (int i = -mw; i <= mw; ++i) c.set(mx + i, my + (std::abs(i) < mw ? 1 : 0), black);
        } else {
            for (int i = -mw + 1; i <= mw - 1; ++i)
                c.set(mx + i, my, black), c.set(mx + i, my + 1, i == 0 ? red : black);
        }
        return;
    }
    const int mh = s.mean >= 2 ? static_cast<int>(big) + 2 : static_cast<int>(big) + 1;
    for (int j = 0; j < mh; ++j)
        for (int i = -mw; i <= mw; ++i) {
            const bool corner = j == mh - 1 && std::abs(i) == mw;
            if (!corner) c.set(mx + i, my + j, black);
        }
    if (mh >= 3) c.fillRect(mx - mw / 2, my + mh - 2, mw, 1, red);
    if (s.mean >= 2) {
        // Teeth along the top lip; fangs for the mobs.
        for (int i = -mw + 1; i <= mw - 1; i += 2) c.set(mx + i, my, white);
        // The outermost teeth already sit mw - 1 from the middle, so a fang lengthens one of them
        // downward.
        if (s.fangs) {
            for (int side : {-1, 1}) {
                const int fx = mx + side * (mw - 1);
                for (int k = 0; k < static_cast<int>(big) + 1; ++k) c.set(fx, my + k, white);
                if (big > 1) c.set(fx - side, my, white);
            }
        }
    }
}

}  // namespace art
