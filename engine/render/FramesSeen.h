// SPDX-License-Identifier: MIT
#pragma once
// Whether anyone will see this run's frames: a window does, a headless run only when it captures
// one. Work that only changes how a frame looks (effects, laying out text) is skipped when no one
// will, so an undrawn run does the game's work alone. The game's results never depend on it.

namespace eng {

/// True unless the run said no frame of it will be seen (the default, so a test draws it all).
bool framesSeen();
void setFramesSeen(bool seen);

/// While one lives no frame is seen (a simulated run, a benchmark or test of one); the setting
/// before it comes back when it ends.
class FramesUnseen {
  public:
    FramesUnseen() : before_(framesSeen()) { setFramesSeen(false); }
    ~FramesUnseen() { setFramesSeen(before_); }
    FramesUnseen(const FramesUnseen&) = delete;
    FramesUnseen& operator=(const FramesUnseen&) = delete;

  private:
    bool before_;
};

}  // namespace eng
