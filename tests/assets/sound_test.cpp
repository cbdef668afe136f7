// SPDX-License-Identifier: MIT
// The generated sounds and the copied fonts: every file the game asks for exists, decodes through
// SDL_mixer / SDL_ttf, and is fit to play or show.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/SoundLength.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = YARVEL_ASSET_DIR;
constexpr int kRate = 44100;

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Levels {
    double seconds = 0;
    double peakDb = 0;
    double rmsDb = 0;
    double dcOffset = 0;
};

// Levels of a chunk in the device format opened below (signed 16-bit, interleaved).
Levels measureChunk(const Mix_Chunk& chunk, int channels) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.abuf);
    const std::size_t count = chunk.alen / sizeof(std::int16_t);
    double peak = 0, squares = 0, sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = samples[i] / 32768.0;
        peak = std::max(peak, std::fabs(s));
        squares += s * s;
        sum += s;
    }
    const auto toDb = [](double v) { return v > 0 ? 20 * std::log10(v) : -200.0; };
    const double n = std::max<double>(1, static_cast<double>(count));
    return {static_cast<double>(count) / channels / kRate, toDb(peak), toDb(std::sqrt(squares / n)),
            sum / n};
}

class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int freq = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
        ASSERT_EQ(freq, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        channels_ = channels;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    static int channels_;
};
int SoundFiles::channels_ = 2;

const char* const kEffects[] = {"attack1.wav",  "attack2.wav", "attack3.wav", "coin.wav",
                                "cubeopen.wav", "dead.wav",    "tap.wav",     "info.wav",
                                "notice.wav",   "arf.wav"};
const char* const kTracks[] = {"audiostock_68002.mp3", "audiostock_75828.mp3"};

TEST_F(SoundFiles, EffectsAreShortPunchyMonoPcmWithHeadroom) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const fs::path path = kAssets / "Sfx" / name;
        const std::vector<std::uint8_t> bytes = readBytes(path);
        ASSERT_GT(bytes.size(), 44u) << path;
        // RIFF/WAVE with a PCM format chunk of 16-bit samples at 44.1 kHz.
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(bytes[20] | bytes[21] << 8, 1) << "PCM";
        EXPECT_EQ(bytes[22] | bytes[23] << 8, 1) << "mono";
        EXPECT_EQ(bytes[34] | bytes[35] << 8, 16) << "bits per sample";

        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const Levels levels = measureChunk(*chunk, channels_);
        Mix_FreeChunk(chunk);
        EXPECT_GT(levels.seconds, 0.03);
        EXPECT_LT(levels.seconds, 1.5);
        EXPECT_LT(levels.peakDb, -1.0);
        EXPECT_GT(levels.peakDb, -12.0) << "audible at the effect volume";
        EXPECT_GT(levels.rmsDb, -30.0) << "not a faint click";
        EXPECT_LT(std::fabs(levels.dcOffset), 0.002);
        EXPECT_NEAR(eng::measureSoundLength(bytes), levels.seconds, 0.01);
    }
}

TEST_F(SoundFiles, MusicTracksAreRealMp3sOfOneToTwoMinutes) {
    std::vector<double> lengths;
    for (const char* name : kTracks) {
        SCOPED_TRACE(name);
        const fs::path path = kAssets / "Bgm" / name;
        const std::vector<std::uint8_t> bytes = readBytes(path);
        ASSERT_GT(bytes.size(), 4u) << path;
        // An MPEG audio frame sync (lame writes no ID3 tag here).
        EXPECT_EQ(bytes[0], 0xff);
        EXPECT_EQ(bytes[1] & 0xe0, 0xe0);

        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
        const double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 120.0);

        // Decoded whole, the track keeps its headroom after encoding and is no quiet hum.
        Mix_Chunk* decoded = Mix_LoadWAV(path.c_str());
        ASSERT_NE(decoded, nullptr) << Mix_GetError();
        const Levels levels = measureChunk(*decoded, channels_);
        Mix_FreeChunk(decoded);
        EXPECT_NEAR(levels.seconds, seconds, 0.2);
        EXPECT_LT(levels.peakDb, -1.0);
        EXPECT_GT(levels.rmsDb, -26.0);
        EXPECT_LT(std::fabs(levels.dcOffset), 0.002);
        // The silent backend times tracks from the file alone; it must agree with the decoder.
        EXPECT_NEAR(eng::measureSoundLength(bytes), seconds, 0.005);
        // ... and from the encoder's frame count in its first frame, without reading the rest.
        const auto head = std::span<const std::uint8_t>(bytes).first(4096);
        EXPECT_EQ(eng::soundLengthFromHead(head, bytes.size()), eng::measureSoundLength(bytes));
        lengths.push_back(seconds);
    }
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_GT(std::fabs(lengths[0] - lengths[1]), 1.0) << "two different tunes";
}

struct FontCase {
    const char* file;
    const char32_t* text;  // every non-space character must have a visible glyph
};

// "04b.ttf" draws numbers and English; each language font also covers Latin and digits, and the
// Korean font the language names of the menu.
const FontCase kFontCases[] = {
    {"04b.ttf", U"0123456789 ABC xyz ,.:%+-/()!?"},
    {"dohyun.ttf", U"123 ABC 안녕 한국어 日本語 레벨업"},
    {"spoqa.ttf", U"123 ABC こんにちは 日本語 カタカナ"},
};

// Opaque pixels in one rendered glyph.
int inkOf(TTF_Font* font, char32_t ch) {
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
    if (!surface) return 0;
    int ink = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            ink += a > 128;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return ink;
}

TEST(FontFiles, EachFontDrawsItsLanguageWithLicenceBeside) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const FontCase& c : kFontCases) {
        SCOPED_TRACE(c.file);
        const fs::path path = kAssets / "font" / c.file;
        const fs::path licence = fs::path(path).replace_extension(".LICENSE.txt");
        ASSERT_TRUE(fs::exists(licence)) << licence;
        EXPECT_GT(fs::file_size(licence), 200u);

        TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const char32_t* p = c.text; *p; ++p) {
            if (*p == U' ') continue;
            SCOPED_TRACE(static_cast<unsigned>(*p));
            // Some fonts map a character to an empty outline; require ink, not just a glyph index.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(*p)));
            EXPECT_GT(inkOf(font, *p), 4);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
