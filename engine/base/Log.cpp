#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {
namespace {

LogLevel levelFromEnvironment() {
    const char* v = std::getenv("YARVEL_LOG");
    if (!v) return LogLevel::Info;
    const std::string s(v);
    if (s == "debug") return LogLevel::Debug;
    if (s == "warn") return LogLevel::Warn;
    if (s == "error") return LogLevel::Error;
    if (s == "silent") return LogLevel::Silent;
    return LogLevel::Info;
}

LogLevel& currentLevel() {
    static LogLevel level = levelFromEnvironment();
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
    if (level < currentLevel()) return;
    if (currentSink()) {
        currentSink()(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(message.size()), message.data());
}

}  // namespace eng
