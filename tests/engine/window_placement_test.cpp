// SPDX-License-Identifier: MIT
// The window's size and place kept between runs in the data folder.
#include "engine/app/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "tests/engine/TempFolder.h"

namespace {

using eng::WindowPlacement;

TEST(WindowPlacementFile, ASavedPlacementReadsBackAsItWas) {
    TempFolder data;
    eng::host::setDataDir(data.path());
    const std::string path = eng::windowPlacementPath();
    eng::host::setDataDir("");
    EXPECT_EQ(path, data / "window.txt");
    for (const WindowPlacement p :
         {WindowPlacement{120, 80, 540, 960}, WindowPlacement{-1900, -20, 1280, 720},
          WindowPlacement{0, 0, 16, 16384}}) {
        ASSERT_TRUE(eng::saveWindowPlacement(path, p));
        EXPECT_EQ(eng::loadWindowPlacement(path), p);
    }
}

TEST(WindowPlacementFile, AMissingOrDamagedFileMeansTheDefaults) {
    TempFolder data;
    const std::string path = data / "window.txt";
    EXPECT_FALSE(eng::loadWindowPlacement(path)) << "no file yet";
    EXPECT_FALSE(eng::loadWindowPlacement("")) << "no data folder";
    const char* damaged[] = {
        "",
        "120 80 540",        // cut short
        "120 80 540 960 7",  // one too many
        "120 80 540x960",    // not four numbers
        "left top 540 960",
        "120 80 0 960",  // a size no window may have
        "120 80 540 99999",
        "120 80 -540 960",
        "99999999999 80 540 960",  // past what a number holds
        "3000000 80 540 960",      // no screen is that far
        "120 80 540 960\n\x01\xff",
    };
    for (const char* text : damaged) {
        writeTestFile(path, text);
        EXPECT_FALSE(eng::loadWindowPlacement(path)) << '"' << text << '"';
    }
    writeTestFile(path, std::string(4096, '1'));
    EXPECT_FALSE(eng::loadWindowPlacement(path)) << "a file far longer than one line";
    writeTestFile(path, "  120\t80 540 960\r\n");
    EXPECT_EQ(eng::loadWindowPlacement(path), (WindowPlacement{120, 80, 540, 960}))
        << "blanks around the numbers are fine";
}

}  // namespace
