// SPDX-License-Identifier: MIT
#include "engine/app/LaunchChecks.h"

#include <unistd.h>

#include <filesystem>

#include "engine/base/AppIdentity.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace fs = std::filesystem;

std::string whyNotWritable(const std::string& file) {
    std::error_code ec;
    const fs::path path(file);
    // A link, a pipe or a device would be replaced or would keep nothing of the picture.
    if (const std::string why = whyNotAnOutputFile(file);
        !why.empty() && fs::symlink_status(path, ec).type() != fs::file_type::not_found)
        return "\"" + file + "\": " + why;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "there is no folder \"" + folder.string() + "\"";
    if (fs::exists(path, ec) ? ::access(file.c_str(), W_OK) != 0
                             : ::access(folder.c_str(), W_OK | X_OK) != 0)
        return "\"" + file + "\" cannot be written";
    return {};
}

std::string launchProblem(const LaunchOptions& o, const std::string& assetRoot) {
    if (o.headless && o.seconds <= 0.0 && o.frames <= 0)
        return "--headless needs --seconds S or --frames N: without a window, nothing else "
               "ends the run";
    if (!o.screenshot.empty())
        if (std::string why = whyNotWritable(o.screenshot); !why.empty())
            return "--screenshot: " + why;
    for (const ShotRequest& shot : o.shots)
        if (std::string why = whyNotWritable(shot.file); !why.empty()) return "--shot: " + why;
    const std::string& marker = appIdentity().assetMarker;
    std::error_code ec;
    if (!marker.empty() && !fs::is_regular_file(fs::path(assetRoot) / marker, ec))
        return "\"" + assetRoot + "\" holds no assets of " + appIdentity().name + " (no \"" +
               marker + "\" in it)" +
               (o.assets.empty() ? "; --assets DIR names the folder a build generates"
                                 : "; --assets wants the folder a build generates");
    // Runs last, so the app's own check sees a folder that already holds the marker, if one is
    // set.
    if (const auto& check = appIdentity().assetProblem) return check(assetRoot);
    return {};
}

}  // namespace eng
