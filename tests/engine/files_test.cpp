#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/engine/TempFolder.h"

namespace {

using eng::FileUtils;

class SearchFolders : public ::testing::Test {
  protected:
    static FileUtils& files() { return FileUtils::instance(); }
    ScopedAssetRoot assets_;
    const TempFolder& root_ = assets_.root();
};

TEST_F(SearchFolders, TheFirstFolderThatHasTheFileWins) {
    writeTestFile(root_ / "Sfx/tap.wav", "from Sfx");
    writeTestFile(root_ / "res/tap.wav", "from res");
    writeTestFile(root_ / "res/only.png", "only in res");
    writeTestFile(root_ / "top.txt", "in the root");
    for (const char* f : {"Background", "res", "Sfx"}) files().addSearchFolder(f);

    EXPECT_EQ(files().fullPathFor("tap.wav"), root_ / "res/tap.wav");
    EXPECT_EQ(files().readText("tap.wav"), "from res");
    EXPECT_EQ(files().readText("only.png"), "only in res");
    EXPECT_EQ(files().readText("top.txt"), "in the root");  // the root is searched last

    files().clearSearchFolders();
    for (const char* f : {"Sfx", "res"}) files().addSearchFolder(f);
    EXPECT_EQ(files().readText("tap.wav"), "from Sfx");
}

TEST_F(SearchFolders, AbsoluteFoldersAndPathsAreUsedAsTheyAre) {
    TempFolder other;
    writeTestFile(other / "font/04b.ttf", "font bytes");
    files().addSearchFolder((other.path() / "font").string());
    EXPECT_EQ(files().readText("04b.ttf"), "font bytes");
    EXPECT_EQ(files().fullPathFor(other / "font/04b.ttf"), other / "font/04b.ttf");
    EXPECT_EQ(files().fullPathFor(other / "font/missing.ttf"), "");
}

TEST_F(SearchFolders, MissingFilesAndFoldersReadAsEmpty) {
    writeTestFile(root_ / "Data/empty.vux", "");
    files().addSearchFolder("NoSuchFolder");
    files().addSearchFolder("Data");
    EXPECT_EQ(files().fullPathFor("nothing.png"), "");
    EXPECT_FALSE(files().exists("nothing.png"));
    EXPECT_TRUE(files().readBytes("nothing.png").empty());
    EXPECT_EQ(files().readText(""), "");
    EXPECT_TRUE(files().exists("empty.vux"));
    EXPECT_EQ(files().readText("empty.vux"), "");
    std::filesystem::create_directories(root_ / "Data/folder.png");
    EXPECT_EQ(files().fullPathFor("folder.png"), "");  // a folder is not a file
}

TEST_F(SearchFolders, BytesComeBackExactly) {
    std::string binary;
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    writeTestFile(root_ / "Etc/all.bin", binary);
    files().addSearchFolder("Etc");
    const auto bytes = files().readBytes("all.bin");
    ASSERT_EQ(bytes.size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[i], i);
}

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    const std::string path = dir / "slot.json";
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("first version, longer")));
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("second")));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(eng::readFileAt(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the player's files are private
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldContent) {
    TempFolder dir;
    EXPECT_FALSE(eng::writeFileAtomically(dir / "no/such/folder/file", std::string_view("x")));
    const std::string path = dir / "backup.json";
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("kept")));
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(
        dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {
        EXPECT_FALSE(eng::writeFileAtomically(dir / "locked/file", std::string_view("x")));
    }
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(eng::readFileAt(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "kept");
}

TEST(Folders, CreatesEveryMissingLevelPrivately) {
    TempFolder dir;
    ASSERT_TRUE(eng::createFolders(dir / "a/b/c"));
    EXPECT_TRUE(eng::createFolders(dir / "a/b/c"));  // already there is fine
    const auto perms =
        std::filesystem::status(dir / "a/b").permissions() & std::filesystem::perms::all;
    EXPECT_EQ(perms, std::filesystem::perms::owner_all);
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(eng::createFolders(dir / "file/sub"));
}

}  // namespace
