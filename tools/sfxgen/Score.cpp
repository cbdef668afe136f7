// SPDX-License-Identifier: MIT
#include "Score.h"

#include <algorithm>
#include <stdexcept>

#include "SoundRecipe.h"
#include "TextLines.h"

namespace sfx {
namespace {

void parseVibrato(const std::string& text, const std::string& where, VoiceSpec& voice) {
    const auto first = text.find(':');
    // With no first colon, first + 1 wraps to 0 and this search finds nothing either, so the test
    // below catches both cases.
    const auto second = text.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        failAt(where, "vibrato is RATE:DEPTH:DELAY, got '" + text + "'");
    }
    voice.vibratoRate = parseNumber(text.substr(0, first), where);
    voice.vibratoDepth = parseNumber(text.substr(first + 1, second - first - 1), where);
    voice.vibratoDelay = parseNumber(text.substr(second + 1), where);
}

// Sorts the words after "kit" into two groups: k=kick, with '=' as its second character, maps a
// letter to a sound, while vol=0.5 is kept for the options. If a letter is given twice, the later
// sound wins.
VoiceSpec parseKitVoice(const TextLine& line, VoiceSpec voice) {
    voice.isKit = true;
    TextLine rest{line.where, {}};
    for (std::size_t i = 3; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word.size() > 2 && word[1] == '=') {
            // These three already mean rest, hold and bar mark in pattern lines.
            if (word[0] == '.' || word[0] == '-' || word[0] == '|')
                failAt(line.where, "kit letters cannot be . - |");
            voice.kit[word[0]] = word.substr(2);
        } else {
            rest.words.push_back(word);
        }
    }
    Options options(rest, 0);
    voice.volume = options.number("vol", 0.5);
    voice.pan = options.number("pan", 0);
    options.requireAllUsed();
    if (voice.kit.empty()) failAt(line.where, "a kit voice names its sounds as LETTER=SOUND");
    return voice;
}

VoiceSpec parseVoice(const TextLine& line) {
    if (line.words.size() < 3) failAt(line.where, "voice NAME WAVE|kit [options]");
    VoiceSpec voice;
    voice.name = line.words[1];
    // Has to come before the wave is parsed, since "kit" is not a wave name.
    if (line.words[2] == "kit") return parseKitVoice(line, voice);
    if (!parseWave(line.words[2], voice.wave))
        failAt(line.where, "unknown wave '" + line.words[2] + "'");
    Options options(line, 3);
    // The fallback is the value already in the VoiceSpec, so most defaults are set in that struct.
    voice.duty = options.number("duty", voice.duty);
    voice.volume = options.number("vol", voice.volume);
    voice.attack = options.number("attack", voice.attack);
    voice.decay = options.number("decay", voice.decay);
    voice.sustain = options.number("sustain", voice.sustain);
    voice.release = options.number("release", voice.release);
    voice.pan = std::clamp(options.number("pan", voice.pan), -1.0, 1.0);
    if (options.has("vibrato")) parseVibrato(options.text("vibrato", ""), line.where, voice);
    voice.arpeggio = options.number("arp", 0);
    voice.echoLevel = options.number("echo", 0);
    voice.echoSteps = static_cast<int>(options.number("echo_steps", voice.echoSteps));
    options.requireAllUsed();
    // The upper bound is exclusive: an echo of 0 passes and 1 is refused.
    if (voice.echoLevel < 0 || voice.echoLevel >= 1 || voice.echoSteps < 1) {
        failAt(line.where, "echo must be in 0..1 and echo_steps at least 1");
    }
    return voice;
}

// Rests and holds are recognised before the kind of voice matters, so '.' and '-' mean the same to
// kits and tuned voices.
Cell parseCell(const std::string& word, const VoiceSpec& voice, const std::string& where) {
    Cell cell;
    if (word == ".") return cell;
    if (word == "-") {
        cell.kind = Cell::Kind::Hold;
        return cell;
    }
    if (voice.isKit) {
        // Each letter is a hit of its own: "kh" strikes two sounds on one step.
        for (char letter : word) {
            if (!voice.kit.count(letter))
                failAt(where, std::string("no kit sound for '") + letter + "'");
        }
        cell.kind = Cell::Kind::Hits;
        cell.hits = word;
        return cell;
    }
    const auto note = parseNote(word);
    // Relies on failAt not returning, because the note is dereferenced right after.
    if (!note) failAt(where, "'" + word + "' is not a note (like C4, F#5, Bb3:m), '-' or '.'");
    cell.kind = Cell::Kind::Note;
    cell.note = *note;
    return cell;
}

// Sets the pattern's length from its voices, visited in name order, and requires the others to
// match. If bass has 16 steps and lead 15, lead is the one reported.
void checkPattern(Pattern& pattern, const std::string& where) {
    for (const auto& [voice, cells] : pattern.cells) {
        if (pattern.length == 0) pattern.length = cells.size();
        if (cells.size() != pattern.length) {
            failAt(where, "pattern '" + pattern.name + "': voice '" + voice + "' has " +
                              std::to_string(cells.size()) + " steps, others " +
                              std::to_string(pattern.length));
        }
    }
    if (pattern.length == 0) failAt(where, "pattern '" + pattern.name + "' has no steps");
}

}  // namespace

// A pattern counts once for each time the song plays it. The lookup throws on an unknown name,
// which readScore has already ruled out for the scores it returns.
std::size_t Score::songSteps() const {
    std::size_t steps = 0;
    for (const std::string& name : song) steps += patterns.at(name).length;
    return steps;
}

Score readScore(const std::string& path) {
    Score score;
    // Points into score.patterns. A std::map does not move its elements when others are added, so
    // the pointer stays valid.
    Pattern* open = nullptr;
    std::string openWhere;
    auto closePattern = [&] {
        if (open) checkPattern(*open, openWhere);
        open = nullptr;
    };
    // The result points into a vector that may move when a voice is added, so use it only within
    // the current line.
    const auto findVoice = [&](const std::string& name) -> const VoiceSpec* {
        for (const VoiceSpec& voice : score.voices) {
            if (voice.name == name) return &voice;
        }
        return nullptr;
    };

    for (const TextLine& line : readTextLines(path)) {
        const std::string& head = line.words[0];
        const auto one = [&] {
            if (line.words.size() != 2) failAt(line.where, head + " takes one value");
            return parseNumber(line.words[1], line.where);
        };
        if (head == "title") {
            for (std::size_t i = 1; i < line.words.size(); ++i)
                score.title += (i > 1 ? " " : "") + line.words[i];
        } else if (head == "tempo") {
            score.tempo = one();
            if (score.tempo < 20 || score.tempo > 400) failAt(line.where, "tempo must be 20..400");
        } else if (head == "steps") {
            // The cast drops any fraction before the range test, so 4.9 becomes 4.
            score.stepsPerBeat = static_cast<int>(one());
            if (score.stepsPerBeat < 1 || score.stepsPerBeat > 16)
                failAt(line.where, "steps must be 1..16");
        } else if (head == "peak") {
            score.peakDb = one();
            if (score.peakDb >= kHighestPeakDb) failAt(line.where, "peak must stay below -1 dBFS");
        } else if (head == "voice") {
            if (findVoice(line.words.size() > 1 ? line.words[1] : ""))
                failAt(line.where, "voice defined twice");
            score.voices.push_back(parseVoice(line));
        } else if (head == "pattern") {
            // The previous pattern has to be checked before open moves on to the new one.
            closePattern();
            if (line.words.size() != 2) failAt(line.where, "pattern NAME");
            // An existing pattern is left untouched by emplace, and fresh tells the two cases
            // apart.
            auto [it, fresh] = score.patterns.emplace(line.words[1], Pattern{line.words[1], 0, {}});
            if (!fresh) failAt(line.where, "pattern '" + line.words[1] + "' defined twice");
            open = &it->second;
            openWhere = line.where;
        } else if (head == "song") {
            closePattern();
            // Further song lines extend the order.
            score.song.insert(score.song.end(), line.words.begin() + 1, line.words.end());
        } else if (const VoiceSpec* voice = findVoice(head)) {
            if (!open) failAt(line.where, "steps for '" + head + "' outside a pattern");
            // Creates the voice's list on its first line in this pattern; later lines append to
            // it.
            auto& cells = open->cells[head];
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                if (line.words[i] != "|")
                    cells.push_back(parseCell(line.words[i], *voice, line.where));
            }
        } else {
            failAt(line.where, "unknown statement or voice '" + head + "'");
        }
    }
    // The last pattern may have no statement after it to close it.
    closePattern();
    if (score.song.empty()) throw std::runtime_error(path + ": no song line");
    for (const std::string& name : score.song) {
        if (!score.patterns.count(name))
            throw std::runtime_error(path + ": song names unknown pattern '" + name + "'");
    }
    return score;
}

}  // namespace sfx
