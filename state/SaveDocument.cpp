// SPDX-License-Identifier: MIT
#include "state/SaveDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "state/ExactJson.h"
#include "state/GameParts.h"
#include "state/SavedBlobs.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Json = rapidjson::Value;

// Log tag shared with the other code that loads and saves the game.
constexpr const char* kTag = "data";
// No saved list is longer: one buff per type, and a replaced one for a moment beside the new.
constexpr std::size_t kMaxBuffRecords = 32;
// A hostile document may hold a million odd members; the log names the first few.
constexpr int kMaxSkipLines = 16;

// --- Writing ---------------------------------------------------------------------------------

double finiteOr(double value, double fallback) {
    // JSON has no form for NaN or infinity; rapidjson's writer refuses them by default, which
    // would leave a key with no value after it.
    return std::isfinite(value) ? value : fallback;
}

// The writer pairs keys and values by call order alone, so each call must be followed by exactly
// one value, array or object.
void key(Writer& w, const char* name) {
    w.Key(name, static_cast<rapidjson::SizeType>(std::strlen(name)));
}

void text(Writer& w, const eng::SettingsStore& store, const char* name) {
    const std::string value = store.getText(name);
    key(w, name);
    // The explicit size keeps a zero byte inside the value from cutting it short; valueFor does
    // the same when reading.
    w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void integer(Writer& w, const eng::SettingsStore& store, const char* name, int fallback = 0) {
    key(w, name);
    w.Int(store.getInt(name, fallback));
}

// A damaged time goes out as 0.0, which every reader takes as "none".
void number(Writer& w, const eng::SettingsStore& store, const char* name) {
    key(w, name);
    w.Double(finiteOr(store.getDouble(name, 0.0), 0.0));
}

void boolean(Writer& w, const eng::SettingsStore& store, const char* name) {
    key(w, name);
    w.Bool(store.getBool(name));
}

// A key never saved gives an empty array. That reads back as an empty blob, and loadGoldBoxes then
// leaves the boxes in their fresh state.
void goldBoxLevels(Writer& w, const eng::SettingsStore& store) {
    key(w, savekey::kGoldBoxLevel);
    w.StartArray();
    for (std::int32_t level : savedblob::unpackInts(store.getBytes(savekey::kGoldBoxLevel)))
        w.Int(level);
    w.EndArray();
}

// A damaged time is written as 0.0 and not left out, because the position in the array is the box
// number. Loading turns 0.0 into the box's full period.
void goldBoxTimes(Writer& w, const eng::SettingsStore& store) {
    key(w, savekey::kGoldBoxRemain);
    w.StartArray();
    for (float left : savedblob::unpackFloats(store.getBytes(savekey::kGoldBoxRemain)))
        w.Double(finiteOr(left, 0.0));
    w.EndArray();
}

void buffs(Writer& w, const eng::SettingsStore& store) {
    key(w, savekey::kBuffInfo);
    w.StartArray();
    for (const buffdata& b : savedblob::unpackBuffs(store.getBytes(savekey::kBuffInfo))) {
        // Dropping a record is fine here, unlike in the box lists: each buff carries its own type,
        // so its place in the array does not identify it.
        if (!IsValidBuffType(b.type)) continue;
        w.StartObject();
        w.Key("type");
        w.Int(b.type);
        w.Key("index");
        w.Int(b.index);
        w.Key("remain");
        w.Double(finiteOr(b.remaining, 0.0));
        w.EndObject();
    }
    w.EndArray();
}

// --- Reading ---------------------------------------------------------------------------------

bool fitsFloat(const Json& v) {
    // IsNumber must come first, since GetDouble may only be called on a number. The range is
    // tested as a double, before any cast, because converting a double beyond float range is
    // undefined: 3e38 passes, 1e39 does not.
    return v.IsNumber() && std::fabs(v.GetDouble()) <= std::numeric_limits<float>::max();
}

std::optional<eng::SettingValue> goldBoxLevelsFrom(const Json& v) {
    if (!v.IsArray() || v.Size() > GoldBoxProgress::kBoxCount) return std::nullopt;
    std::vector<std::int32_t> levels;
    for (const Json& e : v.GetArray()) {
        if (!e.IsInt()) return std::nullopt;
        levels.push_back(e.GetInt());
    }
    return savedblob::packInts(levels);
}

std::optional<eng::SettingValue> goldBoxTimesFrom(const Json& v) {
    if (!v.IsArray() || v.Size() > GoldBoxProgress::kBoxCount) return std::nullopt;
    std::vector<float> times;
    for (const Json& e : v.GetArray()) {
        if (!fitsFloat(e)) return std::nullopt;
        times.push_back(static_cast<float>(e.GetDouble()));
    }
    return savedblob::packFloats(times);
}

// Checks the shape of each record and the kinds of its fields, not whether the type number is a
// known one. A single malformed record refuses the list.
std::optional<eng::SettingValue> buffsFrom(const Json& v) {
    if (!v.IsArray() || v.Size() > kMaxBuffRecords) return std::nullopt;
    std::vector<buffdata> records;
    for (const Json& e : v.GetArray()) {
        if (!e.IsObject()) return std::nullopt;
        const auto type = e.FindMember("type");
        const auto index = e.FindMember("index");
        const auto remain = e.FindMember("remain");
        // Each MemberEnd test must stand before the read of that member's value, because the end
        // iterator points at no member.
        if (type == e.MemberEnd() || !type->value.IsInt() || index == e.MemberEnd() ||
            !index->value.IsInt() || remain == e.MemberEnd() || !fitsFloat(remain->value))
            return std::nullopt;
        records.push_back({type->value.GetInt(), index->value.GetInt(),
                           static_cast<float>(remain->value.GetDouble())});
    }
    return savedblob::packBuffs(records);
}

/// The member's value in the key's own store type, or nullopt when it is of another kind.
std::optional<eng::SettingValue> valueFor(const savekey::KeyInfo& info, const Json& v) {
    // The key's type decides, not the JSON value's: an integer 5 is taken for a Double key, but
    // 5.5 for an Int key is refused, and so is 3000000000, which does not fit 32 bits. A mismatch
    // breaks out to the nullopt at the end.
    switch (info.type) {
        case eng::SettingType::Bool:
            if (v.IsBool()) return eng::SettingValue(v.GetBool());
            break;
        case eng::SettingType::Int:
            if (v.IsInt()) return eng::SettingValue(static_cast<std::int32_t>(v.GetInt()));
            break;
        case eng::SettingType::Float:
            if (fitsFloat(v)) return eng::SettingValue(static_cast<float>(v.GetDouble()));
            break;
        case eng::SettingType::Double:
            if (v.IsNumber()) return eng::SettingValue(v.GetDouble());
            break;
        case eng::SettingType::Text:
            if (v.IsString())
                return eng::SettingValue(std::string(v.GetString(), v.GetStringLength()));
            break;
        // Bytes alone does not tell which array to expect, so the name picks the reader. A new
        // blob key needs its own branch here, or its member is skipped.
        case eng::SettingType::Bytes:
            if (std::strcmp(info.name, savekey::kGoldBoxLevel) == 0) return goldBoxLevelsFrom(v);
            if (std::strcmp(info.name, savekey::kGoldBoxRemain) == 0) return goldBoxTimesFrom(v);
            if (std::strcmp(info.name, savekey::kBuffInfo) == 0) return buffsFrom(v);
            break;
    }
    return std::nullopt;
}

// Returns a pointer into the caller's table, valid as long as that table lives. The comparison
// covers the whole name and its case.
const savekey::KeyInfo* findKey(std::span<const savekey::KeyInfo> keys, std::string_view name) {
    for (const savekey::KeyInfo& info : keys)
        if (name == info.name) return &info;
    return nullptr;
}

/// A member name fit for a log line: printable ASCII only, and not too long.
std::string printable(std::string_view name) {
    constexpr std::size_t kLongest = 48;
    std::string out;
    // Control characters, line breaks and bytes of non-ASCII text become '?', so a name cannot
    // split a log line. A name of 50 characters shows 48 and then "...".
    for (char c : name.substr(0, kLongest)) out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    if (name.size() > kLongest) out += "...";
    return out;
}

const char* kindName(const Json& v) {
    if (v.IsNull()) return "null";
    if (v.IsBool()) return "a boolean";
    // Must precede IsNumber, which is true for integers too. An integer too large for 32 bits is
    // reported as "a number".
    if (v.IsInt()) return "an integer";
    if (v.IsNumber()) return "a number";
    if (v.IsString()) return "a string";
    if (v.IsArray()) return "an array";
    return "an object";
}

}  // namespace

std::string WriteSaveDocument(const eng::SettingsStore& store, int defaultLanguage) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    text(w, store, savekey::kCoin);
    text(w, store, savekey::kCube);
    // A key never written goes out as the value it stands for.
    for (const char* name : savekey::kDaddyLevels)
        integer(w, store, name, savekey::kDefaultDaddyLevel);
    for (const char* name : savekey::kFriendLevels) integer(w, store, name);
    integer(w, store, savekey::kDayNumber, savekey::kDefaultDayNumber);
    integer(w, store, savekey::kDayLevel, savekey::kDefaultDayLevel);
    goldBoxLevels(w, store);
    goldBoxTimes(w, store);
    buffs(w, store);
    number(w, store, savekey::kLastPlayTime);
    text(w, store, savekey::kLastFoodHP);
    integer(w, store, savekey::kDooDoongCount);
    boolean(w, store, savekey::kBgmMute);
    boolean(w, store, savekey::kSfxMute);
    key(w, savekey::kSnowTime);
    w.Double(finiteOr(store.getFloat(savekey::kSnowTime, savekey::kDefaultSnowTime),
                      savekey::kDefaultSnowTime));
    integer(w, store, savekey::kLanguage, defaultLanguage);
    number(w, store, savekey::kCloudSaveTime);
    // Members added later go last, each only when the store holds it, so a save from before
    // them travels unchanged; an older reader skips what it does not know.
    for (const savekey::KeyInfo& added : savekey::kDocumentAddedKeys) {
        if (!store.has(added.name)) continue;
        if (added.type == eng::SettingType::Int) integer(w, store, added.name);
        if (added.type == eng::SettingType::Text) text(w, store, added.name);
        if (added.type == eng::SettingType::Double) number(w, store, added.name);
    }
    w.EndObject();
    return {out.GetString(), out.GetSize()};
}

// Has the same object form as the full document, so ReadSaveDocument can read it too.
std::string WriteSaveTimeDocument(const eng::SettingsStore& store) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    number(w, store, savekey::kCloudSaveTime);
    w.EndObject();
    return {out.GetString(), out.GetSize()};
}

// The table limits what is taken: with a shorter one, members naming other keys are skipped like
// unknown ones. An empty object gives an empty list, which is not the nullopt of a failed parse.
std::optional<SavedValues> ReadSaveDocument(std::string_view text,
                                            std::span<const savekey::KeyInfo> keys) {
    rapidjson::Document doc;
    if (!parseJsonExactly(text, doc) || !doc.IsObject()) {
        eng::logWarn(kTag, "a save document that is no JSON object (", text.size(),
                     " bytes) changes nothing");
        return std::nullopt;
    }
    SavedValues values;
    int skipped = 0;
    // Counts every skipped member, even once the log limit is reached, so the closing line can
    // give the rest: 20 skipped members make 16 lines and "4 more".
    const auto skip = [&](std::string_view name, const std::string& why) {
        if (++skipped <= kMaxSkipLines)
            eng::logWarn(kTag, "save document: member \"", printable(name), "\" ", why,
                         "; skipped");
    };
    for (const auto& member : doc.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        eng::logDebug(kTag, "key - ", printable(name));
        const savekey::KeyInfo* info = findKey(keys, name);
        if (!info) {
            skip(name, "is none of the game's keys");
            continue;
        }
        if (auto value = valueFor(*info, member.value))
            values.emplace_back(info->name, std::move(*value));
        else
            skip(name, std::string("holds ") + kindName(member.value) + ", not a " +
                           std::string(eng::settingTypeName(info->type)) + " value");
    }
    if (skipped > kMaxSkipLines)
        eng::logWarn(kTag, "save document: ", skipped - kMaxSkipLines, " more members skipped");
    return values;
}

// Keys missing from the list keep their stored values, so a partial document merges into the save.
// If a name occurs twice, the later value wins. Levels held in DataManager change only when
// LoadAllData runs; saving them before that would put the old ones back.
void WriteSavedValues(eng::SettingsStore& store, const SavedValues& values) {
    for (const auto& [name, value] : values) store.set(name, value);
    store.flush();
}
