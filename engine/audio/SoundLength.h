// SPDX-License-Identifier: MIT
#pragma once
// How long a sound file plays, read from its headers without decoding it: WAV (RIFF) and MP3
// (MPEG audio frames). The silent backend uses it so a track "plays" for its real length.

#include <cstdint>
#include <optional>
#include <span>

namespace eng {

/// Seconds of audio in the file's bytes; 0 when the format is not recognised.
double measureSoundLength(std::span<const std::uint8_t> bytes);

/// The length told by the file's first bytes, so a long track need not be read whole: an MP3 that
/// starts with an encoder's Xing/Info frame with a frame count (as encoders write one). `head` is
/// the start of a file of `fileSize` bytes; when it is the whole file it is measured as it is.
/// Nullopt when the head does not tell and the whole file must be read.
std::optional<double> soundLengthFromHead(std::span<const std::uint8_t> head,
                                          std::uint64_t fileSize);

}  // namespace eng
