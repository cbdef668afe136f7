#include "app/SaveCommand.h"

#include <filesystem>
#include <ostream>

#include "app/CommandWords.h"
#include "app/GameManagers.h"
#include "app/SaveSummary.h"
#include "core/TextManager.h"
#include "engine/files/FileUtils.h"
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

constexpr const char* kHelp =
    "usage: yarvel save export FILE [--data-dir DIR]\n"
    "       yarvel save import FILE [--data-dir DIR]\n"
    "\n"
    "export   writes the player's saved game to FILE as one JSON document, the same one the\n"
    "         cloud save sends\n"
    "import   restores the saved game in FILE; the current save is first copied to backups/\n"
    "         in the data folder. Only the game's own keys are taken, each only of its own\n"
    "         kind; a value the game cannot use is mended when it next starts\n"
    "\n"
    "--data-dir DIR   the player's data folder (default: the game's own); also --data-dir=DIR\n"
    "\n"
    "Both refuse while the game runs on that folder. Exit codes: 0 done, 1 not done (the game\n"
    "runs, nothing is saved yet, no backup could be made), 2 bad usage or a bad FILE.\n";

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

int runSaveCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    const auto read = readCommandWords(words, kCommand, err);
    if (!read) return 2;
    if (read->help) {
        out << kHelp;
        return 0;
    }
    const std::vector<std::string>& plain = read->plain;
    const bool known = plain.size() == 2 && (plain[0] == "export" || plain[0] == "import");
    if (!known) {
        err << kCommand << ": expected \"export FILE\" or \"import FILE\" (see " << kCommand
            << " --help)\n";
        return 2;
    }
    const auto lock = lockDataFolder(kCommand, err);
    if (!lock) return 1;
    const int code =
        plain[0] == "export" ? exportSave(plain[1], out, err) : importSave(plain[1], out, err);
    eng::SettingsStore::closeShared();
    return code;
}
