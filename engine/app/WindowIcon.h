// SPDX-License-Identifier: MIT
#pragma once
// The app's own icon on its desktop window, from the image its identity names.

struct SDL_Window;

namespace eng {

/// Sets the icon named by appIdentity().windowIcon; without one, or when it cannot be read
/// (logged), the window keeps the system's.
void showAppIcon(SDL_Window* window);

}  // namespace eng
