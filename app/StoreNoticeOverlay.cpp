// SPDX-License-Identifier: MIT
#include "app/StoreNoticeOverlay.h"

#include "app/SaveSummary.h"
#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/events/EventDispatcher.h"
#include "engine/host/Host.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "ui/RectButton.h"

namespace {

constexpr eng::Color3B kTitleColour{255, 255, 85};
constexpr eng::Color3B kDetailColour{190, 190, 200};
constexpr float kTitleSize = 44.f;
constexpr float kTextSize = 32.f;
constexpr float kDetailSize = 24.f;
constexpr float kLineGap = 24.f;

std::string alert(std::string_view key) {
    return TextManager::getInstance()->GetString("menu", "alert", key);
}

/// The text for what the store's opening had to do; empty when it did nothing.
std::string rescueText(const eng::StoreRescue& rescue) {
    using Kind = eng::StoreRescue::Kind;
    switch (rescue.kind) {
        case Kind::None:
            return {};
        case Kind::LogSetAside:
            return alert("Store Log Set Aside");
        case Kind::FromBackup:
            return fillText(alert("Store Restored"),
                            {utcText(eng::StoreBackups::madeAt(rescue.backup))});
        case Kind::Fresh:
            return alert("Store Fresh");
    }
    return {};
}

}  // namespace

StoreNoticeOverlay::StoreNoticeOverlay() : eng::ColorLayer(eng::Color4B(24, 20, 37, 235)) {}

StoreNoticeOverlay* StoreNoticeOverlay::showIfNeeded(eng::Node& scene) {
    const std::string problem = eng::SettingsStore::sharedStoreProblem();
    const std::string rescued = rescueText(eng::SettingsStore::shared().rescue());
    if (problem.empty() && rescued.empty()) return nullptr;
    auto* overlay = eng::autoreleased<StoreNoticeOverlay>();
    if (!problem.empty()) {
        eng::logError("app", "nothing played can be saved in ", eng::host::dataDir(), ": ",
                      problem);
        overlay->buildUnwritable(eng::host::dataDir(), problem);
    } else {
        overlay->buildRescued(rescued);
    }
    scene.addChild(overlay, kZOrder);
    // Listening from now on, as the scene's own listeners do: the scene may not be shown yet.
    overlay->listen();
    return overlay;
}

float StoreNoticeOverlay::addText(const std::string& text, float y, float size,
                                  eng::Color3B colour) {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    eng::LabelDef def;
    def.text = text;
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = size;
    def.color = colour;
    def.maxLineWidth = visible.width * 0.84f;
    eng::Label* label = eng::Label::create(def);
    const float height = label->getContentSize().height;
    label->setPosition(visible.width * 0.5f, y - height * 0.5f);
    addChild(label);
    return y - height - kLineGap;
}

void StoreNoticeOverlay::addButton(int tag, float x, float y, const std::string& title) {
    RectButton* button = RectButton::create(buttontype::btn_plain, 60, 60, 80);
    button->setPosition(x, y);
    button->SetSize(1000.f, 500.f);
    button->SetTitle(title, eng::Color3B::white());
    addChild(button, button->getLocalZOrder(), tag);
    hasButtons_ = true;
}

void StoreNoticeOverlay::buildUnwritable(const std::string& folder, const std::string& why) {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    float y = visible.height * 0.72f;
    y = addText(alert("Store Unwritable Title"), y, kTitleSize, kTitleColour);
    y = addText(alert("Store Unwritable"), y, kTextSize, eng::Color3B::white());
    y = addText(eng::printable(folder), y, kTextSize, eng::Color3B::white());
    y = addText(eng::printable(why), y, kDetailSize, kDetailColour);
    const float buttons = y - 80.f;
    addButton(kQuitTag, visible.width * 0.28f, buttons, alert("Store Quit"));
    addButton(kPlayOnTag, visible.width * 0.72f, buttons, alert("Store Play On"));
}

void StoreNoticeOverlay::buildRescued(const std::string& text) {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    float y = visible.height * 0.62f;
    y = addText(text, y, kTextSize, eng::Color3B::white());
    addText(alert("Store Continue"), y - 40.f, kDetailSize, kDetailColour);
}

void StoreNoticeOverlay::listen() {
    auto* touches = eng::TouchListener::create();
    // Every touch is ours while the notice is up.
    touches->claimsTouch = [](const eng::Touch&) { return true; };
    touches->onTouchesBegan = [this](const std::vector<eng::Touch*>& list) {
        for (const eng::Touch* touch : list)
            for (int tag : {kQuitTag, kPlayOnTag})
                if (auto* button = static_cast<RectButton*>(getChildByTag(tag));
                    button && button->CheckTapBegin(*touch, {}))
                    pressed_ = button;
    };
    touches->onTouchesEnded = [this](const std::vector<eng::Touch*>& list) {
        const eng::Ref<StoreNoticeOverlay> keep(this);
        if (!hasButtons_) {
            removeFromParent();
            return;
        }
        for (const eng::Touch* touch : list) {
            if (!pressed_ || !pressed_->CheckTapEnd(*touch, {})) continue;
            if (pressed_->getTag() == kQuitTag) {
                eng::logInfo("app", "the player chose to quit: nothing can be saved");
                eng::Director::instance().end();
            } else {
                eng::logWarn("app", "the player plays on; nothing of this run is saved");
                removeFromParent();
            }
            return;
        }
        pressed_ = nullptr;
    };
    eng::EventDispatcher::instance().addListener(touches, -1, this);
}
