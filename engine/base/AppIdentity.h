// SPDX-License-Identifier: MIT
#pragma once
// Who the engine is running: the app names itself here before anything else runs, so the engine
// itself names no product. Until then the engine has no data folder of its own and reads no log
// variable.
//
//   eng::setAppIdentity({.name = "mygame", .logVariable = "MYGAME_LOG"});

#include <functional>
#include <string>

namespace eng {

// Each field says {} so that an initializer may name only some of them.
struct AppIdentity {
    /// Short lowercase name: the player's data folder ($XDG_DATA_HOME/NAME/) and the program in
    /// usage texts.
    std::string name{};
    /// Environment variable holding the log level (debug, info, warn, error or silent).
    std::string logVariable{};
    /// A file, relative to the asset root, that every real asset folder holds; empty: any folder
    /// will do.
    std::string assetMarker{};
    /// An image, relative to the asset root, that desktop windows show as their icon; empty:
    /// the system's own.
    std::string windowIcon{};
    /// Checks the app's own files under the asset root before it starts (its data tables, say):
    /// what is wrong, naming the file, or empty. None: nothing more is checked.
    std::function<std::string(const std::string& assetRoot)> assetProblem{};
};

/// Takes the identity and the log level its variable names.
void setAppIdentity(AppIdentity identity);
const AppIdentity& appIdentity();

}  // namespace eng
