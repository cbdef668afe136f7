// SPDX-License-Identifier: MIT
#pragma once
// Short flavour texts over the play area at chosen moments (fast taps, the first days' menu
// hints, a boss, a new day, the dog, the first snow, an idle player), read from the Drip table,
// each occasion at most once in its gap; and the red arrows that point at a menu button. They
// show only while the game speaks Korean.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "engine/base/Types.h"
#include "world/Drip.h"

namespace eng {
class Action;
class Label;
}  // namespace eng

/// One row of the Drip table.
struct dripdata {
    /// The first and the last day the row may show on; below 1 means no limit.
    int day_min = 0;
    int day_max = 0;
    std::string text;
};

class DripManager : public CurrentManager<DripManager> {
  public:
    static constexpr int kZOrder = 45;
    static constexpr int kOccasionCount = 13;
    /// Before an occasion first shows: long enough ago (seconds) for any gap.
    static constexpr float kNeverShown = 9999.f;
    static constexpr const char* kTableFile = "Yarvel Data - Drip.vux";

    /// Joins the scene at its z-order, reads the table and lets every occasion show at once.
    void Init(SceneStage* scene) override;
    /// Reads the Drip table; a missing file leaves no rows.
    void readCsvFile();
    /// Counts the time since each occasion last showed.
    void Update(float dt) override;

    /// Shows the texts of the occasion that fit the day (and its menu arrow), when the occasion's
    /// gap is over and the game speaks Korean.
    void display(Drip occasion);
    /// The gap check; a true answer starts the gap again.
    bool okToDisplayType(Drip occasion);
    /// The row's day limits, then the occasion's chance.
    bool okToDisplayData(Drip occasion, const dripdata& row) const;
    /// Seconds that must pass between two showings; 0 for the occasions without a gap.
    static float MinimumGap(Drip occasion);

    /// A new label for one text, placed, coloured and already animating; the caller adds it to
    /// the scene.
    eng::Label* getLabel(Drip occasion, const std::string& text) const;
    float getFontSizeForDisplayText(Drip occasion) const;
    eng::Vec2 getTextPosition(Drip occasion) const;
    eng::Color3B getTextColor(Drip occasion) const;
    eng::Action* getTextAction(Drip occasion) const;
    /// Seconds before the text shows, and how long it stays.
    float getDelayTime(Drip occasion) const;
    float getDisplayTime(Drip occasion) const;
    /// A red arrow bobbing under menu button `menu` (0 upgrades, 1 rental shop, 2 gold boxes).
    void showArrow(int menu);

    /// The rows of an occasion (any number read from the table), in file order.
    const std::vector<dripdata>& GetRows(int occasion) const;
    float GetSecondsSinceShown(Drip occasion) const;

  private:
    std::map<int, std::vector<dripdata>> rows_;
    std::array<float, kOccasionCount> sinceShown_{};
};
