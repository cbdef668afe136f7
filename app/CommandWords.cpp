// SPDX-License-Identifier: MIT
#include "app/CommandWords.h"

#include <ostream>

#include "engine/host/Host.h"

std::optional<CommandWords> readCommandWords(const std::vector<std::string>& words,
                                             const std::string& command, std::ostream& err) {
    constexpr std::string_view kDataDir = "--data-dir";
    CommandWords read;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            read.help = true;
        } else if (w == kDataDir) {
            // A folder whose name starts with two dashes can only be given with the = form.
            if (i + 1 >= words.size() || words[i + 1].starts_with("--")) {
                err << command << ": --data-dir needs a folder\n";
                return std::nullopt;
            }
            eng::host::setDataDir(words[++i]);
        } else if (w.starts_with("--data-dir=")) {
            // The + 1 skips the equals sign: --data-dir=/tmp/x gives /tmp/x.
            eng::host::setDataDir(w.substr(kDataDir.size() + 1));
        } else if (w.starts_with("--")) {
            err << command << ": unknown option " << w << " (see " << command << " --help)\n";
            return std::nullopt;
        } else {
            // Words with a single dash, other than -h, also land here.
            read.plain.push_back(w);
        }
    }
    return read;
}

std::unique_ptr<eng::StoreLock> lockDataFolder(const std::string& command, std::ostream& err) {
    const std::string folder = eng::host::dataDir();
    if (folder.empty()) {
        err << command << ": no data folder for the player\n";
        return nullptr;
    }
    auto lock = eng::StoreLock::tryAcquire(folder);
    if (!lock)
        err << command << ": the game is running on " << folder
            << " (or the folder cannot be locked); close the game first\n";
    return lock;
}
