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

std::unique_ptr<Audio> Audio::create(bool silent) {
    if (!silent) {
        if (auto mixer = openMixerAudio()) return mixer;
    }
    return std::make_unique<SilentAudio>();
}

}  // namespace eng
