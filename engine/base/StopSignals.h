// SPDX-License-Identifier: MIT
#pragma once
// Ctrl-C, SIGTERM and SIGHUP ask the program to stop rather than end it where it stands, so that
// what it is doing ends cleanly: its temporary folders removed, its output written, its store
// flushed. Long loops look at `stopSignal()` and end.

namespace eng {

/// From now on SIGINT, SIGTERM and SIGHUP ask to stop; a second one while the program stops ends
/// it at once, as the signal would have.
void catchStopSignals();
/// The signal that asked to stop, or 0.
int stopSignal();
/// The exit code of a program a signal stopped: 128 + the signal, as a shell shows it.
inline int exitCodeOfSignal(int signal) {
    return 128 + signal;
}

}  // namespace eng
