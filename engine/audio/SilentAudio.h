// SPDX-License-Identifier: MIT
#pragma once
// The backend that makes no sound but keeps the state the game asks about: a track "plays" for
// its real length (read from the file) as game time advances, volumes read back what was set.

#include <map>
#include <string>

#include "engine/audio/Audio.h"

namespace eng {

class SilentAudio final : public Audio {
  public:
    void preloadMusic(std::string_view file) override { lengthOf(file); }
    void preloadEffect(std::string_view file) override { lengthOf(file); }

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override { playing_ = false; }
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    void playEffect(std::string_view file, const EffectParams& params = {}) override;
    void setEffectVolume(float volume) override;
    float effectVolume() const override { return effectVolume_; }

    void update(double dt) override;

    /// The track started last (it may have ended), and how far into it play is, in seconds.
    const std::string& currentMusic() const { return track_; }
    double musicPosition() const { return position_; }
    /// How many times an effect was started (missing files, and effects asked for while paused,
    /// do not count).
    int effectPlays(std::string_view file) const;

  private:
    /// Seconds, measured once per file; 0 for a missing or unreadable file.
    double lengthOf(std::string_view file);

    std::map<std::string, double, std::less<>> lengths_;
    std::map<std::string, int, std::less<>> effectPlays_;
    std::string track_;
    double trackLength_ = 0.0;
    double position_ = 0.0;
    bool loop_ = false;
    bool playing_ = false;
    float musicVolume_ = 1.f;
    float effectVolume_ = 1.f;
};

}  // namespace eng
