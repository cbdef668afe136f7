// SPDX-License-Identifier: MIT
#include "platform/CloudAccount.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

namespace cloud {

namespace {

constexpr const char* kAccountFile = "cloud-account.json";
constexpr const char* kPasswordFile = "cloud-password";
constexpr const char* kSyncFile = "cloud-sync.json";

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// 127.0.0.0/8 written as a dotted address (not a name that starts with "127.").
bool isLoopbackAddress(const std::string& host) {
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 1;
    for (char c : host) {
        if (c == '.')
            ++parts;
        else if (c < '0' || c > '9')
            return false;
    }
    return parts == 4;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || isLoopbackAddress(host);
}

std::optional<rapidjson::Document> readJson(const std::string& path, bool* present) {
    std::error_code ec;
    *present = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (!*present) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!eng::readFileAt(path, bytes, 1u << 16)) return std::nullopt;
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    return doc;
}

std::string text(const rapidjson::Value& doc, const char* key) {
    const auto it = doc.FindMember(key);
    return it != doc.MemberEnd() && it->value.IsString()
               ? std::string(it->value.GetString(), it->value.GetStringLength())
               : std::string();
}

double number(const rapidjson::Value& doc, const char* key) {
    const auto it = doc.FindMember(key);
    return it != doc.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : 0;
}

void put(rapidjson::Writer<rapidjson::StringBuffer>& w, const char* key, const std::string& v) {
    w.Key(key);
    w.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
}

bool removeFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

/// The data folder as the keyring knows it: one absolute path, whatever way it was named.
std::string keyringFolder(const std::string& dataDir) {
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir, ec), ec);
    std::string folder = path.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

const char* placeName(PasswordPlace place) {
    switch (place) {
        case PasswordPlace::keyring:
            return "keyring";
        case PasswordPlace::file:
            return "file";
        default:
            return "none";
    }
}

/// The kept password: from the keyring when the account says it is there, else from the file.
void readPassword(const std::string& dataDir, const std::string& place, Account& account,
                  std::chrono::milliseconds wait) {
    if (place == "keyring") {
        account.passwordPlace = PasswordPlace::keyring;
        std::string why;
        switch (keyring::lookup(keyringFolder(dataDir), account.password, &why, wait)) {
            case keyring::Status::done:
                return;
            case keyring::Status::missing:
                account.passwordTrouble = "the desktop keyring holds no password for this folder";
                return;
            case keyring::Status::absent:
                account.passwordTrouble = "no desktop keyring runs now";
                return;
            case keyring::Status::failed:
                account.passwordTrouble = why;
                return;
        }
    }
    std::vector<std::uint8_t> secret;
    if (eng::readFileAt(dataDir + kPasswordFile, secret, 4096)) {
        account.password.assign(secret.begin(), secret.end());
        account.passwordPlace = PasswordPlace::file;
    }
}

}  // namespace

std::string folderAddress(const std::string& url) {
    std::string out = url;
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out + "/";
}

std::string checkAddress(const std::string& url, bool insecure) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return "the address must start with https:// or http://";
    const std::string kind = lower(url.substr(0, scheme));
    if (kind != "https" && kind != "http") return "the address must start with https:// or http://";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return "the address holds a space or a control character";
    const std::string rest = url.substr(scheme + 3);
    const std::string authority = rest.substr(0, rest.find('/'));
    if (authority.find('@') != std::string::npos)
        return "the address holds a user or password; give the user with --user and the "
               "password with --password-file";
    if (authority.empty()) return "the address names no server";
    std::string host = lower(authority);
    if (host.front() == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (kind == "http" && !isLoopback(host) && !insecure)
        return "plain http sends the save and the password unencrypted; use https, or add "
               "--insecure to send them in the clear to " +
               host;
    return "";
}

std::optional<Account> loadAccount(const std::string& dataDir, std::string* why,
                                   std::chrono::milliseconds keyringWait) {
    if (why) why->clear();
    bool present = false;
    const auto doc = readJson(dataDir + kAccountFile, &present);
    if (!doc) {
        if (why && present) *why = dataDir + kAccountFile + " cannot be read";
        return std::nullopt;
    }
    Account account;
    account.url = text(*doc, "url");
    account.user = text(*doc, "user");
    account.player = text(*doc, "player");
    account.device = text(*doc, "device");
    if (account.player.empty()) account.player = account.user.empty() ? deviceName() : account.user;
    if (account.device.empty()) account.device = deviceName();
    const auto insecure = doc->FindMember("insecure");
    account.insecure =
        insecure != doc->MemberEnd() && insecure->value.IsBool() && insecure->value.GetBool();
    if (!checkAddress(account.url, account.insecure).empty()) {
        if (why) *why = dataDir + kAccountFile + " holds an address that cannot be used";
        return std::nullopt;
    }
    account.url = folderAddress(account.url);
    readPassword(dataDir, text(*doc, "password"), account, keyringWait);
    return account;
}

bool saveAccount(const std::string& dataDir, Account& account,
                 std::chrono::milliseconds keyringWait) {
    account.passwordTrouble.clear();
    account.passwordPlace = account.password.empty() ? PasswordPlace::none : PasswordPlace::file;
    if (!account.password.empty()) {
        switch (keyring::store(keyringFolder(dataDir), account.url, account.user, account.password,
                               &account.passwordTrouble, keyringWait)) {
            case keyring::Status::done:
                account.passwordPlace = PasswordPlace::keyring;
                break;
            case keyring::Status::failed:
                // Kept in the file instead; `passwordTrouble` tells the player why.
                break;
            default:
                account.passwordTrouble.clear();
        }
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    put(w, "url", account.url);
    put(w, "user", account.user);
    put(w, "player", account.player);
    put(w, "device", account.device);
    w.Key("insecure");
    w.Bool(account.insecure);
    put(w, "password", placeName(account.passwordPlace));
    w.EndObject();
    // The password file is written for the owner alone (0600), and never beside the address.
    const bool password = account.passwordPlace == PasswordPlace::file
                              ? eng::writeFileAtomically(dataDir + kPasswordFile, account.password)
                              : removeFile(dataDir + kPasswordFile);
    return password && eng::writeFileAtomically(dataDir + kAccountFile,
                                                std::string_view(out.GetString(), out.GetSize()));
}

bool forgetAccount(const std::string& dataDir, std::string* why,
                   std::chrono::milliseconds keyringWait) {
    bool present = false;
    const auto doc = readJson(dataDir + kAccountFile, &present);
    const bool inKeyring = doc && text(*doc, "password") == "keyring";
    std::string trouble;
    // Whatever the account says, a keyring that runs holds nothing for the folder afterwards.
    const keyring::Status cleared = keyring::clear(keyringFolder(dataDir), &trouble, keyringWait);
    const bool a = removeFile(dataDir + kPasswordFile);
    const bool b = removeFile(dataDir + kAccountFile);
    const bool c = removeFile(dataDir + kSyncFile);
    std::string stayed;
    if (!(a && b && c)) stayed = "a file in " + dataDir + " could not be removed";
    if (cleared == keyring::Status::failed)
        stayed = "the password stays in the desktop keyring: " + trouble;
    else if (cleared == keyring::Status::absent && inKeyring)
        stayed =
            "the password stays in the desktop keyring, which does not run now; run "
            "disconnect again while it runs";
    if (why) *why = stayed;
    return stayed.empty();
}

std::string passwordPlaceText(const Account& account) {
    switch (account.passwordPlace) {
        case PasswordPlace::keyring:
            return account.passwordTrouble.empty()
                       ? "kept in the desktop keyring"
                       : "kept in the desktop keyring, which does not give it now (" +
                             account.passwordTrouble + ")";
        case PasswordPlace::file:
            return std::string("kept in ") + kPasswordFile + " (only the player can read it)" +
                   (account.passwordTrouble.empty()
                        ? ""
                        : ", since the desktop keyring did not take it: " +
                              account.passwordTrouble);
        default:
            return "none";
    }
}

SyncState loadSyncState(const std::string& dataDir) {
    bool present = false;
    SyncState state;
    const auto doc = readJson(dataDir + kSyncFile, &present);
    if (!doc) return state;
    state.etag = text(*doc, "etag");
    state.digest = text(*doc, "digest");
    state.lastSync = number(*doc, "lastSync");
    state.cloudSavedAt = number(*doc, "cloudSavedAt");
    state.cloudDevice = text(*doc, "cloudDevice");
    return state;
}

bool saveSyncState(const std::string& dataDir, const SyncState& state) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    put(w, "etag", state.etag);
    put(w, "digest", state.digest);
    w.Key("lastSync");
    w.Double(state.lastSync);
    w.Key("cloudSavedAt");
    w.Double(state.cloudSavedAt);
    put(w, "cloudDevice", state.cloudDevice);
    w.EndObject();
    return eng::writeFileAtomically(dataDir + kSyncFile,
                                    std::string_view(out.GetString(), out.GetSize()));
}

std::string digestOf(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::string deviceName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "this computer";
    return name;
}

}  // namespace cloud
