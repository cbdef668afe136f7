// SPDX-License-Identifier: MIT
#pragma once
// The plain-text layout shared by the sound sources: one statement a line, words separated by
// blanks, a word starting with '#' begins a comment
// (so F#5 is still a note), and options written as key=value. Errors name the file and line so
// whoever edits a source can find the mistake.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sfx {

struct TextLine {
    std::string where;  // "file:line", for messages
    std::vector<std::string> words;
};

/// The non-empty lines of `path`, comments removed. Throws std::runtime_error if unreadable.
std::vector<TextLine> readTextLines(const std::string& path);

/// key=value words, each key at most once; other words are an error.
class Options {
  public:
    Options(const TextLine& line, std::size_t firstWord);

    double number(const std::string& key, double fallback);
    std::string text(const std::string& key, const std::string& fallback);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// Fails on any key no caller asked for (a misspelt key must not be silently ignored).
    void requireAllUsed() const;

  private:
    std::string where_;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> used_;
};

/// A number from `word`, or an error naming `where`.
double parseNumber(const std::string& word, const std::string& where);

/// Looks `word` up in a table of names; false when it is not there.
template <typename T, std::size_t N>
bool findNamed(const std::string& word, const std::pair<const char*, T> (&table)[N], T& out) {
    for (const auto& [name, value] : table) {
        if (word == name) {
            out = value;
            return true;
        }
    }
    return false;
}

[[noreturn]] void failAt(const std::string& where, const std::string& message);

}  // namespace sfx
