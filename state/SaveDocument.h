// SPDX-License-Identifier: MIT
#pragma once
// The saved game as one JSON document, the form it takes in the cloud slot and in an exported
// file: every saved key as a member of its own JSON kind, blobs as arrays. Reading a document
// treats it as outside input: only the game's own keys are taken, each only from its own kind.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"

/// Values read from a document, in document order, each already in its key's own store type.
using SavedValues = std::vector<std::pair<std::string, eng::SettingValue>>;

/// The all-data document of `store`, compact, members in their fixed order; float and double
/// keys always written with a fraction (300.0). A language never chosen is `defaultLanguage`.
std::string WriteSaveDocument(const eng::SettingsStore& store, int defaultLanguage);

/// {"vux_CloudSaveTimeData": time} from `store`.
std::string WriteSaveTimeDocument(const eng::SettingsStore& store);

/// The members of the JSON object in `text` that name one of `keys`, each taken only from its
/// key's JSON kind: integers for int keys, numbers for float and double keys (a float's within
/// float range), strings, booleans, and for the three blobs arrays of the right elements and
/// length. Every other member is skipped with a log line. Nullopt when `text` is no JSON object.
std::optional<SavedValues> ReadSaveDocument(std::string_view text,
                                            std::span<const savekey::KeyInfo> keys);

/// Sets every value in the store, then flushes once.
void WriteSavedValues(eng::SettingsStore& store, const SavedValues& values);
