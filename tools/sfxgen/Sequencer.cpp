// SPDX-License-Identifier: MIT
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Mastering.h"
#include "Oscillator.h"

namespace sfx {
namespace {

// A half-open range of steps: a note on step 4 held through 5 and 6 has startStep 4 and endStep 7.
struct NoteEvent {
    std::size_t startStep = 0;
    std::size_t endStep = 0;
    Note note;
};

struct Hit {
    std::size_t step = 0;
    char letter = 0;
};

/// The voice's cells across the whole song; a pattern without the voice is rests.
std::vector<Cell> voiceCells(const Score& score, const std::string& voice) {
    std::vector<Cell> all;
    for (const std::string& name : score.song) {
        const Pattern& pattern = score.patterns.at(name);
        const auto it = pattern.cells.find(voice);
        if (it == pattern.cells.end()) {
            // Fills the pattern's full length so that the voice's later patterns keep their step
            // numbers; without it they would play too early.
            all.insert(all.end(), pattern.length, Cell{});
        } else {
            all.insert(all.end(), it->second.begin(), it->second.end());
        }
    }
    return all;
}

// A Hold leaves the current note open and any other cell closes it. Note, Hold, Hold, rest, Note
// gives the ranges 0 to 3 and 4 to 5. A Hold with no note sounding does nothing, and since
// patterns are already joined, a note can be held across their border.
std::vector<NoteEvent> collectNotes(const std::vector<Cell>& cells) {
    std::vector<NoteEvent> notes;
    bool sounding = false;
    for (std::size_t step = 0; step < cells.size(); ++step) {
        const Cell& cell = cells[step];
        if (cell.kind == Cell::Kind::Hold) continue;
        // Must run before the push below, while back() is still the note being ended.
        if (sounding) notes.back().endStep = step;
        sounding = cell.kind == Cell::Kind::Note;
        // The end is provisional: a note that nothing closes lasts until the end of the song.
        if (sounding) notes.push_back({step, cells.size(), cell.note});
    }
    return notes;
}

// Attack, then a glide toward the sustain level, then the release once the note ends.
double envelope(const VoiceSpec& voice, double t, double noteLength) {
    // The level while the note is held. The release also starts from it, so a note that ends
    // halfway up its attack fades from 0.5 instead of jumping to the sustain level first.
    const auto held = [&](double at) {
        // An attack of 0 never reaches the division, because no time from 0 up is below it.
        if (at < voice.attack) return at / voice.attack;
        const double since = at - voice.attack;
        // After one decay time about 5% of the fall is left, as exp(-3) is 0.05: with sustain 0.5
        // the level is then 0.525. A decay of 0 drops to the sustain level at once.
        const double fall = voice.decay > 0 ? std::exp(-3.0 * since / voice.decay) : 0.0;
        return voice.sustain + (1.0 - voice.sustain) * fall;
    };
    if (t < noteLength) return held(t);
    if (voice.release <= 0) return 0.0;
    const double after = t - noteLength;
    return after < voice.release ? held(noteLength) * (1.0 - after / voice.release) : 0.0;
}

void renderNote(const VoiceSpec& voice, const NoteEvent& event, double stepSeconds, int rate,
                std::vector<float>& out) {
    const double noteLength = static_cast<double>(event.endStep - event.startStep) * stepSeconds;
    // Worked out from the step number each time, so rounding errors don't add up along the song.
    // At 0.125 s a step and 44100 Hz, step 3 starts at 16537.5, rounded to 16538.
    const auto first = static_cast<std::size_t>(std::lround(event.startStep * stepSeconds * rate));
    const auto count = static_cast<std::size_t>((noteLength + voice.release) * rate);
    // Must be at least 1, since it is a divisor in both the chord gain and the arpeggio.
    const std::size_t tones = event.note.intervals.size();
    const bool together = voice.arpeggio <= 0;
    std::vector<Oscillator> oscillators;
    for (std::size_t i = 0; i < (together ? tones : 1); ++i) {
        // The last argument depends only on step and tone (step 2, tone 1 gives 70), so rendering
        // the same score again passes the same values.
        oscillators.emplace_back(voice.wave, voice.duty,
                                 static_cast<std::uint32_t>(event.startStep * 31 + i + 7));
    }
    // Scales by power, not by count: four tones get 0.5 each, not 0.25.
    const double toneGain = together ? 1.0 / std::sqrt(static_cast<double>(tones)) : 1.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double bend = 0;
        if (voice.vibratoDepth > 0 && t > voice.vibratoDelay) {
            const double fadeIn = std::min(1.0, (t - voice.vibratoDelay) / 0.15);
            // Added to the MIDI note number, so the bend is in semitones. Its depth grows from 0
            // to full over 0.15 s after the delay.
            bend = voice.vibratoDepth * fadeIn *
                   std::sin(2.0 * std::numbers::pi * voice.vibratoRate * t);
        }
        double sample = 0;
        if (together) {
            for (std::size_t k = 0; k < tones; ++k) {
                sample += oscillators[k].next(
                    midiToHz(event.note.midi + event.note.intervals[k] + bend), rate);
            }
        } else {
            // The arpeggio value is the seconds spent on each tone: with 0.05 and three tones, t =
            // 0.13 picks tone 2 and t = 0.17 is back at tone 0. One oscillator plays them all.
            const auto k = static_cast<std::size_t>(t / voice.arpeggio) % tones;
            sample = oscillators[0].next(midiToHz(event.note.midi + event.note.intervals[k] + bend),
                                         rate);
        }
        out[first + i] +=
            static_cast<float>(sample * toneGain * voice.volume * envelope(voice, t, noteLength));
    }
}

void renderHits(const VoiceSpec& voice, const std::vector<Cell>& cells, const KitSounds& kit,
                double stepSeconds, int rate, std::vector<float>& out) {
    for (std::size_t step = 0; step < cells.size(); ++step) {
        if (cells[step].kind != Cell::Kind::Hits) continue;
        const auto first = static_cast<std::size_t>(std::lround(step * stepSeconds * rate));
        for (char letter : cells[step].hits) {
            // Two lookups: the voice maps the letter to a sound name, and the kit maps that name
            // to samples. A hit plays its whole sound, whatever the later cells hold.
            const auto sound = kit.find(voice.kit.at(letter));
            if (sound == kit.end())
                throw std::runtime_error("kit sound '" + voice.kit.at(letter) + "' not loaded");
            const auto& samples = sound->second.samples;
            for (std::size_t i = 0; i < samples.size() && first + i < out.size(); ++i) {
                out[first + i] += static_cast<float>(samples[i] * voice.volume);
            }
        }
    }
}

void addEcho(const VoiceSpec& voice, double stepSeconds, int rate, std::vector<float>& track) {
    if (voice.echoLevel <= 0) return;
    const auto delay = static_cast<std::size_t>(std::lround(voice.echoSteps * stepSeconds * rate));
    // Runs forward over samples that already carry echo, so the repeats feed on themselves: at
    // level 0.5 a click of 1 returns as 0.5, 0.25, 0.125.
    for (std::size_t i = delay; i < track.size(); ++i) {
        track[i] += static_cast<float>(track[i - delay] * voice.echoLevel);
    }
}

}  // namespace

Audio renderScore(const Score& score, const KitSounds& kit, int sampleRate) {
    const double stepSeconds = score.stepSeconds();
    const auto frames =
        static_cast<std::size_t>(std::lround(score.songSteps() * stepSeconds * sampleRate));
    Audio mix;
    mix.sampleRate = sampleRate;
    mix.channels = 2;
    mix.samples.assign(frames * 2, 0.f);

    for (const VoiceSpec& voice : score.voices) {
        const std::vector<Cell> cells = voiceCells(score, voice.name);
        std::vector<float> track(frames, 0.f);
        if (voice.isKit) {
            renderHits(voice, cells, kit, stepSeconds, sampleRate, track);
        } else {
            for (const NoteEvent& event : collectNotes(cells))
                renderNote(voice, event, stepSeconds, sampleRate, track);
        }
        addEcho(voice, stepSeconds, sampleRate, track);
        // Constant-power pan keeps a voice equally loud wherever it sits.
        const double angle = (voice.pan + 1.0) * std::numbers::pi / 4.0;
        // The factor of root 2 makes the centre neutral: pan 0 gives 1 on both sides, and pan -1
        // gives 1.41 left and 0 right.
        const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        for (std::size_t f = 0; f < frames; ++f) {
            mix.samples[2 * f] += track[f] * left;
            mix.samples[2 * f + 1] += track[f] * right;
        }
    }
    // DC goes first, because taking out an offset moves the peak that the next call sets.
    removeDc(mix);
    normalisePeak(mix, score.peakDb);
    fadeOutEnd(mix, 0.02);
    return mix;
}

}  // namespace sfx
