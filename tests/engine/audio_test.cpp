// SPDX-License-Identifier: MIT
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundLength.h"
#include "engine/base/Log.h"
#include "tests/engine/TempFolder.h"

namespace {

// Lowest byte first, as RIFF stores its fields: 16 becomes 10 00 00 00.
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}

/// A 16-bit PCM WAV of `seconds` of silence, with an extra chunk before the data as editors write.
std::string wav(double seconds, std::uint32_t rate = 22050, std::uint16_t channels = 1) {
    // Cut to whole samples before scaling, so the data never ends inside one: 1.5 s at 22050 Hz is
    // 33075 samples, 66150 bytes in mono.
    const auto dataSize = static_cast<std::uint32_t>(seconds * rate) * channels * 2;
    std::string s = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for fmt, 14 for LIST with its padding, 8 for
    // the data header, then the samples. With the 8 bytes up to here, samples start at byte 58.
    put32(s, 4 + 24 + 14 + 8 + dataSize);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, channels);
    put32(s, rate);
    put32(s, rate * channels * 2);
    put16(s, static_cast<std::uint16_t>(channels * 2));
    put16(s, 16);
    s += "LIST";
    put32(s, 5);  // odd size: the chunk is padded to an even length
    // Five bytes of content and one of padding; a reader stepping by the stated 5 would look for
    // the data chunk one byte early.
    s += std::string(6, 'x');
    s += "data";
    put32(s, dataSize);
    return s + std::string(dataSize, '\0');
}

/// MPEG-1 layer III frames at 128 kbit/s, 44.1 kHz (417 bytes, 1152 samples each), behind an ID3v2
/// tag and an encoder's Info frame (with a LAME tag when `lame`: 576 samples of delay and 1000 of
/// padding; with the frame count when `counted`), with an ID3v1 tag at the end.
std::string mp3(int frames, bool lame = false, bool counted = false) {
    std::string s = "ID3";
    s += std::string("\x04\x00\x00\x00\x00\x00\x14", 7);  // 20 bytes of tag
    s += std::string(20, '\0');
    const std::string header("\xFF\xFB\x90\x00", 4);
    std::string info = header + std::string(32, '\0') + "Info";
    if (counted) {
        info += std::string("\0\0\0\x01", 4);
        // Highest byte first, unlike the WAV fields: 100 frames become 00 00 00 64.
        for (int shift = 24; shift >= 0; shift -= 8) info += static_cast<char>(frames >> shift);
    } else {
        info += std::string(4, '\0');
    }
    // Delay and padding share three bytes as two 12-bit numbers: 0x240 is 576, 0x3E8 is 1000.
    if (lame) info += "LAME3.100" + std::string(12, '\0') + "\x24\x03\xE8";
    s += info + std::string(417 - info.size(), '\0');
    for (int i = 0; i < frames; ++i) s += header + std::string(413, '\x55');
    return s + "TAG" + std::string(125, ' ');
}

// The span borrows the string's bytes, so a temporary string serves only within the same full
// expression; a span kept longer needs a named string.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(SoundLength, ReadFromTheHeaders) {
    EXPECT_NEAR(eng::measureSoundLength(bytesOf(wav(1.5))), 1.5, 1e-4);
    EXPECT_NEAR(eng::measureSoundLength(bytesOf(wav(0.25, 44100, 2))), 0.25, 1e-4);
    // The Info frame adds no time: 100 frames are 115200 samples, about 2.612 s. With the LAME tag
    // 1576 samples come off, leaving 113624.
    EXPECT_NEAR(eng::measureSoundLength(bytesOf(mp3(100))), 100 * 1152 / 44100.0, 1e-9);
    EXPECT_NEAR(eng::measureSoundLength(bytesOf(mp3(100, true))), (100 * 1152 - 1576) / 44100.0,
                1e-9);
    EXPECT_EQ(eng::measureSoundLength(bytesOf("not a sound at all")), 0.0);
    EXPECT_EQ(eng::measureSoundLength({}), 0.0);
    const std::string truncated = wav(1.0).substr(0, 2000);  // a cut-off file plays what it has
    // Mono 16-bit sound at 22050 Hz uses 44100 bytes a second, so the 1942 bytes after the header
    // last about 0.044 s, whatever length the header states.
    EXPECT_NEAR(eng::measureSoundLength(bytesOf(truncated)), (2000 - 58) / 44100.0, 1e-4);
}

TEST(SoundLength, AnEncodersFrameCountGivesTheLengthFromTheHeadAlone) {
    struct Case {
        const char* name;
        std::string file;
        std::size_t headBytes;
        bool told;
    };
    // The 200-byte head does include the frame count, which ends at byte 78, but the first frame
    // runs on to byte 447 and has to be there in full.
    const Case cases[] = {
        {"counted", mp3(100, false, true), 1000, true},
        {"counted with the encoder's padding", mp3(100, true, true), 1000, true},
        {"no count", mp3(100, true), 1000, false},
        {"the first frame cut off", mp3(100, true, true), 200, false},
        {"a wav is read whole", wav(1.5), 1000, false},
        {"the head is the whole file", mp3(100), 1u << 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clamp keeps first() within the file. A head that covers the whole file gives a
        // length even without a frame count.
        const auto head = bytesOf(c.file).first(std::min(c.headBytes, c.file.size()));
        const std::optional<double> seconds = eng::soundLengthFromHead(head, c.file.size());
        ASSERT_EQ(seconds.has_value(), c.told);
        if (c.told) {
            EXPECT_DOUBLE_EQ(*seconds, eng::measureSoundLength(bytesOf(c.file)));
        }
    }
}

class SilentAudioTest : public ::testing::Test {
  protected:
    SilentAudioTest() {
        writeTestFile(assets_.root() / "Bgm/track.wav", wav(1.5));
        writeTestFile(assets_.root() / "Bgm/song.mp3", mp3(100));
        writeTestFile(assets_.root() / "Sfx/tap.wav", wav(0.1));
        assets_.files().addSearchFolder("Bgm");
        assets_.files().addSearchFolder("Sfx");
    }
    // Declared before the player, so the folder exists first and is removed last.
    ScopedAssetRoot assets_;
    eng::SilentAudio audio_;
};

TEST_F(SilentAudioTest, ATrackPlaysOnceForItsRealLength) {
    audio_.preloadMusic("track.wav");
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.playMusic("track.wav", false);
    EXPECT_TRUE(audio_.isMusicPlaying());
    // 89 frames reach about 1.483 s of 1.5. Two updates follow rather than one, because 90 rounded
    // sixtieths may add up to slightly less than 1.5.
    for (int frame = 0; frame < 89; ++frame) audio_.update(1.0 / 60.0);
    EXPECT_TRUE(audio_.isMusicPlaying());
    audio_.update(1.0 / 60.0);
    audio_.update(1.0 / 60.0);
    EXPECT_FALSE(audio_.isMusicPlaying());
    // The position stops at the track's length instead of running past it, and the ended track
    // keeps its name.
    EXPECT_EQ(audio_.musicPosition(), 1.5);
    EXPECT_EQ(audio_.currentMusic(), "track.wav");

    audio_.playMusic("song.mp3", false);  // starting again replaces the ended track
    audio_.update(2.6);
    EXPECT_TRUE(audio_.isMusicPlaying());
    audio_.update(0.02);
    EXPECT_FALSE(audio_.isMusicPlaying());
}

TEST_F(SilentAudioTest, ALoopingTrackKeepsPlayingUntilStopped) {
    audio_.playMusic("track.wav", true);
    audio_.update(1.0);
    audio_.update(1.0);
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_NEAR(audio_.musicPosition(), 0.5, 1e-9);
    audio_.stopMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.update(1.0);
    EXPECT_FALSE(audio_.isMusicPlaying());
}

TEST_F(SilentAudioTest, AMissingTrackDoesNotPlay) {
    audio_.playMusic("missing.mp3", true);
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.playEffect("missing.wav");
    EXPECT_EQ(audio_.effectPlays("missing.wav"), 0);
}

TEST_F(SilentAudioTest, VolumesReadBackWhatWasSetWithinZeroToOne) {
    EXPECT_EQ(audio_.musicVolume(), 1.f);
    float v = 0.4f;
    for (int frame = 0; frame < 35; ++frame) {  // the menu's glide: exact steps, no rounding
        v -= 0.008f;
        audio_.setMusicVolume(v);
        EXPECT_EQ(audio_.musicVolume(), v);
    }
    audio_.setMusicVolume(1.5f);
    EXPECT_EQ(audio_.musicVolume(), 1.f);
    audio_.setMusicVolume(-0.1f);
    EXPECT_EQ(audio_.musicVolume(), 0.f);
    audio_.setEffectVolume(0.25f);
    EXPECT_EQ(audio_.effectVolume(), 0.25f);
}

TEST_F(SilentAudioTest, EffectsAreCounted) {
    audio_.playEffect("tap.wav");
    audio_.playEffect("tap.wav", {1.5f, -1.f, 0.5f});
    EXPECT_EQ(audio_.effectPlays("tap.wav"), 2);
    EXPECT_FALSE(audio_.isMusicPlaying());  // effects are not music
}

TEST(AudioBackends, HeadlessIsSilentAndTheMixerOpensOnTheDummyDevice) {
    EXPECT_NE(dynamic_cast<eng::SilentAudio*>(eng::Audio::create(true).get()), nullptr);
    // Holds only while no earlier test in the process has left a mixer installed.
    EXPECT_NE(dynamic_cast<eng::SilentAudio*>(&eng::Audio::instance()), nullptr);

    ScopedAssetRoot assets;
    writeTestFile(assets.root() / "tap.wav", wav(0.2, 44100, 2));
    // The hint must be set before create(false) opens the device. Where that still yields the
    // silent backend, there is no mixer to test.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::unique_ptr<eng::Audio> mixer = eng::Audio::create(false);
    ASSERT_NE(mixer, nullptr);
    if (dynamic_cast<eng::SilentAudio*>(mixer.get())) GTEST_SKIP() << "no audio device at all";
    // Rounded to 128 levels this would read back as 50/128, or 0.390625.
    mixer->setMusicVolume(0.392f);
    EXPECT_EQ(mixer->musicVolume(), 0.392f);  // not rounded to the mixer's 128 levels
    mixer->setEffectVolume(2.f);
    EXPECT_EQ(mixer->effectVolume(), 1.f);
    mixer->preloadEffect("tap.wav");
    mixer->playEffect("tap.wav", {1.25f, 0.5f, 0.8f});
    mixer->playEffect("tap.wav", {0.5f, -1.f, 1.f});
    mixer->playMusic("missing.mp3", false);
    EXPECT_FALSE(mixer->isMusicPlaying());

    eng::Audio::install(std::move(mixer));
    EXPECT_EQ(dynamic_cast<eng::SilentAudio*>(&eng::Audio::instance()), nullptr);
    eng::Audio::install(eng::Audio::create(true));  // closes the device
}

// Every sound that fails to load says why: before, only "cannot load effect attack1.wav".
TEST(AudioBackends, ASoundThatCannotLoadIsLoggedWithItsReason) {
    ScopedAssetRoot assets;
    writeTestFile(assets.root() / "junk.wav", "junk");
    writeTestFile(assets.root() / "song.mp3", mp3(40));
    std::filesystem::create_directory(assets.root() / "folder.wav");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::unique_ptr<eng::Audio> mixer = eng::Audio::create(false);
    ASSERT_NE(mixer, nullptr);
    if (dynamic_cast<eng::SilentAudio*>(mixer.get())) GTEST_SKIP() << "no audio device at all";
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so it must be reset before the vector goes. The song's
    // state is therefore stored now and checked after the reset.
    eng::setLogSink(
        [&](eng::LogLevel, std::string_view, std::string_view m) { warnings.emplace_back(m); });
    for (const char* effect : {"junk.wav", "missing.wav"}) mixer->preloadEffect(effect);
    mixer->playMusic("missing.mp3", false);
    mixer->playMusic("song.mp3", false);  // a good one still plays from its bytes
    const bool songPlays = mixer->isMusicPlaying();
    mixer->stopMusic();
    eng::setLogSink({});
    const std::vector<std::string> expected = {
        "cannot load effect junk.wav: ",  // SDL_mixer's own reason follows
        "cannot load effect missing.wav: not found in the search folders",
        "cannot load music missing.mp3: not found in the search folders",
    };
    ASSERT_EQ(warnings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(warnings[i].starts_with(expected[i])) << warnings[i];
        // SDL_mixer's wording is not pinned; a message longer than the bare prefix shows that some
        // reason follows.
        EXPECT_GT(warnings[i].size(), std::string("cannot load effect junk.wav: ").size());
    }
    EXPECT_TRUE(songPlays);
    eng::Audio::install(eng::Audio::create(true));
}

}  // namespace
