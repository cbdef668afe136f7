// SPDX-License-Identifier: MIT
#include "engine/app/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace eng {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                  unsigned long*, unsigned long*, unsigned char**);
using Free = int (*)(void*);

}  // namespace

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // SDL has the library open already; it is asked for the three calls needed, so the game
    // links to no X library itself.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    const auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    const auto getProperty =
        reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(x11, "XGetWindowProperty"));
    const auto xFree = reinterpret_cast<Free>(SDL_LoadFunction(x11, "XFree"));
    bool managed = true;
    if (internAtom && getProperty && xFree) {
        Display* display = info.info.x11.display;
        // A window manager that follows the desktop conventions names itself on the root window.
        const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        managed = false;
        if (check != None) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                            &type, &format, &count, &after, &data) == Success &&
                data) {
                managed = type == XA_WINDOW && count == 1;
                xFree(data);
            }
        }
    }
    SDL_UnloadObject(x11);
    return managed;
}

#else

bool hasWindowManager(SDL_Window*) {
    return true;
}

#endif

}  // namespace eng
