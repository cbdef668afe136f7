#include "app/BackupCommand.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/CommandWords.h"
#include "app/SaveSummary.h"
#include "app/WritableStore.h"
#include "engine/host/Host.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreCommand.h"
#include "engine/time/Clock.h"
#include "state/SaveBackups.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = "yarvel store";

constexpr const char* kHelp =
    "usage: yarvel store backups [--data-dir DIR]\n"
    "       yarvel store restore FILE [--data-dir DIR]\n"
    "\n"
    "backups   lists the copies of the settings store in the data folder's backups/ in the\n"
    "          order they were made (never by the clock in their names), oldest first: when\n"
    "          each was written, its day, coins and last play time, or why it fails the full\n"
    "          check; the last is marked newest. The game makes one\n"
    "          at every start, one every 30 minutes of play and one before a cloud load or an\n"
    "          import; the newest 10 are kept\n"
    "restore   puts a copy back: FILE is a name from the list or the path of a store file.\n"
    "          The current store is backed up first; the game must be closed\n"
    "\n"
    "--data-dir DIR   the player's data folder (default: the game's own); also --data-dir=DIR\n";

/// The first word that is neither an option nor a folder given to --data-dir is "backups" or
/// "restore"; the other store commands read their words themselves.
bool namesBackupCommand(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") return false;
        if (w == "--data-dir") {
            ++i;
        } else if (!w.starts_with("-")) {
            return w == "backups" || w == "restore";
        }
    }
    return false;
}

int listBackups(std::ostream& out) {
    const std::vector<std::string> paths = SavedGameBackups().list();
    if (paths.empty()) {
        out << "no backups in " << SavedGameBackups().folder() << "\n";
        return 0;
    }
    for (const std::string& path : paths) {
        const std::string name = fs::path(path).filename().string();
        std::string why;
        const auto values = eng::readStoreFile(path, &why);
        out << name << "  made " << utcText(eng::StoreBackups::madeAt(path)) << "  "
            << (values ? describeSave(*values) : "fails the check: " + why)
            << (path == paths.back() ? "  (newest)" : "") << "\n";
    }
    return 0;
}

/// The backup named `file` in backups/, else `file` as a path.
std::string backupPath(const std::string& file) {
    std::error_code ec;
    const fs::path inBackups = fs::path(SavedGameBackups().folder()) / file;
    if (fs::path(file).filename() == file && fs::is_regular_file(inBackups, ec))
        return inBackups.string();
    return file;
}

int restoreBackup(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::string source = backupPath(file);
    std::string why;
    if (!eng::readStoreFile(source, &why)) {
        err << kCommand << " restore: " << file
            << " is not a settings store that passes the check (" << why << "); nothing changed\n";
        return 2;
    }
    // The copy to put back is taken aside first: backing up the current store may prune the
    // oldest backup, which may be this one.
    const std::string staged = SavedGamePath() + ".restoring";
    if (!eng::copyStoreFile(source, staged)) {
        err << kCommand << " restore: cannot read " << source << "; nothing changed\n";
        return 1;
    }
    std::error_code ec;
    std::string replaced;
    if (fs::is_regular_file(SavedGamePath(), ec)) {
        replaced = SavedGameBackups().add(SavedGamePath(), eng::Clock::instance().now());
        if (replaced.empty()) {
            fs::remove(staged, ec);
            err << kCommand
                << " restore: the current store could not be backed up; nothing "
                   "changed\n";
            return 1;
        }
    }
    const bool restored = eng::replaceStoreContent(staged, SavedGamePath());
    fs::remove(staged, ec);
    if (!restored) {
        err << kCommand << " restore: could not write " << SavedGamePath() << "\n";
        return 1;
    }
    const auto stored = eng::readStoreFile(SavedGamePath(), &why);
    if (!stored) {
        err << kCommand << " restore: " << SavedGamePath() << " cannot be read back: " << why
            << "\n";
        return 1;
    }
    out << "restored " << source << ": " << describeSave(*stored) << "\n";
    if (!replaced.empty()) out << "the store it replaced is in " << replaced << "\n";
    return 0;
}

}  // namespace

std::optional<int> runBackupCommand(const std::vector<std::string>& words, std::ostream& out,
                                    std::ostream& err) {
    if (!namesBackupCommand(words)) return std::nullopt;
    const auto read = readCommandWords(words, kCommand, err);
    if (!read) return 2;
    if (read->help) {
        out << kHelp;
        return 0;
    }
    const std::vector<std::string>& args = read->plain;
    if (args[0] == "backups" && args.size() == 1) return listBackups(out);
    if (args[0] == "restore" && args.size() == 2) {
        if (!storeCanBeWritten(kCommand + std::string(" restore"), err)) return 2;
        const auto lock = lockDataFolder(kCommand, err);
        if (!lock) return 1;
        return restoreBackup(args[1], out, err);
    }
    err << kCommand << ": expected \"backups\" or \"restore FILE\" (see " << kCommand
        << " backups --help)\n";
    return 2;
}

int runStoreCommandWithBackups(const std::vector<std::string>& words, std::ostream& out,
                               std::ostream& err) {
    if (auto code = runBackupCommand(words, out, err)) return *code;
    const int code = eng::runStoreCommand(words, out, err);
    const bool help = std::any_of(words.begin(), words.end(),
                                  [](const std::string& w) { return w == "--help" || w == "-h"; });
    if (help && code == 0) out << "\n" << kHelp;
    return code;
}
