// SPDX-License-Identifier: MIT
#pragma once
// The game's sound: background music (one track at a time) and one-shot effects, all named by bare
// file name and found through the search folders. Two backends share this interface: the mixer
// (SDL2_mixer) and a silent one for headless runs or when no audio device exists; the game never
// sees which one plays.

#include <memory>
#include <string_view>

namespace eng {

/// How one effect is played. Pitch 1 is the recorded speed; pan -1 is left, 0 centre, +1 right;
/// gain multiplies the effect volume.
struct EffectParams {
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;
};

class Audio {
  public:
    virtual ~Audio() = default;

    /// The backend the game talks to (a silent one until `install` was called).
    static Audio& instance();
    /// Makes `backend` the one `instance()` returns.
    static void install(std::unique_ptr<Audio> backend);
    /// The mixer backend when `silent` is false and an audio device opens, else the silent one.
    static std::unique_ptr<Audio> create(bool silent);

    virtual void preloadMusic(std::string_view file) = 0;
    virtual void preloadEffect(std::string_view file) = 0;

    /// Starts `file` from its beginning, replacing any playing track.
    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// 0 to 1; reads back exactly what was set (clamped).
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    virtual void playEffect(std::string_view file, const EffectParams& params = {}) = 0;
    /// 0 to 1, applied to every effect started from now on.
    virtual void setEffectVolume(float volume) = 0;
    virtual float effectVolume() const = 0;

    /// Called once a frame with the game time that passed, in seconds.
    virtual void update(double dt) = 0;

    /// The host's say over what is heard, beside the game's own volumes. Paused (the app went
    /// away): music and effects stop where they are and go on from there when unpaused, and no
    /// new effect starts. Quiet (the window lost the focus): everything plays on, heard at no
    /// volume.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void setQuiet(bool quiet);
    bool isQuiet() const { return quiet_; }

  protected:
    /// The backend follows a change of `isPaused` or `isQuiet`.
    virtual void onHostStateChanged() {}

  private:
    bool paused_ = false;
    bool quiet_ = false;
};

}  // namespace eng
