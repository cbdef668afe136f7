// SPDX-License-Identifier: MIT
#pragma once
// The front of the executable: reads the flags, applies the engine's (asset root, data folder,
// language, seed, clock, replay script) and runs the app.

namespace eng {

class AppDelegate;
class CommandLine;

/// `argv[first..]` are the flags and commands. --help prints the help and returns 0; a bad flag
/// or input script prints what is wrong and returns 2; a command word runs that command;
/// otherwise Application::run's exit code.
int launch(int argc, char** argv, int first, AppDelegate& delegate, CommandLine& commandLine);

}  // namespace eng
