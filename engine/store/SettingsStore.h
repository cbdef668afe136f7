// SPDX-License-Identifier: MIT
#pragma once
// The player's persistent typed key-value store (settings and saved progress).
//
// Reads and writes go to memory; `flush()` writes every change since the last flush to the file
// `settings.db` in one transaction, so a crash loses at most what was not flushed. While the frame
// loop runs, the shared store's flushes are gathered and written once at the end of the frame
// (`FrameFlushes`): a kill loses at most the frame under way. A numeric key
// read through another numeric getter converts (a double read as a float is float(double); bool
// reads as 0 or 1); text and bytes read through another getter give the default.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingValue.h"
#include "engine/store/SettingsFile.h"

namespace eng {

class SettingsStore {
  public:
    /// The shared store's file in the data folder.
    static constexpr const char* kFileName = "settings.db";

    /// The player's store, host::dataDir() + kFileName, opened on first use.
    static SettingsStore& shared();
    /// Flushes and closes the shared store; the next `shared()` opens it again (for example after
    /// the data folder changed, or a cloud load replaced the file).
    static void closeShared();
    /// Why the shared store cannot keep what is played or changed: its folder or file cannot be
    /// written, or the store could not open its file (then it runs in memory only). Opens the
    /// shared store; empty when all is well.
    static std::string sharedStoreProblem();

    /// Opens (or creates, with any missing folders) the store at `path`. A file that is not a
    /// readable store is moved aside and the store starts empty; with no usable file at all the
    /// store still works, in memory only.
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool getBool(std::string_view key, bool fallback = false) const;
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    double getDouble(std::string_view key, double fallback = 0.0) const;
    std::string getText(std::string_view key, std::string fallback = {}) const;
    SettingBytes getBytes(std::string_view key, SettingBytes fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, SettingValue(value)); }
    void setInt(std::string_view key, std::int32_t value) { set(key, SettingValue(value)); }
    void setFloat(std::string_view key, float value) { set(key, SettingValue(value)); }
    void setDouble(std::string_view key, double value) { set(key, SettingValue(value)); }
    /// Texts and bytes are copied into the room the key's last value had, when it had one.
    void setText(std::string_view key, std::string_view value);
    void setBytes(std::string_view key, std::span<const std::uint8_t> value);
    void set(std::string_view key, SettingValue value);

    /// The stored value, or null.
    const SettingValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    void erase(std::string_view key);
    /// Every value, in key order.
    const SettingValues& values() const { return values_; }
    /// Every key with its type, in key order.
    std::vector<std::pair<std::string, SettingType>> keys() const;

    /// Writes the changes since the last flush in one transaction. False when they could not be
    /// written (they stay pending and the next flush tries again) or the store has no file.
    /// Inside a `FlushGroup` it only waits for the group's end; on the shared store while
    /// `FrameFlushes` lives it only asks for the write at the end of the frame (true).
    bool flush();
    /// Writes at once even in the middle of a frame (for a copy of the file that must hold every
    /// change); inside a `FlushGroup` it too waits for the group's end.
    bool flushNow();

    /// While one lives, flushes wait; the outermost group's end writes every change made in it
    /// in one transaction, so a group of savers lands in the file together or not at all.
    class FlushGroup {
      public:
        explicit FlushGroup(SettingsStore& store) : store_(store) { ++store_.groupDepth_; }
        ~FlushGroup() {
            if (--store_.groupDepth_ == 0) store_.flush();
        }
        FlushGroup(const FlushGroup&) = delete;
        FlushGroup& operator=(const FlushGroup&) = delete;

      private:
        SettingsStore& store_;
    };

    /// While one lives (the frame loop holds one), the shared store writes at most once a frame:
    /// `endFrame()` writes what the frame's flushes asked for in one transaction. A store that
    /// another program holds locked is never waited for: the changes stay pending, every later
    /// frame tries again, and the log says once that saves are delayed and once that they are
    /// written again. Its end writes what the flushes asked for and is still unwritten.
    class FrameFlushes {
      public:
        FrameFlushes();
        ~FrameFlushes();
        FrameFlushes(const FrameFlushes&) = delete;
        FrameFlushes& operator=(const FrameFlushes&) = delete;
    };
    /// The end of a frame: the shared store (when open) writes what this frame's flushes asked
    /// for, or what an earlier frame could not write.
    static void endFrame();
    /// How many writes have landed in any store's file so far: a change tells that the files
    /// changed (a page copies them to the browser's storage then).
    static std::uint64_t fileWrites();

    bool hasUnflushedChanges() const { return !pending_.empty(); }
    /// Forgets the changes no flush could write (the values read back as the file holds them),
    /// so that nothing lands later that a command already reported as not written.
    void dropUnflushedChanges();
    /// Why the last write failed; empty after one succeeded.
    const std::string& lastWriteError() const { return writeError_; }
    /// False when the store runs in memory only; `problem()` then says why.
    bool isPersistent() const { return file_ != nullptr; }
    const std::string& problem() const { return problem_; }
    /// What opening the file had to do because it failed the check (a log or the file set aside,
    /// a backup put back).
    const StoreRescue& rescue() const { return rescue_; }
    const std::string& path() const { return path_; }

  private:
    /// True while the frame loop gathers this store's flushes.
    bool flushesWaitForFrameEnd() const;
    /// flush() and flushNow(): the write at once unless a group or (`evenMidFrame` false) the
    /// frame's end is to make it.
    bool askForWrite(bool evenMidFrame);
    /// Writes the pending changes, waiting at most `waitMs` for another program's lock.
    bool write(int waitMs);
    /// Empties the pending changes, keeping their entries for the next ones.
    void clearPending();
    /// The pending change of `key`, made (from a spare entry when there is one) if need be.
    std::optional<SettingValue>& pendingChange(std::string_view key);
    /// Sets `key` by `write(SettingValue&)` in the pending changes and the values alike.
    template <class Write>
    void put(std::string_view key, const Write& write);

    std::string path_;
    SettingValues values_;
    SettingChanges pending_;
    /// Entries of written changes, reused by the next (a frame mostly changes the keys the one
    /// before it did), so that a change asks the heap for nothing.
    std::vector<SettingChanges::node_type> spareChanges_;
    std::unique_ptr<SettingsFile> file_;
    std::string problem_;
    StoreRescue rescue_;
    std::string writeError_;
    int groupDepth_ = 0;
    /// A flush was asked for and is not written yet.
    bool flushDue_ = false;
    /// The last write failed (busy or otherwise): said once, and once more when one succeeds.
    bool troubleLogged_ = false;
};

}  // namespace eng
