// SPDX-License-Identifier: MIT
#include "app/WritableStore.h"

#include <ostream>

#include "engine/base/Printable.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreAccess.h"

bool storeCanBeWritten(const std::string& command, std::ostream& err) {
    const std::string folder = eng::host::dataDir();
    const std::string why =
        folder.empty() ? std::string("there is no data folder")
                       : eng::whyStoreCannotBeWritten(folder, eng::SettingsStore::kFileName);
    if (why.empty()) return true;
    err << command << ": the saved game in " << eng::printable(folder)
        << " cannot be written: " << eng::printable(why) << "; nothing changed\n";
    return false;
}
