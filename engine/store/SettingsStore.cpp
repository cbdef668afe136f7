// SPDX-License-Identifier: MIT
#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/store/StoreAccess.h"

namespace eng {
namespace {

// Empty until `shared()` fills it; code that must not open a store looks here instead.
std::unique_ptr<SettingsStore>& sharedStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

/// How many FrameFlushes live: while any does, the frame loop runs on this thread.
int& frameLoops() {
    static int count = 0;
    return count;
}

std::uint64_t& writesLanded() {
    static std::uint64_t count = 0;
    return count;
}

// While the frame loop runs nothing waits for another program's lock: a busy store is tried
// again next frame. Outside it (the store tools, the last write as the store closes) a short wait
// lets a brief write of another program finish first.
constexpr int kWaitOutsideTheLoopMs = 2000;

/// A number held by a bool, int, float or double value; nullopt for text and bytes.
std::optional<double> numberOf(const SettingValue& v) {
    switch (typeOf(v)) {
        case SettingType::Bool:
            return std::get<bool>(v) ? 1.0 : 0.0;
        case SettingType::Int:
            return std::get<std::int32_t>(v);
        case SettingType::Float:
            return std::get<float>(v);
        case SettingType::Double:
            return std::get<double>(v);
        case SettingType::Text:
        case SettingType::Bytes:
            break;
    }
    return std::nullopt;
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    if (!sharedStore()) {
        // No data folder at all: an empty path keeps the store in memory rather than in the
        // current folder.
        const std::string folder = host::dataDir();
        // No separator is added, so `folder` has to end with one.
        sharedStore() = std::make_unique<SettingsStore>(folder.empty() ? "" : folder + kFileName);
    }
    return *sharedStore();
}

void SettingsStore::closeShared() {
    // Destroying the store writes what is pending; references that `shared()` gave out are invalid
    // from here on.
    sharedStore().reset();
}

std::string SettingsStore::sharedStoreProblem() {
    const std::string folder = host::dataDir();
    if (folder.empty()) return "there is no data folder for the player";
    if (std::string why = whyStoreCannotBeWritten(folder, kFileName); !why.empty()) return why;
    const SettingsStore& store = shared();
    return store.isPersistent() ? std::string() : kFileName + (": " + store.problem());
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    std::string why;
    if (path_.empty() || (!folder.empty() && !createFolders(folder, &why))) {
        problem_ = path_.empty() ? "no data folder" : "no folder for it: " + why;
        logError("store", "no folder for the settings store ", path_,
                 "; settings stay in memory only");
        return;
    }
    file_ = SettingsFile::open(path_, values_, rescue_, why);
    if (!file_) problem_ = why;
}

SettingsStore::~SettingsStore() {
    // Unflushed changes are written too, whether or not a flush was asked for.
    if (!file_ || pending_.empty()) return;
    if (!write(kWaitOutsideTheLoopMs))
        logError("store", pending_.size(), " changes could not be saved in ", path_, ": ",
                 file_->lastError());
}

void SettingsStore::dropUnflushedChanges() {
    if (pending_.empty()) return;
    clearPending();
    flushDue_ = false;
    SettingValues stored;
    if (file_ && file_->readAll(stored)) values_ = std::move(stored);
}

// The pointer stays valid while the key exists, since map nodes do not move; a later `set` of the
// key changes the value it points to.
const SettingValue* SettingsStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const SettingValue* v = find(key);
    const auto n = v ? numberOf(*v) : std::nullopt;
    return n && !std::isnan(*n) ? *n != 0.0 : fallback;
}

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
    const SettingValue* v = find(key);
    const auto n = v ? numberOf(*v) : std::nullopt;
    // NaN would pass through std::clamp and make the cast undefined.
    if (!n || std::isnan(*n)) return fallback;
    // Truncates toward zero; a float beyond the int range saturates rather than being undefined.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    // A double holds this limit exactly; a float would round 2147483647 up to 2147483648, outside
    // the range.
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(*n), lo, hi));
}

// An int beyond 24 bits can lose precision here: 16777217 reads as 16777216.
float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const SettingValue* v = find(key);
    const auto n = v ? numberOf(*v) : std::nullopt;
    return n ? static_cast<float>(*n) : fallback;
}

double SettingsStore::getDouble(std::string_view key, double fallback) const {
    const SettingValue* v = find(key);
    const auto n = v ? numberOf(*v) : std::nullopt;
    return n ? *n : fallback;
}

std::string SettingsStore::getText(std::string_view key, std::string fallback) const {
    const SettingValue* v = find(key);
    return v && typeOf(*v) == SettingType::Text ? std::get<std::string>(*v) : fallback;
}

SettingBytes SettingsStore::getBytes(std::string_view key, SettingBytes fallback) const {
    const SettingValue* v = find(key);
    return v && typeOf(*v) == SettingType::Bytes ? std::get<SettingBytes>(*v) : fallback;
}

std::optional<SettingValue>& SettingsStore::pendingChange(std::string_view key) {
    // Most keys are written again and again: their entries are found and reused, so a write
    // makes no new copy of the key's name.
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (spareChanges_.empty())
        return pending_.emplace(std::string(key), std::nullopt).first->second;
    SettingChanges::node_type entry = std::move(spareChanges_.back());
    spareChanges_.pop_back();
    entry.key().assign(key);
    return pending_.insert(std::move(entry)).position->second;
}

template <class Write>
void SettingsStore::put(std::string_view key, const Write& write) {
    std::optional<SettingValue>& change = pendingChange(key);
    if (!change) change.emplace();
    write(*change);
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), SettingValue()).first;
    write(it->second);
}

void SettingsStore::set(std::string_view key, SettingValue value) {
    put(key, [&value](SettingValue& slot) { slot = value; });
}

void SettingsStore::setText(std::string_view key, std::string_view value) {
    put(key, [value](SettingValue& slot) {
        if (auto* held = std::get_if<std::string>(&slot))
            held->assign(value);
        else
            slot = std::string(value);
    });
}

void SettingsStore::setBytes(std::string_view key, std::span<const std::uint8_t> value) {
    put(key, [value](SettingValue& slot) {
        if (auto* held = std::get_if<SettingBytes>(&slot))
            held->assign(value.begin(), value.end());
        else
            slot = SettingBytes(value.begin(), value.end());
    });
}

void SettingsStore::erase(std::string_view key) {
    const auto it = values_.find(key);
    // An absent key needs no delete; a key set but not yet flushed is present, and its pending
    // write is replaced by the erase.
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

std::vector<std::pair<std::string, SettingType>> SettingsStore::keys() const {
    std::vector<std::pair<std::string, SettingType>> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_) list.emplace_back(key, typeOf(value));
    return list;
}

bool SettingsStore::flush() {
    return askForWrite(false);
}

bool SettingsStore::flushNow() {
    return askForWrite(true);
}

bool SettingsStore::askForWrite(bool evenMidFrame) {
    if (!file_) return false;
    if (pending_.empty()) return true;
    // Set before the early return, because `endFrame` writes only when it finds this mark; true
    // then means accepted, not written.
    flushDue_ = true;
    const bool inFrames = flushesWaitForFrameEnd();
    if (groupDepth_ > 0 || (inFrames && !evenMidFrame)) return true;
    return write(inFrames ? 0 : kWaitOutsideTheLoopMs);
}

std::uint64_t SettingsStore::fileWrites() {
    return writesLanded();
}

bool SettingsStore::flushesWaitForFrameEnd() const {
    return frameLoops() > 0 && sharedStore().get() == this;
}

void SettingsStore::clearPending() {
    while (!pending_.empty()) spareChanges_.push_back(pending_.extract(pending_.begin()));
}

bool SettingsStore::write(int waitMs) {
    const SettingsFile::WriteResult result = file_->write(pending_, waitMs);
    if (result == SettingsFile::WriteResult::Written) {
        ++writesLanded();
        if (troubleLogged_)
            logInfo("store", "the settings store ", path_,
                    " is written again; every delayed change is in it");
        troubleLogged_ = false;
        writeError_.clear();
        clearPending();
        flushDue_ = false;
        return true;
    }
    writeError_ = result == SettingsFile::WriteResult::Busy
                      ? "another program holds the store's lock"
                      : file_->lastError();
    if (!troubleLogged_) {
        if (result == SettingsFile::WriteResult::Busy)
            logWarn("store", "the settings store ", path_,
                    " is locked by another program; saves are delayed and kept until it is free");
        else
            logWarn("store", "cannot write the settings store ", path_, ": ", file_->lastError(),
                    "; the changes are kept and tried again");
        troubleLogged_ = true;
    }
    return false;
}

SettingsStore::FrameFlushes::FrameFlushes() {
    ++frameLoops();
}

SettingsStore::FrameFlushes::~FrameFlushes() {
    // Tries once without waiting; if the store is locked, the changes stay pending for a later
    // flush or the destructor, which may wait.
    endFrame();
    --frameLoops();
}

void SettingsStore::endFrame() {
    // Reads the holder directly, so the end of a frame does not open a store. Once a flush is due,
    // changes set without a flush are written along with it.
    SettingsStore* store = sharedStore().get();
    if (store && store->file_ && store->flushDue_ && store->groupDepth_ == 0) store->write(0);
}

}  // namespace eng
