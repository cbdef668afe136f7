#include "engine/base/Log.h"

#include <cstdio>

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
    if (level < currentLevel()) return;
    if (currentSink()) {
        currentSink()(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(message.size()), message.data());
}

}  // namespace eng
