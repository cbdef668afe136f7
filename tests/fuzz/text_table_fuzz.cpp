// SPDX-License-Identifier: MIT
// The Text table's row reader: a plain table text as the packed table of every text the player
// reads, then each row's text in each language found again, filled with values as the menus fill
// their formats, and laid out in the language's font.
#include <string>

#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "tests/fuzz/TableInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    const ParsedTable table = fuzz::putTable(TextManager::kTableFile, fuzz::textOf(data, size));
    const eng::Ref<TextManager> own = eng::make<TextManager>();
    TextManager& texts = *own;
    texts.readCsvFile();
    std::size_t asked = 0;
    for (const TableRow& row : table.rows) {
        if (++asked > fuzz::kRowsLookedUp) break;
        for (int language = 0; language < TextManager::kLanguageCount; ++language) {
            texts.SetLanguage(language);
            const std::string text = texts.GetString(field(row, "category1"),
                                                     field(row, "category2"), field(row, "key"));
            const std::string filled = fillText(text, {12, "text", 3.25, -7});
            eng::Label* label = eng::Label::create(filled, texts.GetLanguageFont(language), 24.f);
            if (label) label->getLineCount();
        }
    }
    fuzz::endInput();
    return 0;
}
