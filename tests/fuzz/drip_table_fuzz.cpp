// SPDX-License-Identifier: MIT
// The Drip table's row reader: a plain table text as the packed table of flavour texts, read on a
// running game in Korean, then every occasion shown with its texts laid out as labels.
#include "app/GameScene.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "tests/fuzz/TableInput.h"
#include "world/DripManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    fuzz::gameScene();
    fuzz::putTable(DripManager::kTableFile, fuzz::textOf(data, size));
    TextManager::getInstance()->SetLanguage(lang_korean);
    DripManager& drips = *DripManager::getInstance();
    drips.readCsvFile();
    for (int occasion = 0; occasion < DripManager::kOccasionCount; ++occasion) {
        const auto& rows = drips.GetRows(occasion);
        for (std::size_t i = 0; i < rows.size() && i < 8; ++i)
            drips.getLabel(static_cast<Drip>(occasion), rows[i].text)->getLineCount();
        drips.display(static_cast<Drip>(occasion));
    }
    drips.removeAllChildren();
    fuzz::endInput();
    return 0;
}
