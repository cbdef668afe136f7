// SPDX-License-Identifier: MIT
#pragma once
// The one way a whole file is written, by the game and the asset tools alike: a temporary file
// beside the target, fsync, rename over it, fsync of the folder. After a crash, a power cut or a
// build stopped half-way the target holds either its old or its new content, never half of one.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng {

/// Who may read the written file: the player's files are the player's own; what the asset tools
/// generate is read by everyone, like any other build output (the umask still applies).
enum class FileReaders { owner, everyone };

/// False (logged), with nothing left beside the target, when the file cannot be written.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         FileReaders readers = FileReaders::owner);
bool writeFileAtomically(const std::string& path, std::string_view text,
                         FileReaders readers = FileReaders::owner);

}  // namespace eng
