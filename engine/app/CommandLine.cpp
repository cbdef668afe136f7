// SPDX-License-Identifier: MIT
#include "engine/app/CommandLine.h"

#include "engine/base/AppIdentity.h"
#include "engine/cli/Values.h"

namespace eng {
namespace {

// The calendar's four-digit years: a clock beyond them overflows the game's time arithmetic and
// names its files with nonsense dates.
constexpr double kEarliestClock = 0.0;
constexpr double kLatestClock = 253402300799.0;

/// A check that only stores the flag's one value.
cli::Check into(std::string& field) {
    return [&field](const std::vector<std::string>& v) {
        field = v[0];
        return std::string();
    };
}

std::string programName() {
    return appIdentity().name.empty() ? "app" : appIdentity().name;
}

}  // namespace

CommandLine::CommandLine(std::string manSection)
    : manSection_(std::move(manSection)), root_(programName()) {
    addEngineFlags();
    for (const auto& [key, meaning] :
         {std::pair{"mouse", "touch"},
          std::pair{"mouse wheel, touchpad", "scroll the list under the pointer"},
          std::pair{"Escape, Backspace", "back"}, std::pair{"F11", "full screen and back"},
          std::pair{"hold U", "device upside down"},
          std::pair{"controller A, B, X, Start", "Enter, back, Space, the menu key"},
          std::pair{"controller d-pad, left stick", "arrows (plug in or out at any time)"}})
        addKey(key, meaning);
}

void CommandLine::addKey(const std::string& key, const std::string& meaning) {
    root_.section("Keys", "  " + key + " = " + meaning);
}

void CommandLine::addEngineFlags() {
    using cli::notA;
    using cli::numberIn;
    LaunchOptions& o = options_;
    cli::Command& r = root_;
    r.toggle("--headless",
             "no window: offscreen, software drawing, fixed 1/60 s steps, as fast as possible; "
             "needs --seconds or --frames; without --data-dir it plays on a fresh temporary data "
             "folder, removed at exit, and leaves the player's own alone",
             [&o] { o.headless = true; });
    r.flag("--seconds", {"S"}, "stop after S seconds of game time", [&o](const auto& a) {
        const auto s = numberIn<double>(a[0]);
        if (!s || *s <= 0) return notA("a positive number of seconds", a[0]);
        o.seconds = *s;
        return std::string();
    });
    r.flag("--frames", {"N"}, "stop after N frames", [&o](const auto& a) {
        const auto n = numberIn<long>(a[0]);
        if (!n || *n <= 0) return notA("a positive frame count", a[0]);
        o.frames = *n;
        return std::string();
    });
    r.flag("--screenshot", {"FILE"}, "write the last frame as PNG", into(o.screenshot));
    r.flag("--shot", {"S", "FILE"}, "write the frame at game time S as PNG (repeatable)",
           [&o](const auto& a) {
               const auto time = numberIn<double>(a[0]);
               if (!time || *time < 0) return notA("a time in seconds", a[0]);
               o.shots.push_back({*time, a[1]});
               return std::string();
           });
    r.flag("--input", {"FILE"},
           "replay input: lines of 'TIME tap X Y', 'TIME drag X0 Y0 X1 Y1 DURATION', 'TIME "
           "back', 'TIME upsidedown on|off' (design units, 1000 wide, y up)",
           into(o.inputFile));
    r.flag("--seed", {"N"}, "seed every random draw, so that a run can be repeated",
           [&o](const auto& a) {
               const auto seed = numberIn<std::uint32_t>(a[0]);
               if (!seed) return notA("a seed from 0 to 4294967295", a[0]);
               o.seed = *seed;
               return std::string();
           });
    r.flag("--clock", {"EPOCH"},
           "start the wall clock at that Unix time, from 0 (1970) to 253402300799 (the last "
           "second of 9999); it then moves with game time",
           [&o](const auto& a) {
               const auto epoch = numberIn<double>(a[0]);
               if (!epoch || *epoch < kEarliestClock || *epoch > kLatestClock)
                   return notA("a Unix time from 0 (1970) to 253402300799 (the end of 9999)", a[0]);
               o.clock = *epoch;
               return std::string();
           });
    r.flag("--window", {"WxH"},
           "window (or headless surface) size in pixels, default 540x960; without it a window "
           "opens with the size and place it had when the last run ended, brought inside the "
           "screen, or the first time as large as the screen allows; a window wider than tall "
           "opens the menus in a panel beside the field",
           [&o](const auto& a) {
               const std::string& s = a[0];
               const std::size_t x = s.find('x');
               if (x == std::string::npos) return notA("a size like 540x960", s);
               const auto w = numberIn<int>(std::string_view(s).substr(0, x));
               const auto h = numberIn<int>(std::string_view(s).substr(x + 1));
               if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384)
                   return notA("a size like 540x960", s);
               o.windowWidth = *w;
               o.windowHeight = *h;
               o.windowGiven = true;
               return std::string();
           });
    r.flag("--data-dir", {"DIR"},
           "keep every file of the player in DIR instead of the data folder (see Files); a "
           "headless run without it plays on a fresh temporary folder",
           into(o.dataDir));
    r.flag("--lang", {"en|ko|ja"},
           "use this language instead of the device's (see Environment); a language chosen in "
           "the game's options wins over both",
           [&o](const auto& a) {
               if (a[0] != "en" && a[0] != "ko" && a[0] != "ja") return notA("en, ko or ja", a[0]);
               o.language = a[0];
               return std::string();
           });
    r.flag("--assets", {"DIR"},
           "root of the generated asset folders (default: ../share/" + programName() +
               " beside the executable when installed, else the build's assets/; --version "
               "names the one in use)",
           into(o.assets));
    r.toggle("--version", "the version, the commit it was built from and the asset folder in use",
             [&o] { o.version = true; });
    r.toggle("--man-page", "this help, with every command's, as a manual page (roff)",
             [&o] { o.manPage = true; });
}

}  // namespace eng
