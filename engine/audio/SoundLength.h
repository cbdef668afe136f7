#pragma once
// How long a sound file plays, read from its headers without decoding it: WAV (RIFF) and MP3
// (MPEG audio frames). The silent backend uses it so a track "plays" for its real length.

#include <cstdint>
#include <span>

namespace eng {

/// Seconds of audio in the file's bytes; 0 when the format is not recognised.
double measureSoundLength(std::span<const std::uint8_t> bytes);

}  // namespace eng
