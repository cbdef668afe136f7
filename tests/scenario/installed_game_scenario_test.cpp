// SPDX-License-Identifier: MIT
// The game as installed: `cmake --install` of this build into a fresh prefix puts the game in
// bin/, its assets under share/yarvel/ and the menu entry and the icons in the freedesktop places;
// the copy, started from another folder, finds its assets beside itself, plays the frames the
// build plays, its commands work, and nothing it does writes under the prefix.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   SDL_FreeSurface);
}

std::uint32_t pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
    std::uint32_t p = 0;
    std::memcpy(&p, row + 4 * x, sizeof p);
    return p;
}

/// Every file under `root` with its size and change time: what a run must leave as it was.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(
    const fs::path& root) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                        entry.last_write_time()};
    return files;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class InstalledGame : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string log = folder_ / "install.log";
        ASSERT_EQ(runProgram(YARVEL_CMAKE, {"--install", YARVEL_BUILD_DIR, "--prefix", prefix()},
                             log, log),
                  0)
            << readAll(log);
        fs::create_directories(elsewhere());
    }

    std::string prefix() const { return folder_ / "prefix"; }
    std::string game() const { return prefix() + "/bin/yarvel"; }
    /// The folder the installed game is started in: neither the build nor the prefix.
    std::string elsewhere() const { return folder_ / "elsewhere"; }

    /// Runs the installed game in `elsewhere()`; its output and errors in `said`.
    int runInstalled(const std::vector<std::string>& args, std::string* said = nullptr) {
        const std::string log = folder_ / ("run-" + std::to_string(++runs_) + ".log");
        const int code = runProgram(game(), args, log, log, elsewhere());
        const std::string text = readAll(log);
        if (said) *said = text;
        if (code != 0) ADD_FAILURE() << "installed yarvel exited with " << code << ":\n" << text;
        return code;
    }

    TempFolder folder_;
    int runs_ = 0;
};

TEST_F(InstalledGame, PutsTheGameItsAssetsTheLicenceTheMenuEntryAndTheIconsInPlace) {
    const fs::path p(prefix());
    EXPECT_TRUE(fs::is_regular_file(p / "bin/yarvel"));
    EXPECT_TRUE(fs::is_regular_file(p / "share/yarvel/Data/Yarvel Data - Text.vux"));
    EXPECT_TRUE(fs::is_regular_file(p / "share/yarvel/font/04b.ttf"));
    EXPECT_TRUE(fs::is_regular_file(p / "share/yarvel/Bgm/audiostock_68002.mp3"));
    // The code's licence goes with every copy, where Debian looks for it; the fonts keep theirs.
    EXPECT_NE(readAll(prefix() + "/share/doc/yarvel/copyright").find("MIT License"),
              std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(p / "share/yarvel/font/04b.LICENSE.txt"));
    // The build's own bookkeeping and intermediates are no assets.
    for (const char* name : {"CMakeFiles", "cmake_install.cmake", "tunes"})
        EXPECT_FALSE(fs::exists(p / "share/yarvel" / name)) << name;

    const std::string entry = readAll(prefix() + "/share/applications/yarvel.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=yarvel\n",
                             "\nIcon=yarvel\n", "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << "the menu entry lacks " << line;

    for (int size : {64, 128, 256}) {
        const std::string icon = prefix() + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/yarvel.png";
        const Surface image = loadRgba(icon);
        ASSERT_TRUE(image) << icon << ": " << IMG_GetError();
        EXPECT_EQ(image->w, size) << icon;
        EXPECT_EQ(image->h, size) << icon;
        // The rounded corners are clear, the middle is drawn.
        EXPECT_EQ(pixelAt(*image, 0, 0) >> 24, 0u) << icon;
        EXPECT_EQ(pixelAt(*image, size / 2, size / 2) >> 24, 0xffu) << icon;
    }
}

TEST_F(InstalledGame, ItsManualPageCopyrightAndMetainfoAreInPlaceAndSayWhatTheyShould) {
    const fs::path p(prefix());
    const std::string page = folder_ / "yarvel.6";
    ASSERT_EQ(runProgram("/usr/bin/gzip", {"-dc", p / "share/man/man6/yarvel.6.gz"}, page, page), 0)
        << "the manual page is not in man6, compressed";
    const std::string text = readAll(page);
    for (const char* part :
         {".TH YARVEL 6 ", ".SH SYNOPSIS\n", "yarvel store dump", "yarvel save import FILE",
          ".SS \"yarvel sim [FLAGS]\"", ".SH ENVIRONMENT\nYARVEL_LOG=", "LC_MESSAGES",
          "253402300799", ".SH FILES\n", "$XDG_DATA_HOME/yarvel/", "dpkg \\-r yarvel"})
        EXPECT_NE(text.find(part), std::string::npos) << "the manual page lacks " << part;
    std::string help;
    ASSERT_EQ(runInstalled({"--man-page"}, &help), 0);
    EXPECT_EQ(help, text) << "the installed page is not the installed game's";

    const std::string changelog = folder_ / "changelog";
    ASSERT_EQ(runProgram("/usr/bin/gzip", {"-dc", p / "share/doc/yarvel/changelog.gz"}, changelog,
                         changelog),
              0);
    EXPECT_TRUE(readAll(changelog).starts_with("yarvel (0.1.0) ")) << readAll(changelog);

    const std::string entry = readAll(prefix() + "/share/applications/yarvel.desktop");
    for (const char* line : {"\nName[ko]=", "\nName[ja]=", "\nComment[ko]=", "\nComment[ja]="})
        EXPECT_NE(entry.find(line), std::string::npos) << "the menu entry lacks " << line;

    const std::string licence = readAll(std::string(YARVEL_SOURCE_DIR) + "/LICENSE");
    const std::string copyright = readAll(prefix() + "/share/doc/yarvel/copyright");
    EXPECT_NE(copyright.find(licence.substr(0, licence.find_last_not_of("\n") + 1)),
              std::string::npos)
        << "the copyright does not hold the code's LICENSE";
    for (const char* font : {"fonts-dotgothic16", "fonts-nanum", "fonts-ipaexfont-gothic"})
        EXPECT_NE(copyright.find(font), std::string::npos) << "the copyright names no " << font;

    std::vector<fs::path> metainfo;
    for (const auto& e : fs::directory_iterator(p / "share/metainfo")) metainfo.push_back(e.path());
    ASSERT_EQ(metainfo.size(), 1u);
    const std::string xml = readAll(metainfo[0]);
    for (const char* part :
         {"<launchable type=\"desktop-id\">yarvel.desktop</launchable>",
          "<screenshot type=\"default\">", "<name xml:lang=\"ko\">", "<release version=\"0.1.0\""})
        EXPECT_NE(xml.find(part), std::string::npos) << "the metainfo lacks " << part;
    const std::string validated = folder_ / "appstream.log";
    EXPECT_EQ(runProgram("/usr/bin/appstreamcli", {"validate", "--no-net", metainfo[0]}, validated,
                         validated),
              0)
        << readAll(validated);
}

TEST_F(InstalledGame, StartedFromAnotherFolderPlaysFromItsOwnAssetsAndWritesNothingThere) {
    std::string version;
    ASSERT_EQ(runInstalled({"--version"}, &version), 0);
    EXPECT_TRUE(version.starts_with("yarvel 0.1.0 (commit ")) << version;
    // Without this the copy could be reading the build's assets and still draw the same.
    EXPECT_NE(version.find("assets: " + prefix() + "/share/yarvel"), std::string::npos)
        << "the installed game's asset root is not its own:\n"
        << version;

    const auto before = snapshot(prefix());
    const std::vector<std::string> run{"--headless", "--seconds", "6",         "--seed",
                                       "7",          "--clock",   "1767000000"};
    std::vector<std::string> installedRun = run;
    installedRun.insert(installedRun.end(), {"--screenshot", "installed.png"});
    ASSERT_EQ(runInstalled(installedRun), 0);
    const std::string builtShot = folder_ / "built.png";
    std::vector<std::string> buildRun = run;
    buildRun.insert(buildRun.end(), {"--screenshot", builtShot});
    const std::string log = folder_ / "build-run.log";
    ASSERT_EQ(runExecutable(buildRun, log, log), 0) << readAll(log);

    EXPECT_EQ(snapshot(prefix()), before) << "the installed game wrote under its prefix";
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(elsewhere()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"installed.png"})
        << "the game wrote into the folder it was started in";

    const Surface installed = loadRgba(elsewhere() + "/installed.png");
    const Surface built = loadRgba(builtShot);
    ASSERT_TRUE(installed && built);
    ASSERT_EQ(installed->w, built->w);
    ASSERT_EQ(installed->h, built->h);
    std::map<std::uint32_t, int> counts;
    int differing = 0;
    for (int y = 0; y < installed->h; ++y)
        for (int x = 0; x < installed->w; ++x) {
            ++counts[pixelAt(*installed, x, y)];
            if (pixelAt(*installed, x, y) != pixelAt(*built, x, y)) ++differing;
        }
    const int total = installed->w * installed->h;
    int commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    // The game scene: sky, hills, ground, the hero and the HUD, not a blank or a black frame.
    EXPECT_GT(counts.size(), 50u);
    EXPECT_LT(commonest, total * 3 / 4);
    EXPECT_EQ(differing, 0) << "the installed game drew another frame than the build";
}

TEST_F(InstalledGame, ItsCommandsWorkOnThePlayersFolder) {
    const std::string data = folder_ / "player";
    ASSERT_EQ(runInstalled({"store", "set", "vux_CoinData", "text", "1234", "--data-dir", data}),
              0);
    std::string dump;
    ASSERT_EQ(runInstalled({"store", "dump", "--data-dir", data}, &dump), 0);
    EXPECT_NE(dump.find("\"vux_CoinData\""), std::string::npos) << dump;
    const std::string exported = folder_ / "save.json";
    ASSERT_EQ(runInstalled({"save", "export", exported, "--data-dir", data}), 0);
    EXPECT_NE(readAll(exported).find("1234"), std::string::npos);
    const std::string csv = folder_ / "sim.csv";
    ASSERT_EQ(runInstalled({"sim", "--hours", "0.02", "--csv", csv}), 0);
    EXPECT_FALSE(readAll(csv).empty());
}

}  // namespace
}  // namespace scenario
