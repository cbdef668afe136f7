// SPDX-License-Identifier: MIT
#pragma once
// The rolling copies of the player's saved game in the data folder's backups/: one at every
// start, one every 30 minutes of play, one before anything from outside (a cloud copy, an
// imported file, a restored backup) overwrites the save. The newest ten are kept.

#include <string>

#include "engine/store/StoreBackup.h"

/// Seconds of play between two rolling backups.
inline constexpr float kBackupIntervalSeconds = 1800.f;

/// The backups/ folder of the current data folder.
eng::StoreBackups SavedGameBackups();

/// The store file of the current data folder.
std::string SavedGamePath();

/// Flushes the open store, then copies its file into backups/ stamped with the clock's time.
/// True when the save may be overwritten: a copy was made, or there was nothing to copy (an
/// empty store, or one kept in memory only).
bool BackupSavedGame();
