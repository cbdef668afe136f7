// SPDX-License-Identifier: MIT
#include "ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "ui/Hud.h"
#include "ui/MenuManager.h"
#include "ui/PopupDialog.h"
#include "ui/RectButton.h"

namespace {

constexpr eng::Color3B kFrameColour{255, 214, 64};
constexpr float kFrameWidth = 7.f;
constexpr float kFrameMargin = 4.f;
// A button off to the side counts this much more than one straight ahead.
constexpr float kSidewaysWeight = 2.f;

MenuManager& menus() {
    return *MenuManager::getInstance();
}

/// The popup on top whose buttons take the highlight, or nullptr.
const PopupDialog* popupWithButtons() {
    const auto& popups = menus().getPopups();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        const auto* dialog = dynamic_cast<const PopupDialog*>(it->get());
        if (dialog && dialog->isModal() && !dialog->getButtons().empty()) return dialog;
    }
    return nullptr;
}

/// The button's tap area in world space.
eng::Rect worldBox(const RectButton& button) {
    const eng::Sprite* edge = button.getEdge();
    const eng::Rect box = edge ? edge->getBoundingBox() : eng::Rect();
    const eng::Vec2 low = button.convertToWorldSpace(box.origin);
    const eng::Vec2 high =
        button.convertToWorldSpace(box.origin + eng::Vec2(box.size.width, box.size.height));
    return eng::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                     std::abs(high.y - low.y));
}

eng::Vec2 middleOf(const RectButton& button) {
    const eng::Rect box = worldBox(button);
    return {box.midX(), box.midY()};
}

eng::Vec2 directionOf(eng::KeyCode arrow) {
    switch (arrow) {
        case eng::KeyCode::Up:
            return {0.f, 1.f};
        case eng::KeyCode::Down:
            return {0.f, -1.f};
        case eng::KeyCode::Left:
            return {-1.f, 0.f};
        case eng::KeyCode::Right:
            return {1.f, 0.f};
        default:
            return {};
    }
}

bool contains(const std::vector<RectButton*>& buttons, const RectButton* button) {
    return button && std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace

MenuFocus* MenuFocus::addTo(eng::Node& layer, const Hud& hud) {
    auto* focus = eng::autoreleased<MenuFocus>(hud);
    focus->buildFrame();
    focus->setVisible(false);
    layer.addChild(focus, kZOrder);
    focus->scheduleUpdate();
    return focus;
}

void MenuFocus::buildFrame() {
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* edge = eng::Sprite::create("onepixel.png");
        edge->setAnchorPoint({0.f, 0.f});
        edge->setColor(kFrameColour);
        addChild(edge);
        edges_.push_back(edge);
    }
    runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeTo::create(0.4f, 150), eng::FadeTo::create(0.4f, 255)})));
    setCascadeOpacityEnabled(true);
    // Mostly hidden (until a key is used): its blinking waits meanwhile.
    setActionsSleepWhileHidden(true);
}

std::vector<RectButton*> MenuFocus::targets() const {
    std::vector<RectButton*> out;
    if (const PopupDialog* popup = popupWithButtons()) {
        for (RectButton* button : popup->getButtons())
            if (button->isVisible()) out.push_back(button);
        return out;
    }
    MenuManager& m = menus();
    if (!m.CoversTheField())
        for (int i = 0; i < Hud::kMenuButtonCount; ++i)
            if (RectButton* button = hud_.getMenuButton(i); button && button->isVisible())
                out.push_back(button);
    const int open = static_cast<int>(m.GetCurrentMenu());
    if (m.IsMenuOn() && open >= 0 && open < MenuManager::kListCount) {
        if (RectButton* close = m.getCloseButton(); close && close->isVisible())
            out.push_back(close);
        for (RectButton* row : m.getElements(open))
            if (row->isVisible() && row->getType() != buttontype::btn_goldbox_progress)
                out.push_back(row);
    }
    return out;
}

const void* MenuFocus::context() const {
    if (const PopupDialog* popup = popupWithButtons()) return popup;
    if (!menus().IsMenuOn()) return nullptr;
    if (const eng::ScrollView* list = menus().getCurrentScrollView()) return list;
    return &menus();
}

void MenuFocus::move(eng::KeyCode arrow) {
    const std::vector<RectButton*> all = targets();
    if (all.empty()) return;
    context_ = context();
    inPopup_ = context_ && context_ == popupWithButtons();
    if (!contains(all, current_)) {
        // The first row of a menu, the first button of a popup, or the first menu button.
        RectButton* first = all.front();
        if (menus().IsMenuOn() && !popupWithButtons())
            for (RectButton* button : all)
                if (button != menus().getCloseButton() && !isMenuBarButton(button)) {
                    first = button;
                    break;
                }
        highlight(first);
        return;
    }
    const eng::Vec2 way = directionOf(arrow);
    const eng::Vec2 from = middleOf(*current_);
    RectButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (RectButton* button : all) {
        if (button == current_) continue;
        const eng::Vec2 to = middleOf(*button) - from;
        const float ahead = to.x * way.x + to.y * way.y;
        if (ahead <= 1.f) continue;
        const float sideways = std::abs(to.x * way.y - to.y * way.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    if (best) highlight(best);
}

bool MenuFocus::choose() {
    if (!contains(targets(), current_)) return false;
    const eng::TouchPoint tap{kTouchId, middleOf(*current_)};
    // The whole road of a touch, as a finger on the button would go.
    eng::EventDispatcher& events = eng::EventDispatcher::instance();
    events.dispatchTouches(eng::TouchPhase::Began, {&tap, 1});
    events.dispatchTouches(eng::TouchPhase::Ended, {&tap, 1});
    return true;
}

bool MenuFocus::isMenuBarButton(const RectButton* button) const {
    for (int i = 0; i < Hud::kMenuButtonCount; ++i)
        if (hud_.getMenuButton(i) == button) return true;
    return false;
}

bool MenuFocus::hide() {
    // One left on a menu that has closed since is no highlight to take away.
    const bool shown = contains(targets(), current_);
    current_ = nullptr;
    beforePopup_ = nullptr;
    inPopup_ = false;
    setVisible(false);
    return shown;
}

void MenuFocus::highlight(RectButton* button) {
    current_ = button;
    setVisible(button != nullptr);
    if (!button) return;
    // A row is scrolled into view first, where a finger could reach it.
    if (eng::ScrollView* list = menus().getCurrentScrollView();
        list && button->getParent() == list->getInnerContainer())
        list->scrollToShow(*button);
    placeFrame();
}

void MenuFocus::update(float) {
    if (!current_) {
        context_ = context();
        inPopup_ = context_ && context_ == popupWithButtons();
        return;
    }
    const void* now = context();
    if (now != context_) {
        const bool popupNow = now && now == popupWithButtons();
        const bool popupBefore = inPopup_;
        context_ = now;
        inPopup_ = popupNow;
        if (now == nullptr) {
            // Everything closed: the field has the keys again.
            hide();
            return;
        }
        if (popupNow && !popupBefore) beforePopup_ = current_;
        if (!popupNow && popupBefore && contains(targets(), beforePopup_)) {
            highlight(beforePopup_);
        } else {
            current_ = nullptr;
            move(eng::KeyCode::Unknown);
        }
        return;
    }
    if (!contains(targets(), current_)) {
        current_ = nullptr;
        move(eng::KeyCode::Unknown);
        if (!current_) hide();
        return;
    }
    placeFrame();
}

void MenuFocus::placeFrame() {
    if (!current_ || !getParent() || edges_.size() != 4) return;
    const eng::Rect box = worldBox(*current_);
    const eng::Vec2 low = getParent()->convertToNodeSpace(box.origin) -
                          eng::Vec2(kFrameMargin + kFrameWidth, kFrameMargin + kFrameWidth);
    const float w = box.size.width + 2.f * (kFrameMargin + kFrameWidth);
    const float h = box.size.height + 2.f * (kFrameMargin + kFrameWidth);
    setPosition(low);
    const eng::Size pixel = edges_[0]->getContentSize();
    if (pixel.width <= 0.f || pixel.height <= 0.f) return;
    const auto place = [&](eng::Node* edge, float x, float y, float width, float height) {
        edge->setPosition(x, y);
        edge->setScale(width / pixel.width, height / pixel.height);
    };
    place(edges_[0], 0.f, 0.f, w, kFrameWidth);
    place(edges_[1], 0.f, h - kFrameWidth, w, kFrameWidth);
    place(edges_[2], 0.f, 0.f, kFrameWidth, h);
    place(edges_[3], w - kFrameWidth, 0.f, kFrameWidth, h);
}
