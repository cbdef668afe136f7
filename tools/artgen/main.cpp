// SPDX-License-Identifier: MIT
// artgen: draws the game's images from the sources under assets/art/ into the search folders.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Png.h"
#include "tools/artgen/Registry.h"
#include "tools/artgen/Sheet.h"

namespace {

constexpr const char* kUsage =
    "Usage: artgen [options]\n"
    "  --list                    print every family\n"
    "  --family NAME             draw this family (repeatable; default: every family)\n"
    "  --out DIR                 write each image to DIR/<folder>/<name>.png (only if changed)\n"
    "  --stamp FILE              touch FILE when done (for the build)\n"
    "  --sheet FILE.png          write a contact sheet: each image at its size on screen\n"
    "  --units N                 design units per sheet pixel (default 2)\n"
    "  --width PX                sheet width in pixels (default 2000)\n"
    "  --match TEXT              put only images whose name contains TEXT on the sheet\n"
    "  --source DIR              the art sources (default: the repo's assets/art)\n"
    "  --help                    this text\n";

// An empty string means the option was not given. An empty families list stands for every family,
// and an empty match lets every image onto the sheet. ARTGEN_SOURCE_DIR is a macro that must be
// defined when this is compiled.
struct Options {
    std::vector<std::string> families;
    std::string out, stamp, sheet, match, source = ARTGEN_SOURCE_DIR;
    float units = 2.0f;
    int width = 2000;
    bool list = false;
};

// Walks the arguments once from left to right, so a repeated option keeps its last value, except
// --family, which collects them. Returns false as soon as it meets --help, leaving later arguments
// unread. Bad input leaves as an exception, which main() turns into a message and exit code 1.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. Whatever follows is taken, even a word starting with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help") return false;
        if (arg == "--list")
            o.list = true;
        else if (arg == "--family")
            o.families.push_back(value());
        else if (arg == "--out")
            o.out = value();
        else if (arg == "--stamp")
            o.stamp = value();
        else if (arg == "--sheet")
            o.sheet = value();
        else if (arg == "--units")
            o.units = std::stof(value());
        else if (arg == "--width")
            o.width = std::stoi(value());
        else if (arg == "--source")
            o.source = value();
        else if (arg == "--match")
            o.match = value();
        else
            throw std::runtime_error("unknown option " + arg);
    }
    // Checked after the loop so that the defaults and the given values pass the same test. The
    // narrowest sheet accepted is 64 pixels.
    if (o.units <= 0 || o.width < 64)
        throw std::runtime_error("--units and --width must be positive");
    return true;
}

// Stores one family's images below the output folder. The family name serves only the report line.
void writeImages(const std::string& family, const std::vector<art::Image>& images,
                 const std::string& out) {
    int written = 0;
    for (const art::Image& image : images) {
        const std::filesystem::path dir = std::filesystem::path(out) / image.folder;
        // Done for each image because images of one family may name different folders; a folder
        // that already exists is no error.
        std::filesystem::create_directories(dir);
        if (art::writeFileIfChanged((dir / (image.name + ".png")).string(),
                                    art::encodePng(image.canvas)))
            ++written;
    }
    // The unchanged count is what remains after the writes: 12 images with 3 written reports 9
    // unchanged.
    std::printf("artgen: %s: %zu images, %d written, %zu unchanged\n", family.c_str(),
                images.size(), written, images.size() - static_cast<std::size_t>(written));
}

// Settles which families to draw, then draws them one at a time, writing each family's images
// before the next is drawn. The sheet waits until the end because it gathers images across
// families. Listing comes first and returns, so it needs no output option and draws nothing.
int run(const Options& o) {
    if (o.list) {
        for (const art::Family& f : art::allFamilies()) std::printf("%s\n", f.name.c_str());
        return 0;
    }
    if (o.out.empty() && o.sheet.empty())
        throw std::runtime_error("nothing to do: give --out or --sheet");
    std::vector<art::Family> chosen;
    if (o.families.empty()) chosen = art::allFamilies();
    // Named families are drawn in the order given, and a name given twice is drawn twice. An
    // unknown name throws here, before anything has been drawn or written.
    for (const std::string& name : o.families) {
        auto f = art::findFamily(name);
        if (!f) throw std::runtime_error("no family named " + name + " (artgen --list)");
        chosen.push_back(*f);
    }
    const art::Palette pal = art::Palette::load(o.source + "/palette.txt");
    std::vector<art::Image> everything;
    for (const art::Family& f : chosen) {
        const auto start = std::chrono::steady_clock::now();
        // Each family gets a fresh context, so context.images() below holds that family's images
        // alone.
        art::ArtContext context(pal, o.source);
        f.draw(context);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::printf("artgen: drew %s in %lld ms\n", f.name.c_str(), static_cast<long long>(ms));
        if (!o.out.empty()) writeImages(f.name, context.images(), o.out);
        // Filters for the sheet only; --out has already received the whole family. An empty match
        // is found at position 0 of any name, so everything passes. The images are copied because
        // the context ends with this turn of the loop.
        for (const art::Image& image : context.images())
            if (image.name.find(o.match) != std::string::npos) everything.push_back(image);
    }
    if (!o.sheet.empty()) {
        const art::Canvas sheet = art::makeContactSheet(everything, pal, o.units, o.width);
        art::writeFileIfChanged(o.sheet, art::encodePng(sheet));
        std::printf("artgen: sheet %s (%d x %d)\n", o.sheet.c_str(), sheet.width(), sheet.height());
    }
    // Comes last so that an exception from any step above leaves the stamp untouched.
    if (!o.stamp.empty()) {
        std::ofstream stamp(o.stamp, std::ios::trunc);
        stamp << "drawn\n";
    }
    return 0;
}

}  // namespace

// Options are parsed inside the try block, so a malformed number from std::stof or std::stoi is
// reported the same way as a drawing error.
int main(int argc, char** argv) {
    try {
        Options o;
        if (!parse(argc, argv, o)) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        return run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
