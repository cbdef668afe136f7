// SPDX-License-Identifier: MIT
#pragma once
// What the player is told at start about the saved game, over everything else: that nothing
// played can be saved in the data folder (named, with the reason) and a choice to quit or play
// on without saving; or that a damaged save was set aside and a backup put back. The first holds
// until a button is tapped, the second closes on a tap.

#include <string>

#include "engine/scene/ColorLayer.h"

class RectButton;

class StoreNoticeOverlay : public eng::ColorLayer {
  public:
    static constexpr int kZOrder = 10001;
    static constexpr int kQuitTag = 1;
    static constexpr int kPlayOnTag = 2;

    /// Shows over `scene` what the shared store's start found, if anything; the overlay shown,
    /// or null when all is well.
    static StoreNoticeOverlay* showIfNeeded(eng::Node& scene);

    StoreNoticeOverlay();

  private:
    /// Every touch is the notice's while it is up (removed with it).
    void listen();
    void buildUnwritable(const std::string& folder, const std::string& why);
    void buildRescued(const std::string& text);
    float addText(const std::string& text, float y, float size, eng::Color3B colour);
    void addButton(int tag, float x, float y, const std::string& title);

    RectButton* pressed_ = nullptr;
    bool hasButtons_ = false;
};
