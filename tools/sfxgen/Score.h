// SPDX-License-Identifier: MIT
#pragma once
// A tune source (.score): tempo, voices, patterns of steps and the order the patterns play in.
//
//   title  Sunny Fields
//   tempo  128                 # beats per minute
//   steps  4                   # steps per beat
//   peak   -3                  # dBFS of the finished mix
//   voice  lead square duty=0.25 vol=0.3 attack=0.005 decay=0.2 sustain=0.6 release=0.08
//   voice  drums kit k=kick s=snare h=hat vol=0.5
//   pattern verse
//   lead   E5 - - - G5 - . .   # one word a step: a note, '-' holds, '.' rests
//   drums  kh . h . s . h .    # kit letters to strike on that step, '.' for none
//   song   verse verse
//
// A pattern line for a voice that already has steps in that pattern continues it, so a long
// pattern can be written bar by bar; '|' words only help the eye. Every voice used in a pattern
// must have the same number of steps; a voice left out of a pattern is silent in it.

#include <map>
#include <string>
#include <vector>

#include "Notes.h"
#include "Oscillator.h"

namespace sfx {

struct VoiceSpec {
    std::string name;
    bool isKit = false;
    Wave wave = Wave::Square;
    double duty = 0.5;
    double volume = 0.3;
    double attack = 0.005;    // seconds
    double decay = 0.2;       // seconds to fall most of the way to the sustain level
    double sustain = 0.6;     // level held while the note lasts, 0..1
    double release = 0.05;    // seconds after the note ends
    double pan = 0;           // -1 left .. +1 right
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // semitones
    double vibratoDelay = 0.2;
    double arpeggio = 0;              // seconds per chord tone; 0 sounds the chord's tones together
    double echoLevel = 0;             // level of each repeat
    int echoSteps = 3;                // steps between repeats
    std::map<char, std::string> kit;  // letter -> sound name, for kit voices
};

struct Cell {
    enum class Kind { Rest, Hold, Note, Hits };
    Kind kind = Kind::Rest;
    Note note;
    std::string hits;
};

struct Pattern {
    std::string name;
    std::size_t length = 0;
    std::map<std::string, std::vector<Cell>> cells;  // by voice name
};

struct Score {
    std::string title;
    double tempo = 120;
    int stepsPerBeat = 4;
    double peakDb = -3;
    std::vector<VoiceSpec> voices;
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> song;

    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    std::size_t songSteps() const;
};

/// Reads and checks a score; errors name the file and line.
Score readScore(const std::string& path);

}  // namespace sfx
