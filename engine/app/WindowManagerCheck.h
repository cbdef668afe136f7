// SPDX-License-Identifier: MIT
#pragma once
// Whether a window manager looks after the window. Desktop full screen is a request to it: with
// none (a bare X server), nobody answers, and the window has to cover the screen by itself.

struct SDL_Window;

namespace eng {

/// False only on an X display that no window manager has claimed; true elsewhere.
bool hasWindowManager(SDL_Window* window);

}  // namespace eng
