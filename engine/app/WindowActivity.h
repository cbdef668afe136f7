// SPDX-License-Identifier: MIT
#pragma once
// What the window's state means for the app. Minimised, the app is away, as a phone app in the
// background: the frame loop stops (the delegate hears it) and music and effects pause where
// they are. Without the focus it plays on at a lower frame rate, quiet, unless the rules the game
// sets say otherwise (heard on, or away as when minimised).

namespace eng {

class AppDelegate;

/// How the app behaves while its window lacks the focus; the game keeps these as options.
struct BackgroundRules {
    bool muteWhenUnfocused = true;
    bool pauseWhenUnfocused = false;
};

class WindowActivity {
  public:
    explicit WindowActivity(AppDelegate& delegate) : delegate_(delegate) {}

    /// The rules every window follows from now on (and the one open now, at its next change).
    static void setRules(BackgroundRules rules);
    static BackgroundRules rules();

    void setFocused(bool focused);
    void setMinimised(bool minimised);
    /// The rules changed: the state in effect follows them now.
    void refresh() { apply(); }

    /// The frame loop is stopped and the sound paused.
    bool isAway() const { return away_; }
    /// The window plays on without the focus (at a lower frame rate).
    bool isUnfocused() const { return !focused_ && !away_; }

  private:
    void apply();

    AppDelegate& delegate_;
    bool focused_ = true;
    bool minimised_ = false;
    bool away_ = false;
};

}  // namespace eng
