// SPDX-License-Identifier: MIT
#pragma once
// Music and sound effects: two tracks that take turns with a volume that glides toward a target
// every frame, the player's two mute choices, and one-shot effects, three of them rate-limited so
// that rapid hits do not stack.

#include "core/SceneManager.h"

class SoundManager : public CurrentManager<SoundManager> {
  public:
    static constexpr const char* kTrackA = "audiostock_68002.mp3";
    static constexpr const char* kTrackB = "audiostock_75828.mp3";
    /// Music volumes on the 0 to 1 scale: on the field and with a menu open.
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kMenuMusicVolume = 0.12f;
    /// The attack, dash and coin sounds play at most once in this many seconds.
    static constexpr float kMinEffectGap = 0.01f;

    /// Loads every track and effect ahead of use (once, at launch).
    void Preload();
    /// Target volume 0.4, timers and track count back to 0; the mute flags stay.
    void Init(SceneStage* scene) override;
    /// Glides the music volume and keeps a track playing unless muted.
    void Update(float dt) override;
    /// Starts the next track (fading in), unless the saved music mute is on.
    void PlayBGM();
    void OnMenuOpen() { targetVolume_ = kMenuMusicVolume; }
    void OnMenuClose() { targetVolume_ = kMusicVolume; }

    void SetMusicMuted(bool muted) { musicMuted_ = muted; }
    bool IsMusicMuted() const { return musicMuted_; }
    void SetEffectsMuted(bool muted) { effectsMuted_ = muted; }
    bool IsEffectsMuted() const { return effectsMuted_; }
    float GetTargetVolume() const { return targetVolume_; }

    void PlayPresentBoxOpen();
    void PlayDead();
    void PlayButtonTap();
    void PlayInfo();
    void PlayNotice();
    void PlayArf();
    /// At most one coin sound in 0.01 s.
    void PlayCoinGet();
    /// "attack2.wav" for a critical hit, else "attack1.wav" (75 %) or "attack2.wav"; at most one
    /// attack sound in 0.01 s.
    void PlayAttack(bool critical);
    /// Only when neither an attack nor a dash sounded in the last 0.01 s.
    void PlayDash();

  private:
    void playEffect(const char* file) const;

    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    int trackCounter_ = 0;
    float currentVolume_ = 0.f;
    float targetVolume_ = kMusicVolume;
    float attackTimer_ = 0.f;
    float dashTimer_ = 0.f;
    float coinTimer_ = 0.f;
};
