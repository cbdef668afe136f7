// SPDX-License-Identifier: MIT
// The statistics page of the options: every figure beside its name, and since when they count.
#include <cstdio>
#include <string>

#include "core/FillText.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "engine/time/Clock.h"
#include "state/DataManager.h"
#include "state/OfflineEarning.h"
#include "ui/PopupDialog.h"

namespace {

constexpr float kTextSize = 24.f;
constexpr float kSideMargin = 50.f;
constexpr float kLineStep = 38.f;
constexpr eng::Color3B kValueColour{255, 255, 85};
constexpr eng::Color3B kSinceColour{170, 170, 170};

TextManager& texts() {
    return *TextManager::getInstance();
}

std::string dateText(double seconds) {
    if (!(seconds > 0.0)) return "-";
    const eng::CalendarTime t = eng::Clock::localTimeAt(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

}  // namespace

void PopupDialog::addStatistics() {
    const DataManager& data = *DataManager::getInstance();
    const int rebirths = data.GetDaddyLevel(daddy_button_type::rebirth) - 1;
    auto add = [this](const std::string& text, float size, eng::Color3B colour, eng::Vec2 at,
                      eng::Vec2 anchor, eng::TextAlign align) {
        eng::LabelDef def;
        def.text = text;
        def.font = texts().GetCurrentFont();
        def.size = TextManager::LegibleSize(size, def.font);
        def.color = colour;
        def.align = align;
        eng::Label* label = eng::Label::create(def);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        addChild(label);
        showWithDelay(label, kContentDelay);
    };
    const float top = height_ * 0.5f;
    const float left = -width_ * 0.5f + kSideMargin;
    const float right = width_ * 0.5f - kSideMargin;
    add(texts().GetString("stats", "page", "title"), 32.f, eng::Color3B::white(), {0.f, top - 70.f},
        {0.5f, 0.5f}, eng::TextAlign::Center);
    // One label a side and a line, a fixed step apart: every font keeps the name and the figure
    // on one line.
    float y = top - 140.f;
    for (const StatLine& line : statLines(data.GetStats(), rebirths, LocalTimeUnits())) {
        add(texts().GetString("stats", "name", line.key), kTextSize, eng::Color3B::white(),
            {left, y}, {0.f, 0.5f}, eng::TextAlign::Left);
        add(line.value, kTextSize, kValueColour, {right, y}, {1.f, 0.5f}, eng::TextAlign::Right);
        y -= kLineStep;
    }
    const std::string sinceText =
        fillText(texts().GetString("stats", "page", "since"), {dateText(data.GetStats().since)});
    add(sinceText, 20.f, kSinceColour, {0.f, -height_ * 0.5f + 190.f}, {0.5f, 0.5f},
        eng::TextAlign::Center);
}
