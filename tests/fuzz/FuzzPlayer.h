// SPDX-License-Identifier: MIT
#pragma once
// What every fuzz target stands on: one player made once per process (a data folder of its own,
// the build's assets behind a scratch folder searched first, no screen, no sound, no log lines),
// and the ways an input reaches the game's readers: as an asset file or a player's file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class GameScene;

namespace fuzz {

/// The input as text, bytes as they are.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Makes the player on first call; later calls do nothing.
void preparePlayer();
/// The player's data folder.
const std::string& dataDir();
/// Writes `bytes` as the asset `fileName` in the scratch folder, where the readers look first.
void putAsset(std::string_view fileName, std::string_view bytes);
/// Writes `bytes` as the file `relativePath` of the data folder (folders made as needed).
void putPlayerFile(std::string_view relativePath, std::string_view bytes);
/// Empties the player's settings store (and its file), so that no input sees what an earlier
/// one left.
void forgetSavedGame();
/// Lets go of the engine objects the input made and nobody kept, as the end of a frame does.
void endInput();
/// The game scene, built once on that player (after preparePlayer).
GameScene& gameScene();

}  // namespace fuzz
