// SPDX-License-Identifier: MIT
#include "engine/store/StoreCommand.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AppIdentity.h"
#include "engine/base/NumberText.h"
#include "engine/base/Printable.h"
#include "engine/base/Utf8.h"
#include "engine/cli/Command.h"
#include "engine/host/DataDirFlag.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreAccess.h"
#include "engine/store/StoreLock.h"

namespace eng {
namespace {

/// "NAME store": how the messages name the command.
std::string command() {
    return appIdentity().name + " store";
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = fromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Two digits make one byte, high digit first: 0aff gives 0x0a, 0xff. Empty text is valid and gives
// no bytes.
std::optional<SettingBytes> parseHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    SettingBytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::uint8_t b = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, b, 16);
        // Both characters must be digits: for "0x" the parse stops after the 0, so a prefix is
        // refused.
        if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
        bytes.push_back(b);
    }
    return bytes;
}

std::optional<SettingValue> parseValue(SettingType type, std::string_view text) {
    switch (type) {
        case SettingType::Bool:
            if (text == "true" || text == "1") return SettingValue(true);
            if (text == "false" || text == "0") return SettingValue(false);
            return std::nullopt;
        case SettingType::Int:
            if (auto v = parseNumber<std::int32_t>(text)) return SettingValue(*v);
            return std::nullopt;
        case SettingType::Float:
            if (auto v = parseNumber<float>(text)) return SettingValue(*v);
            return std::nullopt;
        case SettingType::Double:
            if (auto v = parseNumber<double>(text)) return SettingValue(*v);
            return std::nullopt;
        case SettingType::Text:
            return SettingValue(std::string(text));
        case SettingType::Bytes:
            if (auto v = parseHex(text)) return SettingValue(std::move(*v));
            return std::nullopt;
    }
    return std::nullopt;
}

/// A JSON string; bytes that are not UTF-8 become U+FFFD so every line stays valid JSON.
void writeJsonString(std::ostream& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out << '"';
    while (!s.empty()) {
        const std::size_t n = utf8SequenceLength(s);
        const char c = s[0];
        // Only one byte is dropped, so reading resumes at the next possible lead. E2 82 cut off at
        // the end gives two replacement characters.
        if (n == 0) {
            out << "\\ufffd";
            s.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\t') {
            out << "\\t";
        } else if (c == '\r') {
            out << "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            out << "\\u00" << hex[(c >> 4) & 0xf] << hex[c & 0xf];
        } else {
            out << s.substr(0, n);
        }
        s.remove_prefix(n);
    }
    out << '"';
}

template <class T>
void writeJsonNumber(std::ostream& out, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            out << "null";
            return;
        }
    }
    char text[64];
    const auto [end, ec] = toChars(text, text + sizeof text, value);
    out << std::string_view(text, static_cast<std::size_t>(end - text));
}

void writeJsonValue(std::ostream& out, const SettingValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // bool is tested first because it is an arithmetic type too and would otherwise fall
            // into the number branch.
            if constexpr (std::is_same_v<T, bool>) {
                out << (v ? "true" : "false");
            } else if constexpr (std::is_arithmetic_v<T>) {
                writeJsonNumber(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writeJsonString(out, v);
            } else {
                // What remains is the bytes, written in the form parseHex reads: 0x0a, 0xff
                // becomes "0aff".
                static constexpr char hex[] = "0123456789abcdef";
                out << '"';
                for (std::uint8_t b : v) out << hex[b >> 4] << hex[b & 0xf];
                out << '"';
            }
        },
        value);
}

void writeJsonLine(std::ostream& out, const std::string& key, const SettingValue& value) {
    out << "{\"key\": ";
    writeJsonString(out, key);
    out << ", \"type\": \"" << settingTypeName(typeOf(value)) << "\", \"value\": ";
    writeJsonValue(out, value);
    out << "}\n";
}

int dump(SettingsStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.values()) writeJsonLine(out, key, value);
    return 0;
}

int set(SettingsStore& store, const std::vector<std::string>& words, std::ostream& out,
        std::ostream& err) {
    const std::string& key = words[1];
    const auto type = settingTypeFromName(words[2]);
    if (!type) {
        err << command() << " set: unknown type \"" << printable(words[2])
            << "\" (bool, int, float, double, text or bytes)\n";
        return 2;
    }
    const auto value = parseValue(*type, words[3]);
    if (!value) {
        err << command() << " set: \"" << printable(words[3]) << "\" is not a valid " << words[2]
            << " value\n";
        return 2;
    }
    store.set(key, *value);
    if (!store.flush()) {
        err << command() << " set: could not write " << printable(store.path()) << ": "
            << store.lastWriteError() << "\n";
        store.dropUnflushedChanges();
        return 1;
    }
    // What the file holds now, not what was asked for.
    std::string why;
    const auto stored = SettingsFile::readOnly(store.path(), &why);
    const auto it = stored ? stored->find(key) : SettingValues::const_iterator();
    if (!stored || it == stored->end()) {
        err << command() << " set: " << printable(store.path()) << " does not hold "
            << printable(key) << " after the write" << (why.empty() ? "" : ": " + why) << "\n";
        return 1;
    }
    out << "stored ";
    writeJsonLine(out, it->first, it->second);
    return 0;
}

/// `plain` is "dump" or "set KEY TYPE VALUE".
int runStoreAction(const std::vector<std::string>& plain, std::ostream& out, std::ostream& err) {
    const bool isDump = plain[0] == "dump";
    const bool isSet = !isDump;
    const std::string folder = host::dataDir();
    if (folder.empty()) {
        err << command() << ": no data folder for the player\n";
        return 1;
    }
    const std::string path = folder + SettingsStore::kFileName;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (isDump && status.type() == std::filesystem::file_type::not_found)
        return 0;  // nothing saved yet: nothing to list
    if (ec && status.type() != std::filesystem::file_type::not_found) {
        err << command() << ": cannot open " << printable(path) << ": " << ec.message() << "\n";
        return 1;
    }
    // A running game keeps its own copy of every key and would write over the change.
    std::unique_ptr<StoreLock> lock;
    if (isSet) {
        StoreLock::Refusal refusal{};
        lock = StoreLock::tryAcquire(folder, &refusal);
        if (!lock && refusal == StoreLock::Refusal::HeldElsewhere) {
            err << command() << " set: the game is running on " << printable(folder)
                << "; close it first\n";
            return 2;
        }
    }
    if (isSet)
        if (const std::string why = whyStoreCannotBeWritten(folder, SettingsStore::kFileName);
            !why.empty()) {
            err << command() << " set: the store in " << printable(folder)
                << " cannot be written: " << printable(why) << "\n";
            return 2;
        }
    SettingsStore store(path);
    if (!store.isPersistent()) {
        err << command() << ": cannot open " << printable(store.path()) << ": "
            << printable(store.problem()) << "\n";
        return isSet ? 2 : 1;
    }
    return isDump ? dump(store, out) : set(store, plain, out, err);
}

}  // namespace

void addStoreCommands(cli::Command& store, std::ostream& out, std::ostream& err) {
    host::addDataDirFlag(store);
    store.describe(
        "Looks into and edits the player's settings store (settings.db in the data folder).");
    store.subcommand("dump", "print every key of the settings store as one JSON object a line")
        .describe(
            "Prints every key of the player's settings store as one JSON object a line: "
            "{\"key\": ..., \"type\": ..., \"value\": ...}, bytes as hex, text as a "
            "string. Nothing saved yet prints nothing.")
        .runs([&out, &err](const cli::Arguments&) { return runStoreAction({"dump"}, out, err); });
    store.subcommand("set", "write one key")
        .argument("KEY", "the key's name")
        .argument("TYPE", "bool (true/false/1/0), int (32-bit), float, double, text or bytes")
        .argument("VALUE", "the value; bytes as hex digits, two per byte")
        .describe(
            "Writes one key. A running game keeps its own copy of the settings: set "
            "refuses while one runs on the folder. A KEY, TYPE or VALUE that starts with "
            "-- goes after a --, which ends the flags.")
        .runs([&out, &err](const cli::Arguments& a) {
            return runStoreAction({"set", a["KEY"], a["TYPE"], a["VALUE"]}, out, err);
        });
}

int runStoreCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    cli::Command program(appIdentity().name);
    addStoreCommands(program.subcommand("store", "look into or edit the settings store"), out, err);
    std::vector<std::string> line{"store"};
    line.insert(line.end(), words.begin(), words.end());
    return program.execute(line, out, err);
}

}  // namespace eng
