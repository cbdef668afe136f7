// SPDX-License-Identifier: MIT
#include "app/ServiceBoardOverlay.h"

#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "ui/MenuManager.h"

namespace {
constexpr const char* kFont = "04b.ttf";
// The share of the screen's width a line may take before it wraps.
constexpr float kLineWidthShare = 0.92f;
// Font sizes and the line pitch, in design units.
constexpr float kTitleSize = 56.f;
constexpr float kLineSize = 40.f;
constexpr float kLineGap = 64.f;
constexpr eng::Color3B kTitleColour{255, 255, 85};
}  // namespace

namespace {
/// The pixel font where it draws the whole text, else the player's language's (Korean and
/// Japanese lines, a name in another script), at no less than a legible size.
eng::LabelDef lineOf(const std::string& text, float size, float width) {
    eng::LabelDef def;
    def.text = text;
    const TextManager* texts = TextManager::getInstance();
    def.font = texts ? texts->GetFontFor(text) : std::string(kFont);
    def.size = TextManager::LegibleSize(size, def.font);
    def.maxLineWidth = width * kLineWidthShare;
    return def;
}
}  // namespace

// Alpha 230 of 255 lets the scene behind show through faintly.
ServiceBoardOverlay::ServiceBoardOverlay() : eng::ColorLayer(eng::Color4B(24, 20, 37, 230)) {}

ServiceBoardOverlay* ServiceBoardOverlay::create(const GameServiceBoard& board) {
    auto* overlay = eng::autoreleased<ServiceBoardOverlay>();
    overlay->build(board);
    return overlay;
}

void ServiceBoardOverlay::present(const GameServiceBoard& board) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    // With no running scene there is nothing to attach to, so the board is dropped without a
    // message.
    if (!scene) return;
    ServiceBoardOverlay* overlay = create(board);
    scene->addChild(overlay, kZOrder);
    MenuManager::getInstance()->AddPopupDialog(overlay);
}

void ServiceBoardOverlay::build(const GameServiceBoard& board) {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    float y =
        visible.height * 0.5f + kLineGap * (static_cast<float>(board.lines.size()) * 0.5f + 1.f);

    eng::LabelDef title = lineOf(board.title, kTitleSize, visible.width);
    title.color = kTitleColour;
    eng::Label* heading = eng::Label::create(title);
    heading->setPosition(visible.width * 0.5f, y);
    addChild(heading);

    for (const std::string& line : board.lines) {
        y -= kLineGap;
        eng::Label* label = eng::Label::create(lineOf(line, kLineSize, visible.width));
        label->setPosition(visible.width * 0.5f, y);
        addChild(label);
    }
}

void ServiceBoardOverlay::onEnter() {
    eng::ColorLayer::onEnter();
    auto* touches = eng::TouchListener::create();
    // Every touch is ours while the board is up; a finished tap closes it.
    touches->claimsTouch = [](const eng::Touch&) { return true; };
    // Closes every open popup dialog, not only this board.
    touches->onTouchesEnded = [](const std::vector<eng::Touch*>&) {
        MenuManager::getInstance()->closeAllPopupDialog();
    };
    eng::EventDispatcher::instance().addListener(touches, 0, this);
}
