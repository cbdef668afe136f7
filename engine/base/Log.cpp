// SPDX-License-Identifier: MIT
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/Printable.h"

namespace eng {
namespace {

LogLevel& currentLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
        case LogLevel::Silent:
            break;
    }
    return "";
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

LogLevel logLevelNamed(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "warn") return LogLevel::Warn;
    if (name == "error") return LogLevel::Error;
    if (name == "silent") return LogLevel::Silent;
    return LogLevel::Info;
}

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void setLogLevel(LogLevel level) {
    currentLevel() = level;
}
LogLevel logLevel() {
    return currentLevel();
}

void logLine(LogLevel level, std::string_view tag, std::string_view message) {
    // Relies on the enumerators rising from Debug to Silent: with the level at Warn, an Info line
    // compares lower and is dropped.
    if (level < currentLevel()) return;
    if (currentSink()) {
        // The sink gets the message raw; control bytes are escaped on the stderr path only.
        currentSink()(level, tag, message);
        return;
    }
    // Messages echo names and lines from files: their control bytes must not reach the terminal.
    const std::string shown = printable(message);
    // A string_view need not end in a null byte, so the tag's length goes in as the precision.
    std::fprintf(stderr, "[%s] %.*s: %s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), shown.c_str());
}

}  // namespace eng
