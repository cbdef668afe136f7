// SPDX-License-Identifier: MIT
// The cloud copy of the saved game: sending both documents to the game service, asking for them
// back, and restoring a document into the store.
#include <string>

#include "core/TextManager.h"
#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "platform/GameService.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "state/SaveBackups.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"

namespace {

constexpr const char* kDocumentSlot = "gamedata";
constexpr const char* kSaveTimeSlot = "savetime";
constexpr savekey::KeyInfo kSaveTimeKey[] = {{savekey::kCloudSaveTime, eng::SettingType::Double}};

eng::SettingsStore& store() {
    return eng::SettingsStore::shared();
}

void logAtDay(const char* category, const char* action, const char* label) {
    const DayProgress* days = DayProgress::current();
    const int day = days ? days->GetDayNumber() : 1;
    Analytics::get().logEvent(category, action, label + std::to_string(day), day);
}

}  // namespace

void DataManager::CloudSave() {
    SaveLastCloudSaveTime();
    CloudSaveLastSaveTime();
    GameService::get().saveGameData(kDocumentSlot, getAllDataInJsonFormat());
    logAtDay("cloud data", "cloud data save", "cloud save at day ");
}

void DataManager::CloudSaveLastSaveTime() const {
    GameService::get().saveGameData(kSaveTimeSlot, WriteSaveTimeDocument(store()));
}

std::string DataManager::getAllDataInJsonFormat() const {
    return WriteSaveDocument(store(), TextManager::getInstance()->GetCurrentLanguage());
}

void DataManager::CloudLoad() {
    GameService::get().loadGameData(kDocumentSlot);
    logAtDay("cloud load", "cloud data load", "cloud load at day ");
}

void DataManager::CloudLoadLastSaveTime() const {
    GameService::get().loadGameData(kSaveTimeSlot);
}

bool DataManager::parseJson(std::string_view text) {
    const std::optional<SavedValues> values = ReadSaveDocument(text, savekey::kAllKeys);
    if (!values) return false;
    if (!BackupSavedGame()) return false;
    WriteSavedValues(store(), *values);
    return true;
}

void DataManager::OnSaveTimeLoadDone(std::string_view text) {
    // Only the time is taken: this document is not the save, and nothing reloads after it.
    if (const auto values = ReadSaveDocument(text, kSaveTimeKey))
        WriteSavedValues(store(), *values);
}
