// SPDX-License-Identifier: MIT
// The music's two tracks and volume glide, the mute flags and the rate-limited effects, played
// through the silent backend that keeps the state a real one would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Random.h"
#include "engine/audio/SilentAudio.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "tests/app/SceneFixture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class SoundManagerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto backend = std::make_unique<eng::SilentAudio>();
        audio_ = backend.get();
        eng::Audio::install(std::move(backend));
        sound().Preload();
        sound().Init(nullptr);
    }
    void TearDown() override {
        eng::Audio::install(std::make_unique<eng::SilentAudio>());
        SceneFixture::TearDown();
    }

    static SoundManager& sound() { return *SoundManager::getInstance(); }

    /// One game frame: the audio clock and the manager's update.
    void frame(float dt = kFrame) {
        audio_->update(dt);
        sound().Update(dt);
    }

    /// Frames until the music volume stops moving.
    int framesToSettle() {
        // Counts only frames that changed the volume, and the first unchanged one ends the loop
        // after it has been played. A glide that has not begun by the first frame gives 0, and a
        // volume that never settles would loop forever.
        int frames = 0;
        float before = audio_->musicVolume();
        for (;;) {
            frame();
            const float now = audio_->musicVolume();
            if (now == before) return frames;
            ++frames;
            before = now;
        }
    }

    int attackPlays() const {
        return audio_->effectPlays("attack1.wav") + audio_->effectPlays("attack2.wav");
    }

    eng::SilentAudio* audio_ = nullptr;
};

TEST_F(SoundManagerTest, MenusGlideTheMusicDownIn35FramesAndUpIn47) {
    sound().PlayBGM();
    EXPECT_EQ(audio_->musicVolume(), 0.f) << "each track fades in";
    // The counts fit a rise of 0.006 and a fall of 0.008 a frame, with the last step cut short at
    // the target. From 0 to 0.4 takes 66.7 steps, so 67; from 0.4 down to 0.12 takes 35; back up
    // takes 46.7, so 47.
    EXPECT_EQ(framesToSettle(), 67);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.4f);
    sound().OnMenuOpen();
    EXPECT_EQ(framesToSettle(), 35);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.12f);
    sound().OnMenuClose();
    EXPECT_EQ(framesToSettle(), 47);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.4f);
    EXPECT_TRUE(audio_->isMusicPlaying());
}

TEST_F(SoundManagerTest, MutedMusicFadesOutStaysSilentAndComesBackWhenUnmuted) {
    sound().PlayBGM();
    framesToSettle();
    sound().SetMusicMuted(true);
    frame();  // the mute turns the target down; the glide starts next frame
    EXPECT_EQ(framesToSettle(), 50) << "0.4 down at 0.008 a frame";
    EXPECT_EQ(audio_->musicVolume(), 0.f);
    // Long enough for any track to end: none is started while muted.
    for (int i = 0; i < 600; ++i) frame(1.f);
    // The loop above runs 600 frames of one second each, ten minutes of music time.
    EXPECT_FALSE(audio_->isMusicPlaying());
    sound().SetMusicMuted(false);
    // Unmuting takes two updates to be heard: the first restores the target volume and the second
    // starts the next track.
    frame();
    EXPECT_FLOAT_EQ(sound().GetTargetVolume(), 0.4f);
    frame();
    EXPECT_TRUE(audio_->isMusicPlaying()) << "the ended track is followed by the next";
}

TEST_F(SoundManagerTest, TheSavedMusicMuteKeepsPlayBgmQuiet) {
    // The flag is written straight to the settings, while SetUp has unmuted the manager, so
    // PlayBGM has to consult the saved value itself.
    eng::SettingsStore::shared().setBool(savekey::kBgmMute, true);
    sound().PlayBGM();
    EXPECT_FALSE(audio_->isMusicPlaying());
    EXPECT_TRUE(audio_->currentMusic().empty());
}

TEST_F(SoundManagerTest, TrackBFollowsOneOrTwoPlaysOfTrackA) {
    vuxutil::Random::seedWith(20261223);
    std::string sequence;
    for (int i = 0; i < 3000; ++i) {
        sound().PlayBGM();
        sequence += audio_->currentMusic() == SoundManager::kTrackA ? 'A' : 'B';
    }
    // The same seed plays the same sequence.
    sound().Init(nullptr);
    // Both runs begin from Init and the same seed. Reseeding alone would leave the second run
    // wherever the first had stopped in its pattern of tracks.
    vuxutil::Random::seedWith(20261223);
    std::string again;
    for (int i = 0; i < 3000; ++i) {
        sound().PlayBGM();
        again += audio_->currentMusic() == SoundManager::kTrackA ? 'A' : 'B';
    }
    EXPECT_EQ(sequence, again);
    EXPECT_EQ(sequence[0], 'A');
    int afterOne = 0, afterTwo = 0;
    std::size_t start = 0;
    for (std::size_t b = sequence.find('B'); b != std::string::npos;
         b = sequence.find('B', start)) {
        // The run is the number of A plays since the last B. In ABAAB the first B is at 1 with
        // start 0, a run of 1, and the next is at 4 with start 2, a run of 2. Two Bs in a row
        // would give 0 and fail.
        const std::size_t run = b - start;
        ASSERT_TRUE(run == 1 || run == 2) << "at " << b;
        (run == 1 ? afterOne : afterTwo)++;
        start = b + 1;
    }
    const double share = static_cast<double>(afterOne) / (afterOne + afterTwo);
    // About 30% of the Bs follow a single A. The average cycle is then 2.7 plays, so 3000 plays
    // give some 1100 runs to measure.
    EXPECT_NEAR(share, 0.30, 0.04);
}

TEST_F(SoundManagerTest, RapidHitsDashesAndCoinsSoundOncePerHundredthOfASecond) {
    frame();
    sound().PlayAttack(false);
    frame(0.004f);
    sound().PlayAttack(true);
    EXPECT_EQ(attackPlays(), 1) << "two hits within 0.01 s";
    sound().PlayDash();
    EXPECT_EQ(audio_->effectPlays("attack3.wav"), 0) << "a dash right after a hit";
    frame(0.01f);
    sound().PlayDash();
    EXPECT_EQ(audio_->effectPlays("attack3.wav"), 1);
    // Hits and dashes share one limit, so each silences the other as well as itself.
    sound().PlayAttack(true);
    EXPECT_EQ(attackPlays(), 1) << "a hit right after a dash";
    frame(0.01f);
    sound().PlayAttack(true);
    EXPECT_EQ(attackPlays(), 2);

    // No time has passed since the hit above, yet the first coin sounds: coins have a limit of
    // their own.
    sound().PlayCoinGet();
    sound().PlayCoinGet();
    EXPECT_EQ(audio_->effectPlays("coin.wav"), 1);
    frame();
    sound().PlayCoinGet();
    EXPECT_EQ(audio_->effectPlays("coin.wav"), 2);
}

TEST_F(SoundManagerTest, EveryEffectPlaysItsFileAndNoneWhileMuted) {
    struct Effect {
        void (SoundManager::*play)();
        const char* file;
    } const effects[] = {
        {&SoundManager::PlayPresentBoxOpen, "cubeopen.wav"}, {&SoundManager::PlayDead, "dead.wav"},
        {&SoundManager::PlayButtonTap, "tap.wav"},           {&SoundManager::PlayInfo, "info.wav"},
        {&SoundManager::PlayNotice, "notice.wav"},           {&SoundManager::PlayArf, "arf.wav"}};
    for (const Effect& e : effects) {
        (sound().*e.play)();
        EXPECT_EQ(audio_->effectPlays(e.file), 1) << e.file;
    }
    // Time moves on before muting, so the silence that follows cannot be put down to the rate
    // limit.
    frame();
    sound().SetEffectsMuted(true);
    for (const Effect& e : effects) (sound().*e.play)();
    sound().PlayAttack(true);
    sound().PlayDash();
    sound().PlayCoinGet();
    for (const Effect& e : effects) EXPECT_EQ(audio_->effectPlays(e.file), 1) << e.file;
    // These sounds were not played before the mute, so their counts must still be zero, not one.
    EXPECT_EQ(attackPlays() + audio_->effectPlays("attack3.wav") + audio_->effectPlays("coin.wav"),
              0);
}

}  // namespace
