// SPDX-License-Identifier: MIT
#include "engine/base/StopSignals.h"

#include <signal.h>

#include <initializer_list>

namespace eng {
namespace {

volatile sig_atomic_t gStopSignal = 0;

void askToStop(int signal) {
    if (gStopSignal != 0) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    gStopSignal = signal;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    // Interrupted waits go on: the loops see the request at their next turn.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return gStopSignal;
}

}  // namespace eng
