// SPDX-License-Identifier: MIT
#pragma once
// The side panel of a landscape window while no menu is open in it: a dark backdrop over
// whatever of the field's scenery reaches past the field, and a line saying what the panel is
// for. The menus open over it.

#include "engine/scene/Node.h"

namespace eng {
class Label;
}  // namespace eng

class SidePanel : public eng::Node {
  public:
    /// Between the HUD and the menus.
    static constexpr int kZOrder = 190;

    /// Adds the panel to `layer` when the screen has a side panel; nullptr when it has none.
    static SidePanel* addTo(eng::Node& layer);
    ~SidePanel() override;

    eng::Label* getHint() const { return hint_; }
    /// The line shows only while no menu is open.
    void update(float dt) override;

  private:
    void build(eng::Size size);

    eng::Label* hint_ = nullptr;
    int languageListener_ = 0;
};
