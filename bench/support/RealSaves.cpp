// SPDX-License-Identifier: MIT
#include "bench/support/RealSaves.h"

#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

#include "state/SaveKeys.h"
#include "tools/common/ChildProcess.h"

const RealSave* realSaves() {
    static const RealSave saves[kRealSaveCount] = {
        {"new player", ""},
        {"day 150", std::string(YARVEL_SAVES_DIR) + "/day150.json"},
        {"day 250, five friends", std::string(YARVEL_SAVES_DIR) + "/day250.json"},
    };
    return saves;
}

bool importRealSave(const std::string& executable, const RealSave& save,
                    const std::filesystem::path& dataDir) {
    if (save.document.empty()) return true;
    return tools::runToEnd(executable,
                           {"save", "import", save.document, "--data-dir", dataDir.string()}) == 0;
}

double lastPlayTimeOf(const RealSave& save) {
    if (save.document.empty()) return 0.0;
    std::ifstream in(save.document, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (!doc.IsObject() || !doc.HasMember(savekey::kLastPlayTime) ||
        !doc[savekey::kLastPlayTime].IsNumber())
        return 0.0;
    return doc[savekey::kLastPlayTime].GetDouble();
}
