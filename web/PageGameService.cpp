// SPDX-License-Identifier: MIT
// The web page's game service: the saved-game document downloads as a file when saved from the
// options and is read from a file the player picks when loaded (web/saves.js does the page's
// part and hands the file back through yarvel_page_file_chosen).
#include <emscripten.h>

#include "engine/base/Log.h"
#include "platform/HostGameService.h"
#include "platform/PlayerFileGameService.h"

namespace {

PlayerFileGameService* gService = nullptr;

EM_JS(void, offerFile, (const char* name, const char* text),
      { Module.downloadFile(UTF8ToString(name), UTF8ToString(text)); });

EM_JS(void, askForFile, (), { Module.pickFile(); });

}  // namespace

std::unique_ptr<GameService> hostGameService(std::unique_ptr<GameService> service,
                                             const std::string& documentSlot) {
    PlayerFiles files{
        .offer = [](const std::string& name,
                    const std::string& text) { offerFile(name.c_str(), text.c_str()); },
        .ask = [] { askForFile(); }};
    auto page =
        std::make_unique<PlayerFileGameService>(std::move(service), documentSlot, std::move(files));
    gService = page.get();
    return page;
}

extern "C" EMSCRIPTEN_KEEPALIVE void yarvel_page_file_chosen(const char* text) {
    if (!gService || !text) return;
    eng::logInfo("gameservice", "the player chose a saved-game file");
    gService->fileChosen(text);
}
