// SPDX-License-Identifier: MIT
#include "state/SoundManager.h"

#include <cmath>
#include <cstdio>

#include "core/Random.h"
#include "engine/audio/Audio.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"

namespace {
// Effects in the order they are preloaded.
constexpr const char* kEffects[] = {"arf.wav",     "coin.wav",   "cubeopen.wav", "info.wav",
                                    "tap.wav",     "notice.wav", "attack1.wav",  "attack2.wav",
                                    "attack3.wav", "dead.wav"};
// Volume glide a frame (not a second), on the 0 to 1 scale: down a little faster than up.
constexpr float kFadeDownStep = 0.008f;
constexpr float kFadeUpStep = 0.006f;
constexpr float kRoundingSlack = 1e-5f;  // of volume

eng::Audio& audio() {
    return eng::Audio::instance();
}
}  // namespace

void SoundManager::Preload() {
    audio().preloadMusic(kTrackA);
    audio().preloadMusic(kTrackB);
    for (const char* effect : kEffects) audio().preloadEffect(effect);
}

void SoundManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    targetVolume_ = kMusicVolume;
    attackTimer_ = 0.f;
    dashTimer_ = 0.f;
    coinTimer_ = 0.f;
    trackCounter_ = 0;
}

void SoundManager::Update(float dt) {
    attackTimer_ += dt;
    dashTimer_ += dt;
    coinTimer_ += dt;
    currentVolume_ = audio().musicVolume();
    if (currentVolume_ != targetVolume_) {
        const float step = targetVolume_ < currentVolume_ ? kFadeDownStep : kFadeUpStep;
        // Float steps do not add up exactly: a remainder within rounding of a step is taken
        // whole, so 0.28 at 0.008 a frame lands in 35 frames, not 35 and a sliver.
        const float distance = std::fabs(targetVolume_ - currentVolume_);
        if (distance <= step + kRoundingSlack) {
            audio().setMusicVolume(targetVolume_);
        } else {
            audio().setMusicVolume(currentVolume_ +
                                   (targetVolume_ < currentVolume_ ? -step : step));
        }
        currentVolume_ = audio().musicVolume();
    }
    if (musicMuted_) {
        if (currentVolume_ > 0.f) targetVolume_ = 0.f;
    } else if (currentVolume_ <= 0.f) {
        targetVolume_ = kMusicVolume;
    } else if (!audio().isMusicPlaying()) {
        PlayBGM();
    }
}

void SoundManager::PlayBGM() {
    if (eng::SettingsStore::shared().getBool(savekey::kBgmMute, false)) return;
    ++trackCounter_;
    targetVolume_ = kMusicVolume;
    audio().setMusicVolume(0.f);
    // Track B follows one play of A with 30 % chance, else two.
    const char* track = kTrackA;
    if ((trackCounter_ == 2 && vuxutil::Random::getBool(30)) || trackCounter_ == 3) {
        track = kTrackB;
        trackCounter_ = 0;
    }
    audio().playMusic(track, false);
}

void SoundManager::playEffect(const char* file) const {
    if (effectsMuted_) return;
    audio().playEffect(file);
}

void SoundManager::PlayPresentBoxOpen() {
    playEffect("cubeopen.wav");
}

void SoundManager::PlayDead() {
    playEffect("dead.wav");
}

void SoundManager::PlayButtonTap() {
    playEffect("tap.wav");
}

void SoundManager::PlayInfo() {
    playEffect("info.wav");
}

void SoundManager::PlayNotice() {
    playEffect("notice.wav");
}

void SoundManager::PlayArf() {
    playEffect("arf.wav");
}

void SoundManager::PlayCoinGet() {
    if (effectsMuted_ || coinTimer_ < kMinEffectGap) return;
    coinTimer_ = 0.f;
    audio().playEffect("coin.wav");
}

void SoundManager::PlayAttack(bool critical) {
    if (effectsMuted_ || attackTimer_ < kMinEffectGap) return;
    attackTimer_ = 0.f;
    const int variant = critical ? 2 : (vuxutil::Random::getBool(75) ? 1 : 2);
    char file[16];
    std::snprintf(file, sizeof file, "attack%d.wav", variant);
    audio().playEffect(file);
}

void SoundManager::PlayDash() {
    if (effectsMuted_ || dashTimer_ < kMinEffectGap || attackTimer_ < kMinEffectGap) return;
    dashTimer_ = 0.f;
    attackTimer_ = 0.f;
    audio().playEffect("attack3.wav");
}
