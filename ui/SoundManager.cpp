#include "ui/SoundManager.h"

#include "engine/audio/Audio.h"

namespace {
constexpr const char* kTracks[] = {"audiostock_68002.mp3", "audiostock_75828.mp3"};
constexpr const char* kEffects[] = {"attack1.wav",  "attack2.wav", "attack3.wav", "coin.wav",
                                    "cubeopen.wav", "dead.wav",    "tap.wav",     "info.wav",
                                    "notice.wav",   "arf.wav"};
}  // namespace

void SoundManager::Preload() {
    for (const char* track : kTracks) eng::Audio::instance().preloadMusic(track);
    for (const char* effect : kEffects) eng::Audio::instance().preloadEffect(effect);
}

void SoundManager::PlayBGM() {
    eng::Audio::instance().playMusic(kTracks[0], true);
}

void SoundManager::PlayPresentBoxOpen() {
    eng::Audio::instance().playEffect("cubeopen.wav");
}
