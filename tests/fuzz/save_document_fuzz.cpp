// SPDX-License-Identifier: MIT
// The cloud save document: any text as the "gamedata" slot's answer, restored by the running game
// as a cloud load restores it (the document read as outside input, a backup kept, every key
// mended as it loads, the game reloaded) and played for a few frames. The document the game then
// writes must read back, and write again the same.
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameFlow.h"
#include "app/GameScene.h"
#include "core/TextManager.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"
#include "tests/fuzz/FuzzPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    GameScene& scene = fuzz::gameScene();
    fuzz::forgetSavedGame();
    OnCloudLoadDone(fuzz::textOf(data, size));
    for (int frame = 0; frame < 3; ++frame) scene.update(1.f / 60.f);

    eng::SettingsStore& store = eng::SettingsStore::shared();
    const int language = TextManager::getInstance()->GetCurrentLanguage();
    const std::string written = WriteSaveDocument(store, language);
    const std::optional<SavedValues> values = ReadSaveDocument(written, savekey::kAllKeys);
    if (!values) std::abort();
    fuzz::forgetSavedGame();
    WriteSavedValues(store, *values);
    if (WriteSaveDocument(store, language) != written) std::abort();
    fuzz::endInput();
    return 0;
}
