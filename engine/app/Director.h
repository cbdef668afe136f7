// SPDX-License-Identifier: MIT
#pragma once
// The application's conductor: the view, the running scene and the hand-over to the next one
// (a fade through black), the frame interval, the bars around the play area, stopping and
// restarting the frame loop, the end.

#include <memory>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Screen.h"

namespace eng {

class Renderer;
class Scene;
class View;

class Director {
  public:
    static Director& instance();

    void setView(std::unique_ptr<View> view);
    View* getView() const { return view_.get(); }

    /// Seconds between frames (1/60 by default); headless runs step by exactly this.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }

    /// Shortcuts to the Screen's design resolution and visible part.
    void setDesignResolution(Size design, ResolutionPolicy policy) {
        Screen::instance().setDesignResolution(design, policy);
    }
    Size getVisibleSize() const { return Screen::instance().visibleSize(); }
    Vec2 getVisibleOrigin() const { return Screen::instance().visibleOrigin(); }

    /// Makes `scene` the running scene (when there is none yet).
    void runWithScene(Scene* scene);
    /// Hands over to `scene`: the old one fades to black over half of `fadeSeconds`, the new one
    /// fades in over the other half (0: at once). The new scene runs from the start of the fade,
    /// the old one until its end.
    void replaceScene(Scene* scene, float fadeSeconds = 0.f);
    /// The scene on screen (the old one during the first half of a fade).
    Scene* getRunningScene() const;
    bool isInTransition() const { return static_cast<bool>(next_); }

    /// Stops and restarts the frame loop: no input, ticks or drawing while stopped.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// Ends the application after the current frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame of the world: the fade, then actions, updates and timers.
    void tick(float dt);
    /// The colour of the bars beside or above and below the play area (black until set).
    void setBarColor(Color4B color) { barColor_ = color; }
    /// Starts a frame on `renderer`: the bars, the play area cleared to black, and every drawing
    /// after it kept inside the play area.
    void beginFrame(Renderer& renderer) const;
    /// Draws the scene on screen and the fade over it.
    void draw(Renderer& renderer);
    /// Lets the scenes go and closes the view (the app is ending); the director is then as new,
    /// not ended, for a run that may follow in the same process.
    void shutdown();

  private:
    void finishTransition();

    std::unique_ptr<View> view_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    Color4B barColor_{0, 0, 0, 255};
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace eng
