// SPDX-License-Identifier: MIT
#pragma once
// Our own screen for the game service's leaderboard and achievements: a dark panel listing the
// lines, closed by a tap anywhere or by the back key (the menus treat it as a popup).

#include "engine/scene/ColorLayer.h"
#include "platform/GameService.h"

class ServiceBoardOverlay : public eng::ColorLayer {
  public:
    static constexpr int kZOrder = 10000;

    static ServiceBoardOverlay* create(const GameServiceBoard& board);
    /// Shows `board` over the running scene.
    static void present(const GameServiceBoard& board);

    ServiceBoardOverlay();
    void onEnter() override;

  private:
    void build(const GameServiceBoard& board);
};
