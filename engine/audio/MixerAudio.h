// SPDX-License-Identifier: MIT
#pragma once
// The SDL2_mixer backend (private to the audio module: only Audio::create makes one).

#include <memory>

#include "engine/audio/Audio.h"

namespace eng {

/// Opens the audio device through SDL2_mixer; null (logged) when there is none.
std::unique_ptr<Audio> openMixerAudio();

}  // namespace eng
