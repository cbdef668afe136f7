// SPDX-License-Identifier: MIT
#include "app/BackupCommand.h"

#include <filesystem>
#include <ostream>

#include "app/DataFolderLock.h"
#include "app/SaveSummary.h"
#include "app/WritableStore.h"
#include "engine/cli/Command.h"
#include "engine/host/Host.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreCommand.h"
#include "engine/time/Clock.h"
#include "state/SaveBackups.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = "yarvel store";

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
    // Only a bare name is looked up in backups/; anything with a directory part, or a name not
    // found there, is used as a path as given.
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

void addStoreCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err) {
    eng::cli::Command& store = parent.subcommand(
        "store", "look into or edit the player's settings store, list or restore its backups");
    eng::addStoreCommands(store, out, err);
    store.describe(
        "Looks into and edits the player's settings store (settings.db in the data folder), and "
        "lists and restores its backups. The game makes a backup at every start, one every 30 "
        "minutes of play and one before a cloud load or an import; the newest 10 are kept in "
        "backups/ in the data folder.");
    store.section("Exit status",
                  "0 done, 1 not done (a store or a file could not be read or written, the game "
                  "runs on the folder; the reason is said), 2 a mistake in the line, a bad TYPE "
                  "or VALUE, a FILE that is no store passing the full check, or a store that "
                  "cannot be written.");
    store.subcommand("backups", "list the backups of the settings store")
        .describe(
            "Lists the copies of the settings store in the data folder's backups/ in the order "
            "they were made (never by the clock in their names), oldest first: when each file "
            "was written, its day, coins and last play time, or why it fails the full check; "
            "the newest is marked.")
        .runs([&out](const eng::cli::Arguments&) { return listBackups(out); });
    store.subcommand("restore", "put a backup back")
        .argument("FILE", "a name from the list, or the path of a store file")
        .describe(
            "Puts a copy back: FILE is a name from the list or the path of a store file. "
            "The current store is backed up first; the game must be closed.")
        .runs([&out, &err](const eng::cli::Arguments& a) {
            if (!storeCanBeWritten(kCommand + std::string(" restore"), err)) return 2;
            const auto lock = lockDataFolder(kCommand, err);
            if (!lock) return 1;
            return restoreBackup(a["FILE"], out, err);
        });
}

int runStoreCommandWithBackups(const std::vector<std::string>& words, std::ostream& out,
                               std::ostream& err) {
    eng::cli::Command program("yarvel");
    addStoreCommand(program, out, err);
    std::vector<std::string> line{"store"};
    line.insert(line.end(), words.begin(), words.end());
    return program.execute(line, out, err);
}
