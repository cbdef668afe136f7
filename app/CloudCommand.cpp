// SPDX-License-Identifier: MIT
#include "app/CloudCommand.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/GameManagers.h"
#include "app/SaveSummary.h"
#include "core/TextManager.h"
#include "engine/cli/Command.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DataDirFlag.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "platform/CloudSync.h"
#include "state/DataManager.h"
#include "state/SaveBackups.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"

namespace {

constexpr const char* kCommand = "yarvel cloud";
// 0 done, 1 the server could not be used, 2 a mistake, 3 another device saved since,
// 4 the cloud copy is damaged or too large.
enum Exit { ok = 0, unreachable = 1, mistake = 2, conflicted = 3, damaged = 4 };

int exitFor(const cloud::Result& r) {
    switch (r.outcome) {
        case cloud::Outcome::conflict:
            return conflicted;
        case cloud::Outcome::damaged:
            return damaged;
        case cloud::Outcome::failed:
            return r.failure == cloud::Failure::too_large ? damaged : unreachable;
        default:
            return ok;
    }
}

std::string cloudCopyText(const cloud::SaveObject& copy) {
    return describeDocument(copy.document) + ", saved to the cloud " + utcText(copy.savedAt) +
           " on " + copy.device;
}

struct Connected {
    cloud::Account account;
    std::unique_ptr<cloud::CloudSync> sync;
};

std::optional<Connected> connected(const std::string& verb, std::ostream& err) {
    std::string why;
    auto account = cloud::loadAccount(eng::host::dataDir(), &why);
    if (!account) {
        err << kCommand << " " << verb << ": "
            << (why.empty() ? "this data folder is not connected; yarvel cloud connect URL first"
                            : why)
            << "\n";
        return std::nullopt;
    }
    Connected c{*account, std::make_unique<cloud::CloudSync>(eng::host::dataDir(), *account)};
    return c;
}

int connect(const eng::cli::Arguments& a, std::ostream& out, std::ostream& err) {
    const bool insecure = a.has("--insecure");
    const std::string url = a["URL"];
    if (const std::string why = cloud::checkAddress(url, insecure); !why.empty()) {
        err << kCommand << " connect: " << why << "\n";
        return mistake;
    }
    cloud::Account account;
    account.url = cloud::folderAddress(url);
    account.user = a.value("--user");
    account.player = a.value("--name", account.user.empty() ? cloud::deviceName() : account.user);
    account.device = a.value("--device", cloud::deviceName());
    account.insecure = insecure;
    if (a.has("--password-file")) {
        std::vector<std::uint8_t> bytes;
        if (!eng::readFileAt(a.value("--password-file"), bytes, 4096)) {
            err << kCommand << " connect: cannot read the password file "
                << a.value("--password-file") << "\n";
            return mistake;
        }
        account.password.assign(bytes.begin(), bytes.end());
        while (!account.password.empty() &&
               (account.password.back() == '\n' || account.password.back() == '\r'))
            account.password.pop_back();
    }
    // A new address starts a new exchange: no ETag of another server is kept.
    cloud::forgetAccount(eng::host::dataDir());
    if (!cloud::saveAccount(eng::host::dataDir(), account)) {
        err << kCommand << " connect: cannot write the account in " << eng::host::dataDir() << "\n";
        return unreachable;
    }
    if (insecure && url.rfind("https", 0) != 0)
        out << "warning: --insecure: the save and the password travel unencrypted; anyone on "
               "the network between here and the server can read and change them\n";
    cloud::CloudSync sync(eng::host::dataDir(), account);
    const cloud::Result r = sync.fetch(false);
    out << "connected " << eng::host::dataDir() << " to " << account.url
        << (account.user.empty() ? "" : " as " + account.user) << "\n"
        << "password: " << cloud::passwordPlaceText(account) << "\n";
    if (r.outcome == cloud::Outcome::done)
        out << "cloud copy: " << cloudCopyText(r.cloud) << "\n";
    else
        out << "cloud copy: " << cloud::describe(r) << "\n";
    return r.outcome == cloud::Outcome::failed ? exitFor(r) : ok;
}

int status(std::ostream& out, std::ostream& err) {
    auto c = connected("status", err);
    if (!c) return unreachable;
    const cloud::SyncState& s = c->sync->state();
    out << "address: " << c->account.url << "\n"
        << "user: " << (c->account.user.empty() ? "(none)" : c->account.user) << "\n"
        << "password: " << cloud::passwordPlaceText(c->account) << "\n"
        << "player: " << c->account.player << " (" << cloud::saveFileOf(c->account.player) << ")\n"
        << "device: " << c->account.device << "\n"
        << "last sync: " << utcText(s.lastSync) << "\n";
    const cloud::Result r = c->sync->fetch(false);
    if (r.outcome == cloud::Outcome::done)
        out << "cloud copy: " << cloudCopyText(r.cloud)
            << (cloud::digestOf(r.body) == s.digest ? " (the one this folder last exchanged)"
                                                    : " (not the one this folder last exchanged)")
            << "\n";
    else
        out << "cloud copy: " << cloud::describe(r) << "\n";
    return r.outcome == cloud::Outcome::missing ? ok : exitFor(r);
}

int push(bool replace, std::ostream& out, std::ostream& err) {
    auto c = connected("push", err);
    if (!c) return unreachable;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(SavedGamePath(), ec)) {
        err << kCommand << " push: nothing is saved in " << eng::host::dataDir() << "\n";
        return unreachable;
    }
    // The game's parts, for this command: the text and data managers make the document.
    const GameManagers game;
    TextManager::getInstance()->SetLanguage(
        TextManager::LanguageOfDevice(eng::host::deviceLanguage()));
    DataManager& data = *DataManager::getInstance();
    data.SaveLastCloudSaveTime();
    const cloud::SaveObject mine{
        eng::SettingsStore::shared().getDouble(savekey::kCloudSaveTime, 0.0), c->account.device,
        data.getAllDataInJsonFormat()};
    cloud::Result r = c->sync->push(mine);
    if ((r.outcome == cloud::Outcome::conflict || r.outcome == cloud::Outcome::damaged) &&
        replace) {
        const std::string kept =
            BackupCloudCopy(r.outcome == cloud::Outcome::damaged ? r.body : r.cloud.document);
        if (kept.empty()) {
            err << kCommand
                << " push: the cloud copy could not be kept in backups/; nothing sent\n";
            return unreachable;
        }
        out << "the cloud copy it replaces is in " << kept << "\n";
        r = c->sync->push(mine, r.etag);
    }
    if (r.outcome == cloud::Outcome::done) {
        out << "pushed " << describeDocument(mine.document) << " to " << c->account.url << "\n";
        return ok;
    }
    err << kCommand << " push: " << cloud::describe(r) << "; nothing changed\n";
    if (r.outcome == cloud::Outcome::conflict)
        err << "  cloud copy: " << cloudCopyText(r.cloud) << "\n"
            << "  this folder: " << describeDocument(mine.document) << "\n"
            << "  yarvel cloud pull takes the cloud copy (this save goes to backups/ first);\n"
            << "  yarvel cloud push --replace sends this one (the cloud copy goes to backups/ "
               "first)\n";
    return exitFor(r);
}

int pull(std::ostream& out, std::ostream& err) {
    auto c = connected("pull", err);
    if (!c) return unreachable;
    const cloud::Result r = c->sync->fetch(false);
    if (r.outcome == cloud::Outcome::missing) {
        err << kCommand << " pull: there is no cloud copy yet; nothing changed\n";
        return unreachable;
    }
    if (r.outcome != cloud::Outcome::done) {
        err << kCommand << " pull: " << cloud::describe(r) << "; nothing changed\n";
        return exitFor(r);
    }
    const std::string document = r.cloud.document;
    if (!ReadSaveDocument(document, savekey::kAllKeys)) {
        err << kCommand << " pull: the cloud copy holds no saved game; nothing changed\n";
        return damaged;
    }
    const GameManagers game;
    if (!DataManager::getInstance()->parseJson(document)) {
        err << kCommand << " pull: the current save could not be backed up; nothing changed\n";
        return unreachable;
    }
    c->sync->adopt(r);
    out << "pulled " << cloudCopyText(r.cloud) << "\n";
    return ok;
}

int disconnect(std::ostream& out, std::ostream& err) {
    if (std::string why; !cloud::forgetAccount(eng::host::dataDir(), &why)) {
        err << kCommand << " disconnect: " << why << "\n";
        return unreachable;
    }
    out << "disconnected " << eng::host::dataDir()
        << "; the address, user and password are removed here (the cloud copy stays on the "
           "server)\n";
    return ok;
}

}  // namespace

void addCloudCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err) {
    eng::cli::Command& cloudCommand =
        parent.subcommand("cloud", "copy the save to a WebDAV folder of your own");
    eng::host::addDataDirFlag(cloudCommand);
    cloudCommand.describe(
        "Keeps the saved game in a WebDAV folder (Nextcloud, ownCloud, a NAS, Apache's "
        "mod_dav, rclone serve webdav...) so that several computers share it. Every write is "
        "conditional: a copy another device saved since is never overwritten without asking.");
    cloudCommand.section("Exit status",
                         "0 done, 1 the server could not be used (unreachable, a timeout, a "
                         "refused login, a server failure, a redirect) or the game runs, 2 a "
                         "mistake in the line or the address, 3 another device saved to the "
                         "cloud since (nothing changed), 4 the cloud copy is damaged or too "
                         "large.");
    // Only one command rewrites the store at a time, and never one the game is playing on.
    const auto locked = [&err](std::function<int()> action) {
        return [action, &err](const eng::cli::Arguments&) {
            const auto lock = lockDataFolder(kCommand, err);
            if (!lock) return 1;
            const int code = action();
            eng::SettingsStore::closeShared();
            return code;
        };
    };
    cloudCommand.subcommand("connect", "remember the WebDAV folder and log in")
        .argument("URL", "the folder's address, https://... (http://... only to this machine)")
        .flag("--user", {"NAME"}, "the account's name")
        .flag("--password-file", {"FILE"}, "read the password from FILE (its first line)")
        .flag("--name", {"NAME"},
              "whose save this is and the name on the shared board (default: the user, else "
              "this machine's name); every device of one player uses the same")
        .flag("--device", {"NAME"},
              "this folder's name in the other devices' conflict question (default: this "
              "machine's name)")
        .toggle("--insecure",
                "allow plain http to another machine: the save and the password then travel "
                "unencrypted, readable and changeable by anyone on the way")
        .describe(
            "Keeps the address and the user in cloud-account.json in the data folder, and the "
            "password in the desktop keyring when one runs, else in cloud-password, which only "
            "the player can read; the password is never logged, stored in the save or "
            "exported. Then asks the server for the cloud copy.")
        .runs([&out, &err](const eng::cli::Arguments& a) { return connect(a, out, err); });
    cloudCommand.subcommand("status", "the address, the user, the last sync and the cloud copy")
        .runs([&out, &err](const eng::cli::Arguments&) { return status(out, err); });
    cloudCommand.subcommand("push", "send this folder's save to the cloud")
        .toggle("--replace",
                "when another device saved since, replace its copy (kept in backups/ first)")
        .runs([&out, &err, locked](const eng::cli::Arguments& a) {
            const bool replace = a.has("--replace");
            return locked([replace, &out, &err] { return push(replace, out, err); })(a);
        });
    cloudCommand.subcommand("pull", "take the cloud copy (this save goes to backups/ first)")
        .runs(locked([&out, &err] { return pull(out, err); }));
    cloudCommand
        .subcommand("disconnect",
                    "forget the address, the user and the password (from the keyring too)")
        .runs([&out, &err](const eng::cli::Arguments&) { return disconnect(out, err); });
}

int runCloudCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    eng::cli::Command program("yarvel");
    addCloudCommand(program, out, err);
    std::vector<std::string> line{"cloud"};
    line.insert(line.end(), words.begin(), words.end());
    return program.execute(line, out, err);
}
