// SPDX-License-Identifier: MIT
// The saved game as the browser keeps it, in the one line `yarvel store backups` shows per copy:
// Module.savedGame() in the page's console (the browser test reads the coins from it).
#include <emscripten.h>

#include <string>

#include "app/SaveSummary.h"
#include "engine/store/StoreBackup.h"
#include "state/SaveBackups.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* yarvel_page_saved_game() {
    static std::string line;
    const auto values = eng::readStoreFile(SavedGamePath());
    line = values ? describeSave(*values) : "nothing saved";
    return line.c_str();
}
