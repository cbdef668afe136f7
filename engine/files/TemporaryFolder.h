// SPDX-License-Identifier: MIT
#pragma once
// A fresh private folder under the system's temporary folder, removed with everything in it when
// the object goes.

#include <string>

namespace eng {

/// A folder kept in memory that we may write in (/dev/shm), or empty when the system has none or
/// TMPDIR names the place for temporary files: for scratch files written all the time that never
/// need to outlive the run, which a disk would only slow down.
std::string memoryFolder();

class TemporaryFolder {
  public:
    /// Creates PREFIX-XXXXXX (mode 0700) in `parent`, or in the system's temporary folder when
    /// that is empty; `path` is empty when it could not (logged).
    explicit TemporaryFolder(const std::string& prefix, const std::string& parent = {});
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace eng
