// SPDX-License-Identifier: MIT
#pragma once
// Note names as a musician writes them: C4 is middle C, sharps with '#', flats with 'b', and an
// optional chord after a colon (C4:M major, A3:m minor, G3:7 dominant seventh...).

#include <optional>
#include <string>
#include <vector>

namespace sfx {

struct Note {
    int midi = 60;
    std::vector<int> intervals{0};  // semitones above the root; {0} for a single note
};

/// The note `word` names, or nothing when it is not a note.
std::optional<Note> parseNote(const std::string& word);

double midiToHz(double midi);

}  // namespace sfx
