// SPDX-License-Identifier: MIT
// Every test program runs without a screen or a sound card: SDL gets its offscreen video and dummy
// audio drivers unless the caller chose others. Nor does it reach the desktop's session bus, so
// no test keeps a password in the player's own keyring: a test that wants one starts its own.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/yarvel-tests-have-no-session-bus",
           1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
