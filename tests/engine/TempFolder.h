// SPDX-License-Identifier: MIT
#pragma once
// Test helpers for the player's files and the assets: a fresh temporary folder, removed with
// everything in it at the end, and an asset root pointed at such a folder for one test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"

class TempFolder {
  public:
    TempFolder() : folder_("yarvel-test") {
        if (folder_.path().empty()) std::abort();
        path_ = folder_.path();
    }

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    eng::TemporaryFolder folder_;
    std::filesystem::path path_;
};

/// Writes `content` to `path`, creating the folders above it.
inline void writeTestFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

/// Points the shared FileUtils at an empty temporary asset root (no search folders) and restores
/// the previous root and folders at the end.
class ScopedAssetRoot {
  public:
    ScopedAssetRoot() : savedRoot_(files().assetRoot()), savedFolders_(files().searchFolders()) {
        files().setAssetRoot(root_.path().string());
        files().clearSearchFolders();
    }
    ~ScopedAssetRoot() {
        files().setAssetRoot(savedRoot_);
        files().clearSearchFolders();
        for (const auto& f : savedFolders_) files().addSearchFolder(f);
    }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }
    const TempFolder& root() const { return root_; }

  private:
    TempFolder root_;
    std::string savedRoot_;
    std::vector<std::string> savedFolders_;
};
