// SPDX-License-Identifier: MIT
#pragma once
// What the application tells the engine at the moments that matter: launch, going to the
// background (on the desktop: minimised; losing the focus does not count), coming back, and the
// end of the run.

namespace eng {

/// Bits asked of the drawing surface before it is created (where the backend takes a request).
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

class AppDelegate {
  public:
    virtual ~AppDelegate() = default;

    /// Asked once, before the view's surface is created.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Sets up the view and runs the first scene; false ends the app at once.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The frame loop has ended: the last moment to write out what is still in memory, before
    /// the engine shuts down and a headless run's fresh data folder goes.
    virtual void applicationWillTerminate() {}
};

}  // namespace eng
