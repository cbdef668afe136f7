// SPDX-License-Identifier: MIT
#pragma once
// One log for the engine and the game: lines go to stderr with their level and subsystem tag.
// The message is the concatenation of the arguments, each written with operator<<:
//   eng::logWarn("store", "moved the damaged store aside to ", path);

#include <functional>
#include <sstream>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error, Silent };

/// Lines below this level are dropped (default Info; the app's log variable sets it, see
/// AppIdentity).
void setLogLevel(LogLevel level);
/// "debug", "info", "warn", "error" or "silent"; Info for any other name.
LogLevel logLevelNamed(std::string_view name);
LogLevel logLevel();
void logLine(LogLevel level, std::string_view tag, std::string_view message);

/// Where lines go instead of stderr (tests read the log through it); an empty sink restores stderr.
/// The level filter still applies.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;
void setLogSink(LogSink sink);

template <class... Args>
void log(LogLevel level, std::string_view tag, const Args&... args) {
    if (level < logLevel()) return;
    std::ostringstream out;
    (out << ... << args);
    logLine(level, tag, out.str());
}
template <class... Args>
void logDebug(std::string_view tag, const Args&... args) {
    log(LogLevel::Debug, tag, args...);
}
template <class... Args>
void logInfo(std::string_view tag, const Args&... args) {
    log(LogLevel::Info, tag, args...);
}
template <class... Args>
void logWarn(std::string_view tag, const Args&... args) {
    log(LogLevel::Warn, tag, args...);
}
template <class... Args>
void logError(std::string_view tag, const Args&... args) {
    log(LogLevel::Error, tag, args...);
}

}  // namespace eng
