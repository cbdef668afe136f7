// SPDX-License-Identifier: MIT
#include "app/SaveCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "app/DataFolderLock.h"
#include "app/GameManagers.h"
#include "app/SaveSummary.h"
#include "app/WritableStore.h"
#include "core/TextManager.h"
#include "engine/cli/Command.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DataDirFlag.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreLock.h"
#include "state/DataManager.h"
#include "state/SaveBackups.h"
#include "state/SaveDocument.h"

namespace {

constexpr const char* kCommand = "yarvel save";
// A save document is a few kilobytes; anything this large is some other file.
constexpr std::uintmax_t kLargestDocument = 16u << 20;

/// What the store file holds now, read back from the disk.
std::optional<std::string> storedSave(std::string* why = nullptr) {
    const auto values = eng::readStoreFile(SavedGamePath(), why);
    if (!values) return std::nullopt;
    return describeSave(*values);
}

/// Whether `file` is one of the files the player's store lives in (the store, its log and
/// index, its lock, a backup), by name or as the same file under another name.
bool isStoreFile(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path store(SavedGamePath());
    const fs::path backups(SavedGameBackups().folder());
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(file, ec);
    if (ec || target.empty()) return false;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path own = store.string() + suffix;
        if (fs::weakly_canonical(own, ec) == target || fs::equivalent(own, file, ec)) return true;
    }
    const fs::path lock = store.parent_path() / eng::StoreLock::kFileName;
    if (fs::weakly_canonical(lock, ec) == target || fs::equivalent(lock, file, ec)) return true;
    return fs::weakly_canonical(backups, ec) == target.parent_path();
}

int exportSave(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::string folder = eng::host::dataDir();
    if (std::string why = eng::whyNotAnOutputFile(file); !why.empty()) {
        err << kCommand << " export: cannot write " << file << ": " << why << "; nothing written\n";
        return 2;
    }
    if (isStoreFile(file)) {
        err << kCommand << " export: " << file
            << " is one of the files the saved game itself lives in; nothing written (name a new "
               "file)\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(SavedGamePath(), ec)) {
        err << kCommand << " export: nothing is saved in " << folder << "\n";
        return 1;
    }
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    if (!store.isPersistent()) {
        err << kCommand << " export: cannot read the saved game in " << folder << ": "
            << store.problem() << "; nothing written\n";
        return 1;
    }
    if (store.keys().empty()) {
        err << kCommand << " export: nothing is saved in " << folder << "\n";
        return 1;
    }
    const GameManagers game;
    // A language never chosen in the game is the device's, as the game itself would show.
    TextManager::getInstance()->SetLanguage(
        TextManager::LanguageOfDevice(eng::host::deviceLanguage()));
    const std::string document = DataManager::getInstance()->getAllDataInJsonFormat();
    if (!eng::writeFileAtomically(file, document)) {
        err << kCommand << " export: cannot write " << file << " (the line above says why)\n";
        return 1;
    }
    std::vector<std::uint8_t> written;
    std::string why;
    if (!eng::readFileAt(file, written, eng::kMaxFileBytes, &why) ||
        std::string(written.begin(), written.end()) != document) {
        err << kCommand << " export: " << file << " does not hold what was written"
            << (why.empty() ? "" : ": " + why) << "\n";
        return 1;
    }
    out << "exported " << describeSave(store.values()) << " to " << file << " (" << document.size()
        << " bytes)\n";
    return 0;
}

/// The document in `file`, or nullopt with the reason said.
std::optional<std::string> readDocument(const std::string& file, std::ostream& err) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        err << kCommand << " import: cannot read " << file << "\n";
        return std::nullopt;
    }
    if (size > kLargestDocument) {
        err << kCommand << " import: " << file << " is " << size
            << " bytes, far too large for a saved game\n";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (!eng::readFileAt(file, bytes)) {
        err << kCommand << " import: cannot read " << file << "\n";
        return std::nullopt;
    }
    std::string text(bytes.begin(), bytes.end());
    if (!ReadSaveDocument(text, savekey::kAllKeys)) {
        err << kCommand << " import: " << file
            << " is not a saved game (not a JSON object); nothing changed\n";
        return std::nullopt;
    }
    return text;
}

int importSave(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto text = readDocument(file, err);
    if (!text) return 2;
    if (const std::string why = eng::SettingsStore::sharedStoreProblem(); !why.empty()) {
        err << kCommand << " import: the saved game in " << eng::host::dataDir()
            << " cannot be written: " << why << "; nothing changed\n";
        return 2;
    }
    std::error_code ec;
    const bool hadSave = std::filesystem::is_regular_file(SavedGamePath(), ec);
    const GameManagers game;
    if (!DataManager::getInstance()->parseJson(*text)) {
        err << kCommand << " import: the current save could not be backed up; nothing changed\n";
        return 1;
    }
    eng::SettingsStore& store = eng::SettingsStore::shared();
    if (!store.flush()) {
        // Nothing of it may land later, when the store closes: this says it did not.
        const std::string why = store.lastWriteError();
        store.dropUnflushedChanges();
        err << kCommand << " import: could not write " << SavedGamePath() << ": " << why
            << "; nothing changed\n";
        return 1;
    }
    eng::SettingsStore::closeShared();
    std::string why;
    const auto stored = storedSave(&why);
    if (!stored) {
        err << kCommand << " import: " << SavedGamePath() << " cannot be read back: " << why
            << "\n";
        return 1;
    }
    out << "imported " << file << ": " << *stored << "\n";
    const std::vector<std::string> backups = SavedGameBackups().list();
    if (hadSave && !backups.empty()) out << "the save it replaced is in " << backups.back() << "\n";
    return 0;
}

int showInfo(std::ostream& out, std::ostream& err) {
    std::string why;
    const auto values = eng::readStoreFile(SavedGamePath(), &why);
    if (!values) {
        err << kCommand << " info: nothing is saved in " << eng::host::dataDir()
            << (why.empty() ? std::string() : " (" + why + ")") << "\n";
        return 1;
    }
    out << describeSave(*values) << "\n" << describeStatistics(*values);
    return 0;
}

}  // namespace

void addSaveCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err) {
    eng::cli::Command& save =
        parent.subcommand("save",
                          "move the saved game between machines as one JSON document, or print "
                          "its statistics");
    eng::host::addDataDirFlag(save);
    save.describe(
        "Moves the saved game between machines as one JSON document, the same one the cloud "
        "save sends, or prints its statistics. export and import refuse while the game runs on "
        "the data folder.");
    save.section("Exit status",
                 "0 done, 1 not done (the game runs, nothing is saved yet, no backup could be "
                 "made, a write failed; the reason is said), 2 a mistake in the line, a bad FILE "
                 "or a saved game that cannot be written. Both print what is really on the disk "
                 "after.");
    // Only one command rewrites the store at a time, and never one the game is playing on.
    const auto locked = [&out,
                         &err](int (*action)(const std::string&, std::ostream&, std::ostream&)) {
        return [action, &out, &err](const eng::cli::Arguments& a) {
            const auto lock = lockDataFolder(kCommand, err);
            if (!lock) return 1;
            const int code = action(a["FILE"], out, err);
            eng::SettingsStore::closeShared();
            return code;
        };
    };
    save.subcommand("export", "write the player's saved game to FILE")
        .argument("FILE", "the JSON document to write")
        .describe(
            "Writes the player's saved game to FILE as one JSON document, the same one the "
            "cloud save sends. FILE is a new or a regular file, never a link, a device or one "
            "of the saved game's own files; it is written beside and renamed in.")
        .runs(locked(exportSave));
    save.subcommand("import", "restore the saved game in FILE")
        .argument("FILE", "a JSON document that export or the cloud save wrote")
        .describe(
            "Restores the saved game in FILE; the current save is first copied to backups/ "
            "in the data folder. Only the game's own keys are taken, each only of its own "
            "kind; a value the game cannot use is mended when it next starts.")
        .runs([&err, import = locked(importSave)](const eng::cli::Arguments& a) {
            if (!storeCanBeWritten(kCommand + std::string(" import"), err)) return 2;
            return import(a);
        });
    // Only reads: it may look at the save of a game that is running.
    save.subcommand("info", "print the saved game's day, coins and statistics")
        .describe(
            "Prints the saved game's day and coins and its statistics: taps, coins and cubes "
            "earned this life and in all, best day, rebirths, play time, coins earned while "
            "away, presents opened and bosses beaten, amounts in the save's own notation.")
        .runs([&out, &err](const eng::cli::Arguments&) { return showInfo(out, err); });
}

int runSaveCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    eng::cli::Command program("yarvel");
    addSaveCommand(program, out, err);
    std::vector<std::string> line{"save"};
    line.insert(line.end(), words.begin(), words.end());
    return program.execute(line, out, err);
}
