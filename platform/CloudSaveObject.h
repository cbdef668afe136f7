// SPDX-License-Identifier: MIT
#pragma once
// The one object a player's cloud copy is: the game's save document and its save time together,
// with the device that made it, so the two can never drift apart as two slots can.

#include <optional>
#include <string>

namespace cloud {

struct SaveObject {
    double savedAt = 0;    // Unix seconds
    std::string device;    // the machine that saved it
    std::string document;  // the game's save document, as the game wrote it
};

/// Compact JSON: {"format":1,"savedAt":...,"device":"...","document":"..."}.
std::string writeSaveObject(const SaveObject& object);
/// Nullopt when `text` is not such an object (a damaged or foreign file).
std::optional<SaveObject> readSaveObject(const std::string& text);

/// The time in a save-time document ({"vux_CloudSaveTimeData": seconds}); 0 when it has none.
double saveTimeOf(const std::string& saveTimeDocument);
/// The save-time document of `seconds`.
std::string saveTimeDocument(double seconds);

}  // namespace cloud
