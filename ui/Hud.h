// SPDX-License-Identifier: MIT
#pragma once
// The game scene's heads-up display: the coin and cube counters, the day label, the dark band
// behind them, the six menu buttons, the hit display, the tap rate, the buff icons, the notices
// and the cube-gain effect. Its nodes are children of the scene layer, tagged as below, so that
// a menu can hide them and the scene's own z-order holds.

#include <array>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/base/Types.h"
#include "state/BuffTypes.h"
#include "ui/HitDisplay.h"

class RectButton;
namespace eng {
class Label;
class Node;
}  // namespace eng

class Hud {
  public:
    static constexpr int kMenuButtonCount = 6;
    static constexpr int kDayLabelTag = 7;
    static constexpr int kCoinIconTag = 8;
    static constexpr int kCoinLabelTag = 9;
    static constexpr int kCubeIconTag = 11;
    static constexpr int kCubeLabelTag = 12;
    static constexpr int kTapRateTag = 42;
    static constexpr int kNoticeTag = 43;

    Hud() = default;
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;
    ~Hud();

    /// Adds the permanent nodes to `layer` in their fixed order, for a visible area of
    /// `width` x `height` design units.
    void build(eng::Node* layer, float width, float height);
    /// Adds the hit display; `heightTuning` lowers it with the field.
    void buildHitDisplay(float heightTuning);

    void setCoins(const BigInteger& coins);
    void setCubes(const BigInteger& cubes);
    void setDayText(const std::string& text);
    /// `hp` of `maxHp` (both 0 without a food); `kind` colours the chips of a hit.
    void refreshHit(const BigInteger& hp, const BigInteger& maxHp, _damagetype kind);
    void showHitDisplay(bool shown);
    void refreshTapRate(int tapsPerSecond);

    /// The menu captions (and a notice on screen) in the current language.
    void onLanguageChange();
    void showNotice(const std::string& text);
    /// Shows or hides every permanent node (a menu covers them).
    void setMenuButtonsVisible(bool visible);
    /// Menu button 0..5, or nullptr.
    RectButton* getMenuButton(int menu) const;
    /// Where flying coins aim: the middle of the coin icon; (0, height) before it exists.
    eng::Vec2 getCoinTarget() const;

    /// Rebuilds the buff icons for the hero's list; `heightTuning` lowers them with the field.
    void rebuildBuffIcons(const std::vector<buffdata>& buffs, float heightTuning);
    /// The list slot of the buff icon under `location`, or -1.
    int buffSlotAt(eng::Vec2 location) const;
    void showCubeGain(const BigInteger& amount);

    const std::vector<eng::Node*>& getNodes() const { return nodes_; }
    const std::vector<RectButton*>& getBuffIcons() const { return buffIcons_; }
    const HitDisplay& getHitDisplay() const { return hitDisplay_; }
    eng::Label* getDayLabel() const { return dayLabel_; }

  private:
    void add(eng::Node* node, int z, int tag);
    void placeCubeIcon();

    eng::Node* layer_ = nullptr;
    float width_ = 0.f;
    float height_ = 0.f;
    std::vector<eng::Node*> nodes_;
    std::array<RectButton*, kMenuButtonCount> menuButtons_{};
    std::vector<RectButton*> buffIcons_;
    eng::Label* coinLabel_ = nullptr;
    eng::Label* cubeLabel_ = nullptr;
    eng::Label* dayLabel_ = nullptr;
    eng::Label* tapRateLabel_ = nullptr;
    eng::Node* coinIcon_ = nullptr;
    eng::Node* cubeIcon_ = nullptr;
    HitDisplay hitDisplay_;
    int languageListener_ = 0;
};
