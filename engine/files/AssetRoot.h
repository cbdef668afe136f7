// SPDX-License-Identifier: MIT
#pragma once
// Where the app's generated assets are when no --assets names them: beside the running
// executable as installed (bin/../share/NAME/), else in the build that made it.

#include <string>

namespace eng {

/// `executable`'s folder joined with `besideExecutable` (normalised) when that is a folder;
/// otherwise `fallback`. An empty `besideExecutable` or `executable` gives `fallback`.
std::string assetRootBeside(const std::string& executable, const std::string& besideExecutable,
                            const std::string& fallback);

/// The asset root for this process: the installed folder beside its own executable
/// (/proc/self/exe), else the build's generated assets.
std::string defaultAssetRoot();

}  // namespace eng
