// SPDX-License-Identifier: MIT
// Every image name the game can ask for (tests/assets/image_names.txt: the name patterns filled
// with their ranges, and the names the tables give) is a file in its search folder that loads.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Wanted {
    std::string folder;
    std::string name;
    std::string origin;  // list line, for the failure message
};

std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

/// Rows of a table source as cells; the first row is the header.
std::vector<std::vector<std::string>> readTable(const std::string& table) {
    std::ifstream in(fs::path(YARVEL_SOURCE_DIR) / "assets/tables" / table);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(splitCsv(line));
    return rows;
}

int columnIndex(const std::vector<std::string>& header, const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

std::string fill(const std::string& pattern, const std::string& value) {
    char buffer[256];
    if (pattern.find("%s") != std::string::npos)
        std::snprintf(buffer, sizeof buffer, pattern.c_str(), value.c_str());
    else
        std::snprintf(buffer, sizeof buffer, pattern.c_str(), std::stoi(value));
    return buffer;
}

std::string stripPng(std::string name) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
        name.resize(name.size() - 4);
    return name;
}

std::vector<Wanted> readWanted() {
    std::vector<Wanted> wanted;
    std::ifstream in(fs::path(YARVEL_SOURCE_DIR) / "tests/assets/image_names.txt");
    EXPECT_TRUE(in) << "cannot read tests/assets/image_names.txt";
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string origin = "image_names.txt:" + std::to_string(number);
        if (w.size() == 2) {
            wanted.push_back({w[0], w[1], origin});
        } else if (w.size() == 4 && w[1] == "text") {
            const auto rows = readTable("text.csv");
            EXPECT_FALSE(rows.empty()) << origin;
            if (rows.empty()) continue;
            const int c1 = columnIndex(rows[0], "category1"),
                      c2 = columnIndex(rows[0], "category2"), en = columnIndex(rows[0], "english");
            int found = 0;
            for (std::size_t r = 1; r < rows.size(); ++r) {
                const auto& row = rows[r];
                if (static_cast<int>(row.size()) <= std::max({c1, c2, en})) continue;
                if (row[c1] != w[2] || row[c2] != w[3]) continue;
                wanted.push_back({w[0], stripPng(row[en]), origin});
                ++found;
            }
            EXPECT_GT(found, 0) << origin << ": text.csv has no rows " << w[2] << "/" << w[3];
        } else if (w.size() == 5 && w[2] == "column") {
            const auto rows = readTable(w[3]);
            EXPECT_FALSE(rows.empty()) << origin << ": no table " << w[3];
            if (rows.empty()) continue;
            const int column = columnIndex(rows[0], w[4]);
            EXPECT_GE(column, 0) << origin << ": no column " << w[4];
            for (std::size_t r = 1; column >= 0 && r < rows.size(); ++r)
                if (static_cast<int>(rows[r].size()) > column)
                    wanted.push_back({w[0], fill(w[1], rows[r][column]), origin});
        } else if (w.size() == 4) {
            for (int i = std::stoi(w[2]); i <= std::stoi(w[3]); ++i)
                wanted.push_back({w[0], fill(w[1], std::to_string(i)), origin});
        } else {
            ADD_FAILURE() << origin << ": cannot read the line";
        }
    }
    return wanted;
}

class ImageNames : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};

TEST_F(ImageNames, EveryNameTheGameAsksForIsAnImageThatLoads) {
    const std::vector<Wanted> wanted = readWanted();
    ASSERT_GT(wanted.size(), 500u);
    for (const Wanted& w : wanted) {
        const fs::path file = fs::path(YARVEL_ASSET_DIR) / w.folder / (w.name + ".png");
        SDL_Surface* image = IMG_Load(file.string().c_str());
        EXPECT_NE(image, nullptr) << w.origin << ": " << w.folder << "/" << w.name
                                  << ".png: " << IMG_GetError();
        if (!image) continue;
        EXPECT_GT(image->w, 0);
        EXPECT_GT(image->h, 0);
        SDL_FreeSurface(image);
    }
}

// The game finds files by bare name through all search folders, so one name in two folders
// would make one of them unreachable.
TEST_F(ImageNames, NoImageNameIsInTwoFolders) {
    std::set<std::string> seen;
    for (const auto& folder : fs::directory_iterator(YARVEL_ASSET_DIR)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".png") continue;
            EXPECT_TRUE(seen.insert(file.path().filename().string()).second)
                << file.path().filename() << " is in more than one folder";
        }
    }
}

// Frames of one animation share one size, so that the sprite does not jump between frames.
TEST_F(ImageNames, FramesOfOneAnimationHaveOneSize) {
    std::vector<std::pair<std::string, std::string>> animations = {
        {"Daddy",
         "idle_1 idle_2 dash_1 dash_2 dash_break1 dash_break2 run_1 run_6 jump_1 "
         "jump_2 sword_attack_combo1_1 sword_attack_combo4_7"},
        {"Dog", "dog_0 dog_9 dog_10 dog_18 dog_30 dog_45 dog_49"},
        {"Logo", "logo4_00 logo4_17 logo4_35"}};
    // A friend starts as its portrait and then plays its idle and cast frames.
    const int idleFrames[] = {2, 2, 2, 8, 14}, castFrames[] = {8, 3, 6, 6, 5};
    for (int f = 1; f <= 5; ++f) {
        std::string names = "friend_" + std::to_string(f);
        for (int i = 0; i < idleFrames[f - 1]; ++i)
            names += " friend_" + std::to_string(f) + "_idle_" + std::to_string(i);
        for (int i = 0; i < castFrames[f - 1]; ++i)
            names += " friend_" + std::to_string(f) + "_cast_" + std::to_string(i);
        animations.emplace_back("Friends", names);
    }
    for (const auto& [folder, names] : animations) {
        std::istringstream list(names);
        int w = -1, h = -1;
        for (std::string name; list >> name;) {
            SDL_Surface* image =
                IMG_Load((fs::path(YARVEL_ASSET_DIR) / folder / (name + ".png")).string().c_str());
            ASSERT_NE(image, nullptr) << name;
            if (w < 0) w = image->w, h = image->h;
            EXPECT_EQ(image->w, w) << name;
            EXPECT_EQ(image->h, h) << name;
            SDL_FreeSurface(image);
        }
    }
}

}  // namespace

namespace {

/// Lowest row with an opaque pixel, -1 for an empty image; and whether the corner is clear.
struct Footing {
    int lowest = -1;
    int height = 0;
    bool clearCorner = false;
};

Footing footing(const std::string& folder, const std::string& name) {
    SDL_Surface* loaded =
        IMG_Load((fs::path(YARVEL_ASSET_DIR) / folder / (name + ".png")).string().c_str());
    EXPECT_NE(loaded, nullptr) << name;
    if (!loaded) return {};
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Footing f;
    auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        return row[x * 4 + 3];
    };
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x)
            if (alpha(x, y) > 0) f.lowest = y;
    f.clearCorner = alpha(0, 0) == 0;
    f.height = image->h;
    SDL_FreeSurface(image);
    return f;
}

}  // namespace

// Foods, mobs and the dog are anchored at their bottom middle, so they must stand on their
// last row; the hero and the friends are anchored at the middle, so their feet must sit as far
// below it as the ground line lies below their position (the hero at 465 and the friends at
// 429 over a ground at 350: 27 and 17 texture pixels).
TEST_F(ImageNames, SpritesStandOnTheGroundLine) {
    for (int i = 1; i <= 100; ++i) {
        for (const char* kind : {"food", "mob"}) {
            const std::string name = std::string(kind) + "_" + std::to_string(i);
            const Footing f = footing(kind[0] == 'f' ? "Food" : "Mob", name);
            EXPECT_EQ(f.lowest, f.height - 1) << name << " floats above its anchor";
            EXPECT_TRUE(f.clearCorner) << name << " has no transparent background";
        }
    }
    // Every dog frame but the leaps of the gallop and the hop has its paws on the last rows.
    for (int i = 0; i < 50; ++i) {
        if (i == 15 || i == 16 || i == 17 || (i >= 23 && i <= 30)) continue;
        EXPECT_GE(footing("Dog", "dog_" + std::to_string(i)).lowest, 22) << "dog_" << i;
    }
    // Standing frames: the feet (with their outline) 27 rows below the middle of 80.
    for (const char* name : {"idle_1", "idle_2", "run_1", "sword_attack_combo1_3"})
        EXPECT_NEAR(footing("Daddy", name).lowest, 40 + 27, 2) << name;
    // 17 rows below the middle of 40.
    for (const char* name :
         {"friend_1_idle_0", "friend_2_idle_0", "friend_3_idle_0", "friend_4_idle_0"})
        EXPECT_NEAR(footing("Friends", name).lowest, 20 + 17, 2) << name;
}
