// SPDX-License-Identifier: MIT
#pragma once
// The pixel-art frames of the menus, the popups and the buttons: which picture each is cut
// from, where it is cut and how large its pixels are drawn.

#include "engine/scene/NineSlice.h"

namespace frames {

/// The rim over a button's flat face, `size` design units (the button's tap area).
eng::NineSlice* createButtonFrame(eng::Size size);
/// Gives a button's rim the look of a button held down, or back the raised one.
void showPressed(eng::NineSlice& frame, bool pressed);
/// The popups' riveted panel with its dark face.
eng::NineSlice* createPanel(eng::Size size);
/// The rim around a menu's list, open in the middle.
eng::NineSlice* createMenuFrame(eng::Size size);

}  // namespace frames
