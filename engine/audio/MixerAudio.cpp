// SPDX-License-Identifier: MIT
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

constexpr int kSampleRate = 44100;
// Also the frame layout resampled() reads and writes, so it must match the opened device.
constexpr int kChannels = 2;
constexpr int kEffectChannels = 16;

// Maps 0 to 1 onto 0 to MIX_MAX_VOLUME (128): 0.5 gives 64. Callers clamp first.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// SDL_mixer has no pitch control, so a pitched effect is the chunk resampled (linear
/// interpolation of the device's 16-bit frames): higher pitch plays shorter, as a tape would.
Mix_Chunk* resampled(const Mix_Chunk& source, float pitch) {
    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    const std::size_t inFrames = source.alen / (sizeof(Sint16) * kChannels);
    // Pitch 2 turns 1000 frames into 500, and pitch 0.5 turns them into 2000. The pitch must be
    // above zero, as it divides here.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
    if (inFrames < 2 || outFrames == 0) return nullptr;
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * kChannels * sizeof(Sint16)));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!out || !chunk) {
        SDL_free(out);
        SDL_free(chunk);
        return nullptr;
    }
    for (std::size_t f = 0; f < outFrames; ++f) {
        // At pitch 1.5, output frame 1 reads position 1.5: i = 1, j = 2, t = 0.5, the mean of two
        // input frames. Both indices are capped at the last frame, so the interpolation cannot
        // read past the buffer.
        const double at =
            std::min(static_cast<double>(f) * pitch, static_cast<double>(inFrames - 1));
        const auto i = static_cast<std::size_t>(at);
        const std::size_t j = std::min(i + 1, inFrames - 1);
        const double t = at - static_cast<double>(i);
        for (int c = 0; c < kChannels; ++c) {
            const double v = in[i * kChannels + c] * (1.0 - t) + in[j * kChannels + c] * t;
            out[f * kChannels + c] = static_cast<Sint16>(std::lround(v));
        }
    }
    chunk->allocated = 1;  // Mix_FreeChunk then frees the buffer with SDL_free
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(outFrames * kChannels * sizeof(Sint16));
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

class MixerAudio final : public Audio {
  public:
    // Playback stops before anything is freed, since the mixer reads these buffers while playing.
    // Each music object goes before the source it streams from, and the device closes after all
    // chunks are gone.
    ~MixerAudio() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [name, loaded] : music_) {
            Mix_FreeMusic(loaded.music);
            if (loaded.source) SDL_RWclose(loaded.source);
        }
        for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
        for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(std::string_view file) override { music(file); }
    void preloadEffect(std::string_view file) override { effect(file); }

    void playMusic(std::string_view file, bool loop) override {
        Mix_Music* m = music(file);
        if (!m) return;
        Mix_VolumeMusic(mixerVolume(heardMusicVolume()));
        if (Mix_PlayMusic(m, loop ? -1 : 0) != 0)
            logWarn("audio", "cannot play ", file, ": ", Mix_GetError());
        // Asked for while away: it waits at its start for the return.
        if (isPaused()) Mix_PauseMusic();
    }
    void stopMusic() override { Mix_HaltMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

    // The game glides the volume by small steps and reads it back every frame, so the value set is
    // kept exactly; the mixer only gets its nearest of 128 levels.
    void setMusicVolume(float volume) override {
        musicVolume_ = std::clamp(volume, 0.f, 1.f);
        Mix_VolumeMusic(mixerVolume(heardMusicVolume()));
    }
    float musicVolume() const override { return musicVolume_; }

    void playEffect(std::string_view file, const EffectParams& params) override {
        if (isPaused()) return;
        Mix_Chunk* chunk = effect(file);
        if (chunk && std::abs(params.pitch - 1.f) > 0.005f && params.pitch > 0.f)
            chunk = pitchedEffect(file, *chunk, params.pitch);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) return;  // every channel busy: the effect is dropped
        const float heard = isQuiet() ? 0.f : effectVolume_;
        Mix_Volume(channel, mixerVolume(std::clamp(params.gain, 0.f, 1.f) * heard));
        gains_[static_cast<std::size_t>(channel % kEffectChannels)] = params.gain;
        const float pan = std::clamp(params.pan, -1.f, 1.f);
        Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f - pan))),
                       static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f + pan))));
    }
    void setEffectVolume(float volume) override { effectVolume_ = std::clamp(volume, 0.f, 1.f); }
    float effectVolume() const override { return effectVolume_; }

    void update(double) override {}

  protected:
    void onHostStateChanged() override {
        if (isPaused()) {
            Mix_PauseMusic();
            Mix_Pause(-1);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(-1);
        }
        Mix_VolumeMusic(mixerVolume(heardMusicVolume()));
        // Effects already playing go quiet, or come back at the volume they started with.
        for (int channel = 0; channel < kEffectChannels; ++channel)
            Mix_Volume(channel, mixerVolume(isQuiet() ? 0.f
                                                      : std::clamp(gains_[channel], 0.f, 1.f) *
                                                            effectVolume_));
    }

  private:
    float heardMusicVolume() const { return isQuiet() ? 0.f : musicVolume_; }

    Mix_Music* music(std::string_view file) {
        if (auto it = music_.find(file); it != music_.end()) return it->second.music;
        LoadedMusic loaded;
        std::string why;
        if (readSound(file, loaded.bytes, why)) {
            // The source points into loaded.bytes without copying. Moving LoadedMusic into the map
            // hands over the vector's buffer at the same address, so the pointer stays valid;
            // copying the struct instead would break it.
            loaded.source =
                SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size()));
            // The 0 leaves the source open and ours to close, which the destructor does even when
            // loading failed.
            loaded.music = Mix_LoadMUS_RW(loaded.source, 0);
            if (!loaded.music) why = Mix_GetError();
        }
        if (!loaded.music) logWarn("audio", "cannot load music ", file, ": ", why);
        // A failure is remembered, so it is logged once.
        return music_.emplace(std::string(file), std::move(loaded)).first->second.music;
    }

    Mix_Chunk* effect(std::string_view file) {
        if (auto it = effects_.find(file); it != effects_.end()) return it->second;
        std::vector<std::uint8_t> bytes;
        std::string why;
        Mix_Chunk* c = nullptr;
        if (readSound(file, bytes, why)) {
            // Closed here rather than by the mixer, which leaks it when the bytes are no sound.
            SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // An effect is decoded completely into its chunk, so unlike music it needs neither the
            // source nor the bytes afterwards.
            c = Mix_LoadWAV_RW(source, 0);
            if (!c) why = Mix_GetError();
            SDL_RWclose(source);
        }
        if (!c) logWarn("audio", "cannot load effect ", file, ": ", why);
        // A null is stored too, so a bad file is neither read nor logged again.
        effects_.emplace(std::string(file), c);
        return c;
    }

    /// The bytes of a sound file through the search folders; false with the reason otherwise.
    static bool readSound(std::string_view file, std::vector<std::uint8_t>& bytes,
                          std::string& why) {
        const std::string path = FileUtils::instance().fullPathFor(file);
        if (path.empty()) {
            why = "not found in the search folders";
            return false;
        }
        if (!readFileAt(path, bytes, kMaxFileBytes, &why)) {
            why = path + " " + why;
            return false;
        }
        return true;
    }

    /// Pitches are cached in steps of 1/100.
    Mix_Chunk* pitchedEffect(std::string_view file, const Mix_Chunk& chunk, float pitch) {
        // Pitch 1.237 becomes step 124 and is resampled at 1.24, so nearby pitches share one
        // chunk. A null from resampled() is cached as well, and the effect is then not played at
        // that step.
        const int step = static_cast<int>(std::lround(pitch * 100.f));
        auto key = std::make_pair(std::string(file), step);
        if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
        Mix_Chunk* c = resampled(chunk, static_cast<float>(step) / 100.f);
        pitched_.emplace(std::move(key), c);
        return c;
    }

    /// The mixer streams music from its bytes while it plays: they live as long as it.
    struct LoadedMusic {
        Mix_Music* music = nullptr;
        SDL_RWops* source = nullptr;
        std::vector<std::uint8_t> bytes;
    };
    std::map<std::string, LoadedMusic, std::less<>> music_;
    std::map<std::string, Mix_Chunk*, std::less<>> effects_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_;
    float musicVolume_ = 1.f;
    float effectVolume_ = 1.f;
    /// The gain each channel's effect started with.
    std::array<float, kEffectChannels> gains_{};
};

}  // namespace

std::unique_ptr<Audio> openMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("audio", "no audio: ", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The last 0 permits no change of format, so chunks are decoded to the 16-bit stereo that
    // resampled() assumes.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        logInfo("audio", "no audio device: ", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Sixteen effects can sound at once; a seventeenth finds no channel.
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<MixerAudio>();
}

}  // namespace eng
