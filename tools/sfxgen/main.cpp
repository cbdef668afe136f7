// SPDX-License-Identifier: MIT
// sfxgen: makes the game's sound effects and music from readable sources, and measures sounds.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Score.h"
#include "Sequencer.h"
#include "SoundRecipe.h"
#include "Wav.h"

namespace {

// Shared by kit sounds and the tune mix, which must agree: hits are added sample by sample with no
// resampling, so a different rate would change their pitch and length.
constexpr int kSampleRate = 44100;

// The peak figures in this text repeat SoundRecipe::peakDb and kHighestPeakDb by hand, so a change
// to either belongs here too.
constexpr const char* kHelp = R"(Usage:
  sfxgen effect SOURCE.sfx OUT.wav       synthesise one sound effect (mono, 16-bit PCM)
  sfxgen tune SCORE KIT_DIR OUT.wav      play a tune's score (stereo, 16-bit PCM); kit
                                         sounds are KIT_DIR/NAME.sfx
  sfxgen analyse IN.wav [OUT.png]        print length, peak, RMS and DC offset; with OUT.png
                                         also draw its waveform and spectrogram
  sfxgen --help                          this text

A .sfx source has one layer a line: WAVE key=value...
  WAVE      square | triangle | saw | sine | noise
  at len    start and length, seconds (len is required)
  freq to   pitch in Hz at the start and the end (glides geometrically)
  duty      pulse width of square (0.5)          vol     level (1)
  attack    linear rise, seconds (0.002)         decay   exponential time constant (0 = hold)
  filter    none | lowpass | highpass | bandpass, with cutoff, cutoff_to (Hz) and q
  vibrato   RATE:DEPTH (Hz : semitones)           seed    noise seed
and optionally "peak DB", the level of its loudest sample (default -3, must be below -1).
Scores are described at the top of tools/sfxgen/Score.h. Output is the same for the same source.
)";

void printStats(const std::string& name, const sfx::Audio& audio) {
    const sfx::SoundStats stats = sfx::measure(audio);
    std::printf("%s: %.3f s, %d ch, peak %.2f dBFS, rms %.2f dBFS, dc %+.5f, clipped %zu\n",
                name.c_str(), stats.seconds, audio.channels, stats.peakDb, stats.rmsDb,
                stats.dcOffset, stats.clipped);
}

// With no slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is kept.
std::string fileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// The statistics come from the float samples in memory, before rounding to 16 bits, so analysing
// the written file can give slightly different figures.
int makeEffect(const std::string& source, const std::string& out) {
    const sfx::Audio audio = sfx::renderSound(sfx::readSoundRecipe(source), kSampleRate);
    sfx::writeWav(out, audio);
    printStats(fileName(out), audio);
    return 0;
}

// The kit has to be complete before the score is rendered, because renderScore throws on a hit
// whose sound is not loaded.
int makeTune(const std::string& scorePath, const std::string& kitDir, const std::string& out) {
    const sfx::Score score = sfx::readScore(scorePath);
    sfx::KitSounds kit;
    for (const sfx::VoiceSpec& voice : score.voices) {
        for (const auto& [letter, name] : voice.kit) {
            // Letters and voices may share a sound name; it is read and rendered once.
            if (!kit.count(name))
                kit[name] = sfx::renderSound(sfx::readSoundRecipe(kitDir + "/" + name + ".sfx"),
                                             kSampleRate);
        }
    }
    const sfx::Audio audio = sfx::renderScore(score, kit, kSampleRate);
    sfx::writeWav(out, audio);
    printStats(fileName(out) + " (" + score.title + ")", audio);
    return 0;
}

int analyse(const std::string& in, const std::string& png) {
    const sfx::Audio audio = sfx::readWav(in);
    printStats(fileName(in), audio);
    // An empty name means that no picture was asked for.
    if (!png.empty()) sfx::plotSound(audio, png);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program name, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The count is tested before args[0] is touched, so running with no arguments falls
        // through to the usage text.
        if (args.size() == 3 && args[0] == "effect") return makeEffect(args[1], args[2]);
        if (args.size() == 4 && args[0] == "tune") return makeTune(args[1], args[2], args[3]);
        if ((args.size() == 2 || args.size() == 3) && args[0] == "analyse") {
            return analyse(args[1], args.size() == 3 ? args[2] : "");
        }
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        // A wrong call prints the usage to stderr and returns 2, while a command that fails
        // returns 1, so a script can tell them apart.
        std::fputs(kHelp, stderr);
        return 2;
    } catch (const std::exception& error) {
        // The commands return only 0; their failures arrive here as exceptions, with the message
        // naming the file where the thrower supplied it.
        std::fprintf(stderr, "sfxgen: %s\n", error.what());
        return 1;
    }
}
