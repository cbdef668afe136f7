// SPDX-License-Identifier: MIT
#pragma once
// Runs the app: SDL and audio up, the delegate's launch, then the frame loop until the end, then
// the delegate's last word; a window's size and place are kept for the next run.
// Each frame: input (desktop events, the replay script, accelerometer samples), the world tick,
// drawing, frame captures, then the release pool is drained and the frame's store writes land in
// one transaction. A window runs in real time at the
// Director's interval; a headless run steps by exactly that interval, as fast as it can; in a web
// page the browser calls each display refresh and a frame runs once the interval has about passed.

#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/InputScript.h"

namespace eng {

class AppDelegate;

class Application {
  public:
    /// The flags the app was launched with (defaults before `run`).
    static const LaunchOptions& options();

    /// Runs until the app ends or the requested time is up; the exit code (0: fine, 1: the app
    /// could not start or a capture could not be written).
    static int run(AppDelegate& delegate, const LaunchOptions& options,
                   std::vector<ScriptEvent> script = {});
};

}  // namespace eng
