// Operations of other parts of the game that the menus and popups call while those parts are
// still being built. Each is weak: the owner's own definition replaces it at link time, and this
// file goes away once every one of them has its owner's. Until then each does nothing, or
// reports nothing for sale, and says so in the log once.
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "state/DataManager.h"

#define YARVEL_AWAITED __attribute__((weak))

namespace {
void awaited(const char* operation) {
    static std::set<std::string> told;
    if (!told.insert(operation).second) return;
    eng::logWarn("awaited", operation, " is not built yet; nothing happens");
}
}  // namespace

YARVEL_AWAITED void DataManager::CloudSave() {
    awaited("DataManager::CloudSave");
}
YARVEL_AWAITED void DataManager::CloudLoad() {
    awaited("DataManager::CloudLoad");
}
YARVEL_AWAITED void DataManager::CloudLoadLastSaveTime() {}
YARVEL_AWAITED void DataManager::Rebirth() {
    awaited("DataManager::Rebirth");
}
