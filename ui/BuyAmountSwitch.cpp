// SPDX-License-Identifier: MIT
#include "ui/BuyAmountSwitch.h"

#include "core/TextManager.h"
#include "ui/RectButton.h"

namespace {
constexpr eng::Color3B kOff{38, 43, 68};
// Dark enough that its white caption reads at 4.5 : 1.
constexpr eng::Color3B kOn{170, 70, 0};
constexpr float kButtonWidth = 370.f;
constexpr float kButtonHeight = 260.f;

std::string captionOf(BuyAmount amount) {
    if (amount == BuyAmount::max)
        return TextManager::getInstance()->GetString("menu", "buy", "Max");
    return buyAmountLabel(amount);
}
}  // namespace

BuyAmountSwitch* BuyAmountSwitch::create(eng::Vec2 centre, float step) {
    auto* made = new BuyAmountSwitch();
    made->autorelease();
    return made->build(centre, step) ? made : nullptr;
}

bool BuyAmountSwitch::build(eng::Vec2 centre, float step) {
    const float first = centre.x - step * (kBuyAmountCount - 1) * 0.5f;
    for (int i = 0; i < kBuyAmountCount; ++i) {
        RectButton* button = RectButton::create(buttontype::btn_plain, kOff.r, kOff.g, kOff.b);
        if (!button) return false;
        button->SetSize(kButtonWidth, kButtonHeight);
        button->setPosition(first + step * static_cast<float>(i), centre.y);
        button->SetBgOpacity(200);
        addChild(button);
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    RefreshTexts();
    Choose(BuyAmount::one);
    return true;
}

void BuyAmountSwitch::RefreshTexts() {
    for (int i = 0; i < kBuyAmountCount; ++i)
        buttons_[static_cast<std::size_t>(i)]->SetTitle(captionOf(static_cast<BuyAmount>(i)),
                                                        eng::Color3B::white());
}

void BuyAmountSwitch::Choose(BuyAmount amount) {
    chosen_ = amount;
    for (int i = 0; i < kBuyAmountCount; ++i) {
        const eng::Color3B c = i == static_cast<int>(amount) ? kOn : kOff;
        buttons_[static_cast<std::size_t>(i)]->SetBgColor(c.r, c.g, c.b);
    }
}

bool BuyAmountSwitch::CheckTapBegin(const eng::Touch& touch, eng::Vec2 offset) {
    for (RectButton* button : buttons_)
        if (button->CheckTapBegin(touch, offset)) return true;
    return false;
}

bool BuyAmountSwitch::CheckTapMove(const eng::Touch& touch, eng::Vec2 offset) {
    for (RectButton* button : buttons_)
        if (button->CheckTapMove(touch, offset)) return true;
    return false;
}

bool BuyAmountSwitch::CheckTapEnd(const eng::Touch& touch, eng::Vec2 offset) {
    for (int i = 0; i < kBuyAmountCount; ++i) {
        if (!buttons_[static_cast<std::size_t>(i)]->CheckTapEnd(touch, offset)) continue;
        Choose(static_cast<BuyAmount>(i));
        return true;
    }
    return false;
}
