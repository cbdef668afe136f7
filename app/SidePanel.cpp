// SPDX-License-Identifier: MIT
#include "app/SidePanel.h"

#include "core/TextManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/MenuManager.h"

namespace {

constexpr eng::Color3B kBackdrop{24, 30, 40};
constexpr eng::Color3B kHintColour{150, 165, 185};
constexpr float kHintSize = 34.f;
constexpr float kHintMargin = 120.f;

std::string hintText() {
    return TextManager::getInstance()->GetString("generic", "generic", "side panel");
}

}  // namespace

SidePanel* SidePanel::addTo(eng::Node& layer) {
    const eng::Screen& screen = eng::Screen::instance();
    if (!screen.hasSidePanel()) return nullptr;
    auto* panel = eng::autoreleased<SidePanel>();
    const eng::Rect area = screen.sidePanelRect();
    panel->setPosition(area.origin - screen.visibleOrigin());
    panel->build(area.size);
    layer.addChild(panel, kZOrder);
    return panel;
}

SidePanel::~SidePanel() {
    if (languageListener_) TextManager::getInstance()->RemoveLanguageListener(languageListener_);
}

void SidePanel::build(eng::Size size) {
    setContentSize(size);
    eng::Sprite* backdrop = eng::Sprite::create("onepixel.png");
    const eng::Size pixel = backdrop->getContentSize();
    if (pixel.width > 0.f && pixel.height > 0.f)
        backdrop->setScale(size.width / pixel.width, size.height / pixel.height);
    backdrop->setAnchorPoint({0.f, 0.f});
    backdrop->setColor(kBackdrop);
    addChild(backdrop);

    eng::LabelDef def;
    def.text = hintText();
    def.font = TextManager::getInstance()->GetCurrentFont();
    def.size = kHintSize;
    def.color = kHintColour;
    def.maxLineWidth = size.width - 2.f * kHintMargin;
    hint_ = eng::Label::create(def);
    hint_->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(hint_);
    languageListener_ = TextManager::getInstance()->AddLanguageListener([this](int) {
        hint_->setFont(TextManager::getInstance()->GetCurrentFont());
        hint_->setString(hintText());
    });
    scheduleUpdate();
}

void SidePanel::update(float) {
    // The menu's cover lets a little through: the line would show under the rows.
    hint_->setVisible(!MenuManager::getInstance()->IsMenuOn());
}
