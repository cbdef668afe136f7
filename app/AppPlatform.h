// SPDX-License-Identifier: MIT
#pragma once
// The small bridge to the host application.

#include <string>

class AppPlatform {
  public:
    /// The app version text; on the desktop it is the version the build was made with.
    static std::string getAppVersion();
    /// Only meaningful on one phone platform; always 0 here.
    static int getIosVersion() { return 0; }
};
