// SPDX-License-Identifier: MIT
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"

namespace eng {
namespace {

std::unique_ptr<Audio>& installed() {
    static std::unique_ptr<Audio> backend;
    return backend;
}

}  // namespace

Audio& Audio::instance() {
    if (!installed()) installed() = std::make_unique<SilentAudio>();
    return *installed();
}

void Audio::install(std::unique_ptr<Audio> backend) {
    installed() = std::move(backend);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onHostStateChanged();
}

void Audio::setQuiet(bool quiet) {
    if (quiet == quiet_) return;
    quiet_ = quiet;
    onHostStateChanged();
}

std::unique_ptr<Audio> Audio::create(bool silent) {
    if (!silent) {
        if (auto mixer = openMixerAudio()) return mixer;
    }
    return std::make_unique<SilentAudio>();
}

}  // namespace eng
