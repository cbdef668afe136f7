// SPDX-License-Identifier: MIT
// The notation option: a tap moves on to the next way of writing amounts, and everything on
// screen follows at once.
#include <string>

#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"

namespace {
// The sample each notation is shown with: 1.234C, 1.234B or 1.234e9.
const BigInteger kSampleAmount(1234567890);
}  // namespace

std::string MenuManager::OptionCaption(int option) {
    const std::string title =
        TextManager::getInstance()->GetString("option", "title", std::to_string(option));
    if (option != kMenuOptionNotation) return title;
    return fillText(title, {vuxutil::BigNum::getString(kSampleAmount)});
}

void MenuManager::ChangeNotation() {
    using namespace vuxutil::BigNum;
    const int next = (static_cast<int>(notation()) + 1) % kNotationCount;
    setNotation(notationFromInt(next));
    eng::SettingsStore::shared().setInt(savekey::kNotation, next);
    eng::SettingsStore::shared().flush();
    if (RectButton* button = getButtonByIndex(kMenuOptionNotation))
        button->SetOptionText(OptionCaption(kMenuOptionNotation), 25.f, eng::Color3B::white(),
                              {0.f, -65.f}, "");
    refreshCounters();
    if (scene_) scene_->OnDataReload();
}
