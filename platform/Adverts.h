// SPDX-License-Identifier: MIT
#pragma once
// Whether this build plays adverts. It is a setting of the build (none by default): without an
// advert service the rentals are simply free, and nothing on screen promises a video.

namespace adverts {
bool available();
}  // namespace adverts
