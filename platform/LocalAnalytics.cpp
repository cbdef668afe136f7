// SPDX-License-Identifier: MIT
#include "platform/LocalAnalytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace {

// Enough to survive a crash without writing on every tap.
constexpr std::size_t kFlushEvery = 32;

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Leaves the object open: the caller adds its own keys and has to call EndObject().
void startRecord(JsonWriter& w, const char* kind) {
    w.StartObject();
    w.Key("time");
    w.Double(eng::Clock::instance().now());
    w.Key("kind");
    w.String(kind);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string path) : path_(std::move(path)) {}

// Writes the last records, which were too few to fill a batch.
LocalAnalytics::~LocalAnalytics() {
    dispatchHits();
}

void LocalAnalytics::setAdvertisingIdTracking(bool enabled) {
    rapidjson::StringBuffer out;
    JsonWriter w(out);
    startRecord(w, "tracking");
    w.Key("enabled");
    w.Bool(enabled);
    w.EndObject();
    record(out.GetString());
}

void LocalAnalytics::logScreen(const std::string& name) {
    rapidjson::StringBuffer out;
    JsonWriter w(out);
    startRecord(w, "screen");
    w.Key("name");
    // The writer escapes control characters, so a line break in a name cannot split a record over
    // two lines.
    w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    w.EndObject();
    record(out.GetString());
}

void LocalAnalytics::logEvent(const std::string& category, const std::string& action,
                              const std::string& label, long long value) {
    rapidjson::StringBuffer out;
    JsonWriter w(out);
    startRecord(w, "event");
    w.Key("category");
    w.String(category.c_str(), static_cast<rapidjson::SizeType>(category.size()));
    w.Key("action");
    w.String(action.c_str(), static_cast<rapidjson::SizeType>(action.size()));
    w.Key("label");
    w.String(label.c_str(), static_cast<rapidjson::SizeType>(label.size()));
    w.Key("value");
    w.Int64(value);
    w.EndObject();
    record(out.GetString());
}

void LocalAnalytics::record(std::string line) {
    pending_.push_back(std::move(line));
    if (pending_.size() >= kFlushEvery) dispatchHits();
}

void LocalAnalytics::dispatchHits() {
    if (pending_.empty()) return;
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) {
        eng::logWarn("analytics", "cannot append to ", path_, ": ", std::strerror(errno), "; ",
                     pending_.size(), " records dropped");
        // Dropped so that an unwritable path cannot make the list grow without end.
        pending_.clear();
        return;
    }
    bool written = true;
    for (const std::string& line : pending_)
        written = written && std::fputs(line.c_str(), f) >= 0 && std::fputc('\n', f) != EOF;
    // A full disk shows only when the buffer goes out, at the latest on closing.
    written = std::fflush(f) == 0 && written;
    // Saved before fclose(), which may change errno.
    int error = errno;
    // fclose() stands first in the test so that the file is closed even after a failed write; its
    // own error is taken only if all went well before.
    if (std::fclose(f) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        eng::logWarn("analytics", "cannot append to ", path_, ": ", std::strerror(error), "; ",
                     pending_.size(), " records may be lost");
    pending_.clear();
}
