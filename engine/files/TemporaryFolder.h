// SPDX-License-Identifier: MIT
#pragma once
// A fresh private folder under the system's temporary folder, removed with everything in it when
// the object goes.

#include <string>

namespace eng {

class TemporaryFolder {
  public:
    /// Creates PREFIX-XXXXXX (mode 0700); `path` is empty when it could not (logged).
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace eng
