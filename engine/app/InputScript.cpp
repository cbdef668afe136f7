// SPDX-License-Identifier: MIT
#include "engine/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/base/NumberText.h"
#include "engine/base/Printable.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

// The pieces are views into the line, not copies, so the text must outlive them. A carriage return
// counts as a space, which lets files with Windows line ends parse alike.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

class LineParser {
  public:
    LineParser(const std::string& file, std::size_t number) : file_(file), number_(number) {}

    [[noreturn]] void fail(const std::string& what) const {
        std::ostringstream out;
        out << printable(file_) << ':' << number_ << ": " << what;
        throw InputScriptError(out.str());
    }

    double number(std::string_view word, const char* what) const {
        double value = 0.0;
        const auto [end, ec] = fromChars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            fail(std::string(what) + " is not a number: \"" + printable(word) + "\"");
        return value;
    }

    void expectCount(const std::vector<std::string_view>& w, std::size_t count,
                     const char* usage) const {
        // The count includes the time and the event name, so "tap X Y" needs 4 words.
        if (w.size() != count) fail(std::string("expected \"TIME ") + usage + "\"");
    }

  private:
    const std::string& file_;
    std::size_t number_;
};

ScriptEvent parseLine(const std::vector<std::string_view>& w, const LineParser& p) {
    ScriptEvent e;
    // Reading the first word unchecked relies on the caller skipping lines without words.
    e.time = p.number(w[0], "the time");
    if (e.time < 0.0) p.fail("the time is negative");
    if (w.size() < 2) p.fail("an event is missing after the time");
    const std::string_view kind = w[1];
    if (kind == "tap") {
        p.expectCount(w, 4, "tap X Y");
        e.kind = ScriptEvent::Kind::Tap;
        e.from =
            Vec2(static_cast<float>(p.number(w[2], "X")), static_cast<float>(p.number(w[3], "Y")));
    } else if (kind == "drag") {
        p.expectCount(w, 7, "drag X0 Y0 X1 Y1 DURATION");
        e.kind = ScriptEvent::Kind::Drag;
        e.from = Vec2(static_cast<float>(p.number(w[2], "X0")),
                      static_cast<float>(p.number(w[3], "Y0")));
        e.to = Vec2(static_cast<float>(p.number(w[4], "X1")),
                    static_cast<float>(p.number(w[5], "Y1")));
        e.duration = p.number(w[6], "the duration");
        if (e.duration < 0.0) p.fail("the duration is negative");
    } else if (kind == "back") {
        p.expectCount(w, 2, "back");
        e.kind = ScriptEvent::Kind::Back;
    } else if (kind == "upsidedown") {
        p.expectCount(w, 3, "upsidedown on|off");
        e.kind = ScriptEvent::Kind::UpsideDown;
        if (w[2] != "on" && w[2] != "off") p.fail("upsidedown takes on or off");
        e.on = w[2] == "on";
    } else {
        p.fail("unknown event \"" + printable(kind) + "\" (tap, drag, back, upsidedown)");
    }
    return e;
}

}  // namespace

std::vector<ScriptEvent> parseInputScript(std::string_view text, const std::string& fileName) {
    std::vector<ScriptEvent> events;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further newline, find returns npos and min turns it into the end of the text,
        // so a last line needs no line break. For "a\nb" the ends are 1 and 3, then start becomes
        // 4, past the size of 3, and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so that messages give the line an
        // editor shows.
        ++number;
        const auto w = words(line);
        if (w.empty() || w[0].front() == '#') continue;
        events.push_back(parseLine(w, LineParser(fileName, number)));
    }
    // The stable sort lets lines stand in any order of time while events at one moment, such as a
    // tap and a back, still play as written.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> loadInputScript(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::string why; !readFileAt(path, bytes, kMaxFileBytes, &why))
        throw InputScriptError(printable(path) + ": cannot read the input script: " + why);
    return parseInputScript(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

}  // namespace eng
