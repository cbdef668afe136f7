// SPDX-License-Identifier: MIT
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "tests/engine/TempFolder.h"

namespace {

using eng::FileUtils;

// GoogleTest builds the fixture anew for each test, so each starts with its own asset root.
// assets_ must stay declared before root_, because root_ is a reference taken from it during
// construction.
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
    // Background is never created, so the search has to pass over a missing folder. res then comes
    // before Sfx, and its tap.wav wins although both folders have one.
    for (const char* f : {"Background", "res", "Sfx"}) files().addSearchFolder(f);

    EXPECT_EQ(files().fullPathFor("tap.wav"), root_ / "res/tap.wav");
    EXPECT_EQ(files().readText("tap.wav"), "from res");
    EXPECT_EQ(files().readText("only.png"), "only in res");
    EXPECT_EQ(files().readText("top.txt"), "in the root");  // the root is searched last

    // The same name must now give another file, so a path found by the earlier search may not
    // outlive clearSearchFolders.
    files().clearSearchFolders();
    for (const char* f : {"Sfx", "res"}) files().addSearchFolder(f);
    EXPECT_EQ(files().readText("tap.wav"), "from Sfx");
}

TEST_F(SearchFolders, AbsoluteFoldersAndPathsAreUsedAsTheyAre) {
    TempFolder other;
    writeTestFile(other / "font/04b.ttf", "font bytes");
    // This folder lies outside the asset root, so the file is found only if the absolute path is
    // not joined to the root.
    files().addSearchFolder((other.path() / "font").string());
    EXPECT_EQ(files().readText("04b.ttf"), "font bytes");
    EXPECT_EQ(files().fullPathFor(other / "font/04b.ttf"), other / "font/04b.ttf");
    EXPECT_EQ(files().fullPathFor(other / "font/missing.ttf"), "");
}

TEST_F(SearchFolders, MissingFilesAndFoldersReadAsEmpty) {
    // An empty file and a missing one both read as empty text; exists() is what tells them apart.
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
    // The 256 values include zero, both line-ending characters and everything above 127, so
    // stopping at a zero or translating line ends would show in the size or the comparison.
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
    // The first text is the longer one: writing over it without truncating would read back as
    // "secondversion, longer".
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("first version, longer")));
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("second")));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(eng::readFileAt(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "second");
    // A default-built directory iterator is the end, so the distance is the number of entries; 1
    // means that only slot.json is there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the player's files are private
}

TEST(AtomicWrite, GeneratedFilesAreReadableByEveryone) {
    TempFolder dir;
    const std::string path = dir / "coin.png";
    const mode_t before = ::umask(022);
    const bool written =
        eng::writeFileAtomically(path, std::string_view("png"), eng::FileReaders::everyone);
    ::umask(before);
    ASSERT_TRUE(written);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldContent) {
    TempFolder dir;
    // A write does not create missing parent folders; it returns false.
    EXPECT_FALSE(eng::writeFileAtomically(dir / "no/such/folder/file", std::string_view("x")));
    const std::string path = dir / "backup.json";
    ASSERT_TRUE(eng::writeFileAtomically(path, std::string_view("kept")));
    std::filesystem::create_directory(dir / "locked");
    // Without the owner's write bit no new entry can be made in the folder, though it can still be
    // listed and entered.
    std::filesystem::permissions(
        dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root is not held back by permission bits, so the refusal can be expected only of other
    // users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(eng::writeFileAtomically(dir / "locked/file", std::string_view("x")));
    }
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(eng::readFileAt(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "kept");
}

// Whatever is at the path, the read answers at once: a folder, a FIFO with no writer or an endless
// device is refused, not read or waited on.
TEST(ReadFileAt, RefusesWhatIsNotARegularFileOfAFittingSize) {
    TempFolder dir;
    writeTestFile(dir / "ten.txt", "0123456789");
    writeTestFile(dir / "empty.txt", "");
    std::filesystem::create_directory(dir / "folder");
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero-link");
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    // maxBytes is the largest size still accepted: ten bytes pass with a limit of 10 and fail with
    // 9. The reason is compared whole and stays empty after a successful read.
    struct Case {
        std::string path;
        std::size_t maxBytes;
        bool read;
        std::string why;
    };
    const Case cases[] = {
        {dir / "ten.txt", 10, true, ""},
        {dir / "empty.txt", 10, true, ""},
        {dir / "ten.txt", 9, false, "is larger than 9 bytes"},
        {dir / "folder", eng::kMaxFileBytes, false, "is a folder, not a file"},
        {dir / "fifo", eng::kMaxFileBytes, false, "is a pipe, not a file"},
        {"/dev/zero", eng::kMaxFileBytes, false, "is a device, not a file"},
        {dir / "zero-link", eng::kMaxFileBytes, false, "is a device, not a file"},
        {dir / "missing", eng::kMaxFileBytes, false, "No such file or directory"},
        {dir / "loop", eng::kMaxFileBytes, false, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The vector starts with old bytes so that a refused read is seen to clear it.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        std::string why;
        EXPECT_EQ(eng::readFileAt(c.path, bytes, c.maxBytes, &why), c.read);
        EXPECT_EQ(why, c.why);
        if (!c.read) {
            EXPECT_TRUE(bytes.empty());
        }
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(eng::readFileAt(dir / "ten.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
}

TEST(MoveAside, KeepsEveryDamagedCopyUnderItsOwnName) {
    TempFolder dir;
    const std::string path = dir / "profile.json";
    std::set<std::string> names;
    for (const char* content : {"first", "second"}) {
        writeTestFile(path, content);
        const std::string aside = eng::moveAside(path);
        ASSERT_TRUE(aside.starts_with(path + ".corrupt-")) << aside;
        EXPECT_FALSE(std::filesystem::exists(path));
        names.insert(aside);
    }
    ASSERT_EQ(names.size(), 2u);  // the second, in the same second, did not replace the first
    std::vector<std::uint8_t> bytes;
    // The set is sorted, so begin() is the smaller name. Finding "first" there also requires that
    // names sort in the order they were made.
    ASSERT_TRUE(eng::readFileAt(*names.begin(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first");
    EXPECT_EQ(eng::moveAside(dir / "missing"), "");
}

TEST(Folders, CreatesEveryMissingLevelPrivately) {
    TempFolder dir;
    ASSERT_TRUE(eng::createFolders(dir / "a/b/c"));
    EXPECT_TRUE(eng::createFolders(dir / "a/b/c"));  // already there is fine
    // a/b is a level in the middle of the path, so this shows that the private mode is not given
    // to the last folder alone.
    const auto perms =
        std::filesystem::status(dir / "a/b").permissions() & std::filesystem::perms::all;
    EXPECT_EQ(perms, std::filesystem::perms::owner_all);
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(eng::createFolders(dir / "file/sub"));
}

}  // namespace

TEST(TemporaryFolder, IsMadePrivateInTheFolderAskedForAndGoesWithEverythingInIt) {
    const TempFolder parent;
    std::string made;
    {
        const eng::TemporaryFolder scratch("yarvel-test", parent.path().string());
        made = scratch.path();
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(std::filesystem::path(made).parent_path(), parent.path());
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        std::ofstream(std::filesystem::path(made) / "settings.db") << "rows";
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    // A folder that cannot be used gives no path, and nothing to remove.
    const eng::TemporaryFolder nowhere("yarvel-test", (parent.path() / "missing").string());
    EXPECT_TRUE(nowhere.path().empty());
}
