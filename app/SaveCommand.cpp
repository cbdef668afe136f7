// SPDX-License-Identifier: MIT
#include "app/SaveCommand.h"

#include <filesystem>
#include <ostream>

#include "app/DataFolderLock.h"
#include "app/GameManagers.h"
#include "app/SaveSummary.h"
#include "core/TextManager.h"
#include "engine/cli/Command.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DataDirFlag.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "state/DataManager.h"
#include "state/SaveBackups.h"
#include "state/SaveDocument.h"

namespace {

constexpr const char* kCommand = "yarvel save";
// A save document is a few kilobytes; anything this large is some other file.
constexpr std::uintmax_t kLargestDocument = 16u << 20;

std::string currentSave() {
    eng::SettingsStore::shared().flush();
    const auto values = eng::readStoreFile(SavedGamePath());
    return values ? describeSave(*values) : "nothing saved";
}

int exportSave(const std::string& file, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(SavedGamePath(), ec)) {
        err << kCommand << " export: nothing is saved in " << eng::host::dataDir() << "\n";
        return 1;
    }
    const GameManagers game;
    // A language never chosen in the game is the device's, as the game itself would show.
    TextManager::getInstance()->SetLanguage(
        TextManager::LanguageOfDevice(eng::host::deviceLanguage()));
    const std::string document = DataManager::getInstance()->getAllDataInJsonFormat();
    if (!eng::writeFileAtomically(file, document)) {
        err << kCommand << " export: cannot write " << file << "\n";
        return 2;
    }
    out << "exported " << currentSave() << " to " << file << " (" << document.size() << " bytes)\n";
    return 0;
}

int importSave(const std::string& file, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        err << kCommand << " import: cannot read " << file << "\n";
        return 2;
    }
    if (size > kLargestDocument) {
        err << kCommand << " import: " << file << " is " << size
            << " bytes, far too large for a saved game\n";
        return 2;
    }
    std::vector<std::uint8_t> bytes;
    if (!eng::readFileAt(file, bytes)) {
        err << kCommand << " import: cannot read " << file << "\n";
        return 2;
    }
    const std::string text(bytes.begin(), bytes.end());
    if (!ReadSaveDocument(text, savekey::kAllKeys)) {
        err << kCommand << " import: " << file
            << " is not a saved game (not a JSON object); nothing changed\n";
        return 2;
    }
    const bool hadSave = std::filesystem::is_regular_file(SavedGamePath(), ec);
    const GameManagers game;
    if (!DataManager::getInstance()->parseJson(text)) {
        err << kCommand << " import: the current save could not be backed up; nothing changed\n";
        return 1;
    }
    out << "imported " << file << ": " << currentSave() << "\n";
    const std::vector<std::string> backups = SavedGameBackups().list();
    if (hadSave && !backups.empty()) out << "the save it replaced is in " << backups.back() << "\n";
    return 0;
}

}  // namespace

void addSaveCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err) {
    eng::cli::Command& save =
        parent.subcommand("save", "move the saved game between machines as one JSON document");
    eng::host::addDataDirFlag(save);
    save.describe(
        "Moves the saved game between machines as one JSON document, the same one the cloud "
        "save sends. Both commands refuse while the game runs on the data folder.");
    save.section("Exit status",
                 "0 done, 1 not done (the game runs, nothing is saved yet, no "
                 "backup could be made), 2 a mistake in the line or a bad FILE.");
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
            "cloud save sends.")
        .runs(locked(exportSave));
    save.subcommand("import", "restore the saved game in FILE")
        .argument("FILE", "a JSON document that export or the cloud save wrote")
        .describe(
            "Restores the saved game in FILE; the current save is first copied to backups/ "
            "in the data folder. Only the game's own keys are taken, each only of its own "
            "kind; a value the game cannot use is mended when it next starts.")
        .runs(locked(importSave));
}

int runSaveCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    eng::cli::Command program("yarvel");
    addSaveCommand(program, out, err);
    std::vector<std::string> line{"save"};
    line.insert(line.end(), words.begin(), words.end());
    return program.execute(line, out, err);
}
