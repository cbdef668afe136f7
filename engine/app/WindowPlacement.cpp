// SPDX-License-Identifier: MIT
#include "engine/app/WindowPlacement.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"

namespace eng {
namespace {

constexpr const char* kFileName = "window.txt";
// One short line; anything longer is not ours.
constexpr std::size_t kMaxPlacementBytes = 128;
// Far beyond any desktop of monitors side by side: a number past it is damage, not a place.
constexpr int kMaxOffset = 1 << 20;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The next whole number of `text` from `at`, after blanks; false when there is none.
bool nextNumber(std::string_view text, std::size_t& at, int& value) {
    while (at < text.size() && isBlank(text[at])) ++at;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but skips no blanks, hence the loop above; a number too big
    // for int comes back as an error.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first) return false;
    at += static_cast<std::size_t>(end - first);
    return true;
}

bool isSide(int n) {
    return n >= kMinWindowSide && n <= kMaxWindowSide;
}

bool isOffset(int n) {
    return n >= -kMaxOffset && n <= kMaxOffset;
}

}  // namespace

std::string windowPlacementPath() {
    const std::string folder = host::dataDir();
    // No separator is added, so the file lands inside the folder only when dataDir() ends with
    // one.
    return folder.empty() ? std::string() : folder + kFileName;
}

std::optional<WindowPlacement> loadWindowPlacement(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (path.empty() || !readFileAt(path, bytes)) return std::nullopt;
    const auto damaged = [&path]() -> std::optional<WindowPlacement> {
        logWarn("app", "the window's size and place in ", path, " cannot be read; using defaults");
        return std::nullopt;
    };
    if (bytes.size() > kMaxPlacementBytes) return damaged();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    WindowPlacement p;
    std::size_t at = 0;
    for (int* field : {&p.x, &p.y, &p.width, &p.height})
        if (!nextNumber(text, at, *field)) return damaged();
    while (at < text.size() && isBlank(text[at])) ++at;
    // For "100 50 540 960\n" the parser stops at 15, the text's size; a fifth number would leave
    // `at` short and reject the line.
    if (at != text.size() || !isOffset(p.x) || !isOffset(p.y) || !isSide(p.width) ||
        !isSide(p.height))
        return damaged();
    return p;
}

bool saveWindowPlacement(const std::string& path, const WindowPlacement& p) {
    if (path.empty()) return false;
    // Four ints of at most 11 characters with their separators make at most 48 bytes, within
    // kMaxPlacementBytes.
    const std::string line = std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' +
                             std::to_string(p.width) + ' ' + std::to_string(p.height) + '\n';
    return writeFileAtomically(path, line);
}

}  // namespace eng
