// SPDX-License-Identifier: MIT
#include "Notes.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "TextLines.h"

namespace sfx {
namespace {

const std::pair<const char*, std::vector<int>> kChords[] = {
    {"M", {0, 4, 7}},      {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"M7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}},    {"5", {0, 7}},        {"6", {0, 4, 7, 9}},
    {"dim", {0, 3, 6}},    {"add9", {0, 4, 7, 14}}};

}  // namespace

std::optional<Note> parseNote(const std::string& word) {
    // Indexed from A but counted from C, where octave numbers change.
    static const int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto colon = word.find(':');
    const std::string pitch = word.substr(0, colon);
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[pitch[0] - 'A'];
    std::size_t at = 1;
    if (pitch[at] == '#')
        semitone += 1, ++at;
    else if (pitch[at] == 'b')
        semitone -= 1, ++at;
    // Exactly one digit must remain. For "C#" the length test fails first, so the index is never
    // read past the name.
    if (at + 1 != pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[at])))
        return std::nullopt;
    Note note;
    // C4 gives 12 * 5 + 0 = 60.
    note.midi = 12 * (pitch[at] - '0' + 1) + semitone;
    if (colon != std::string::npos && !findNamed(word.substr(colon + 1), kChords, note.intervals)) {
        return std::nullopt;
    }
    return note;
}

// MIDI 69 is 440 Hz, and 12 more doubles it.
double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace sfx
