// SPDX-License-Identifier: MIT
#pragma once
// Finding and reading the game's files. Assets are named by bare file name and looked up through an
// ordered list of search folders under one asset root; the first folder that has the file wins.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileUtils {
  public:
    static FileUtils& instance();

    /// Folder that relative search folders live under (default: defaultAssetRoot()).
    void setAssetRoot(std::string root);
    const std::string& assetRoot() const { return root_; }

    /// Appends a folder to the end of the search list; a relative name is taken under the asset
    /// root.
    void addSearchFolder(std::string folder);
    void clearSearchFolders() { folders_.clear(); }
    const std::vector<std::string>& searchFolders() const { return folders_; }

    /// Full path of a file: an absolute path that exists is itself; a bare or relative name is
    /// looked up in each search folder in order, then in the asset root. Empty when nowhere.
    std::string fullPathFor(std::string_view fileName) const;
    bool exists(std::string_view fileName) const { return !fullPathFor(fileName).empty(); }

    /// The whole file; a missing file reads as empty (a debug log line), one that is there but
    /// cannot be read too (a warning with the reason).
    std::vector<std::uint8_t> readBytes(std::string_view fileName) const;
    std::string readText(std::string_view fileName) const;

  private:
    FileUtils();

    std::string root_;
    std::vector<std::string> folders_;
};

/// Why `path` may not be written as an output (an export, a report, a picture): only a new file
/// or a regular one is, never a folder, a link, a pipe or a device (renaming a file over a link
/// or a device would replace it, and a device takes bytes it never keeps). Empty when it may;
/// else "it is a folder", "its folder X does not exist"...
std::string whyNotAnOutputFile(const std::string& path);

/// Creates `dir` and every missing folder above it with mode 0700; true when it exists after.
/// Otherwise the reason goes to `why`, or to the log when `why` is null.
bool createFolders(const std::string& dir, std::string* why = nullptr);

/// The most readFileAt takes by default: far above the largest asset (the music, a few MB).
inline constexpr std::size_t kMaxFileBytes = 64u << 20;
/// The most a small document a player can touch (a profile, a saved-game slot, an export) may
/// be: a real one is a few KB.
inline constexpr std::size_t kMaxDocumentBytes = 4u << 20;

/// Reads a regular file at a plain path (no search folders) in one go. A folder, a FIFO, a device
/// or a file larger than `maxBytes` is refused without reading it or waiting on it. False when it
/// cannot be read, with the reason in `why` ("is a folder", "is larger than 4 MB", the system's
/// "No such file or directory"...).
bool readFileAt(const std::string& path, std::vector<std::uint8_t>& out,
                std::size_t maxBytes = kMaxFileBytes, std::string* why = nullptr);

/// Moves a damaged file out of the way as PATH.corrupt-TIME (UTC, with -2, -3... when taken), so
/// a new one can start without losing the old. The new name, or empty when it could not be moved.
std::string moveAside(const std::string& path);

}  // namespace eng
