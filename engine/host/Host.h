// SPDX-License-Identifier: MIT
#pragma once
// What the game asks of the machine it runs on: where the player's files live, the device
// language, opening a web page and the app's version text.

#include <functional>
#include <string>

namespace eng::host {

/// The player's data folder, ending in '/', created (mode 0700) when missing:
/// SDL's pref path for the app's name ($XDG_DATA_HOME/NAME/ or ~/.local/share/NAME/) unless
/// `setDataDir` chose another. Empty when no folder could be created or the app has no name
/// (logged).
std::string dataDir();
/// Puts every file of the player under `dir` (the --data-dir flag); empty goes back to the default.
void setDataDir(std::string dir);

/// Two-letter language code of the device ("en", "ko", "ja", ...): the locale variables', else
/// the system's preferred locale, "en" when none is set; the override from
/// `setLanguageOverride` wins when not empty.
std::string deviceLanguage();
/// The language the locale variables name: the first of LC_ALL, LC_MESSAGES, LANG and LANGUAGE
/// (its first entry) that is set and not empty decides, C and POSIX meaning "en"; empty when
/// none is set. `variable` reads one (std::getenv).
std::string localeLanguage(const std::function<const char*(const char*)>& variable);
/// The --lang flag.
void setLanguageOverride(std::string language);

/// Opens an http(s) address in the system's browser; false (logged) when refused or failed.
bool openURL(const std::string& address);

/// The version text the build was made with, for example "0.1.0".
std::string appVersion();
/// The commit the build was made from ("1a2b3c4d5e6f", "-modified" after it when the tree had
/// changes), or "unknown" outside a git checkout.
std::string buildCommit();

}  // namespace eng::host
