// SPDX-License-Identifier: MIT
// The first opening of each menu says in one line what it is for; never again after that.
#include <string>

#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "ui/MenuManager.h"

namespace {
constexpr eng::Color3B kHintColour{255, 255, 85};
constexpr float kHintBelowTop = 275.f;
constexpr float kHintSeconds = 4.f;
}  // namespace

void MenuManager::showFirstTimeHint(_menu menu) {
    const int at = static_cast<int>(menu);
    if (at < 0 || at >= kMenuCount) return;
    eng::SettingsStore& store = eng::SettingsStore::shared();
    const int seen = store.getInt(savekey::kMenuHintsSeen);
    const int bit = 1 << at;
    if (seen & bit) return;
    store.setInt(savekey::kMenuHintsSeen, seen | bit);
    store.flush();

    if (hintLabel_) hintLabel_->removeFromParent();
    eng::LabelDef def;
    def.text = TextManager::getInstance()->GetString("menu", "hint", std::to_string(at));
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = 26.f;
    def.color = kHintColour;
    def.maxLineWidth = width_ * 0.9f;
    def.shadow = true;
    def.shadowOffset = {0.6f, -0.6f};
    eng::Label* hint = eng::Label::create(def);
    hint->setPosition(width_ * 0.5f, height_ - kHintBelowTop);
    hint->setOpacity(0);
    addChild(hint, kHintZ, kHintTag);
    hint->runAction(
        eng::Sequence::create({eng::FadeIn::create(0.3f), eng::DelayTime::create(kHintSeconds),
                               eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
    hintLabel_ = hint;
}

void MenuManager::hideFirstTimeHint() {
    if (!hintLabel_) return;
    hintLabel_->removeFromParent();
    hintLabel_ = nullptr;
}
