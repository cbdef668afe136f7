// SPDX-License-Identifier: MIT
// The flavour texts' table, their gaps and row checks, and the menu arrows.
#include "world/DripManager.h"

#include <cstdlib>
#include <string_view>

#include "core/PixelSprite.h"
#include "core/Random.h"
#include "core/SceneStage.h"
#include "core/ScrambledTable.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "world/DayManager.h"
#include "world/SceneryParts.h"

namespace {

// The column names must match the keys that readCsvFile looks up in each row.
constexpr std::string_view kColumns[] = {"type", "day_min", "day_max", "text"};

constexpr float kArrowScale = 28.f;
constexpr float kArrowTurn = 270.f;          // degrees
constexpr float kArrowBelowButton = -170.f;  // design units
constexpr eng::Color3B kArrowColour{230, 0, 0};
constexpr int kArrowBobs = 8;
constexpr float kArrowBob = 30.f;  // design units
constexpr float kArrowBobSeconds = 0.625f;

// Whole numbers read by their leading digits; anything else is 0, which means "no limit".
int leadingNumber(const TableRow& row, std::string_view column) {
    const auto it = row.find(column);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

int index(Drip occasion) {
    return static_cast<int>(occasion);
}

}  // namespace

void DripManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    // Texts of an earlier scene do not follow the manager into this one.
    removeAllChildren();
    if (scene_ && getParent() != scene_) {
        removeFromParent();
        scene_->addChild(this, kZOrder);
    }
    readCsvFile();
    sinceShown_.fill(kNeverShown);
}

void DripManager::readCsvFile() {
    // Init reads the table each time it runs; without this the rows would pile up and each text
    // would show twice.
    rows_.clear();
    std::size_t count = 0;
    for (const TableRow& row : readScrambledCSV(kTableFile, kColumns)) {
        // Rows are grouped by the number of their occasion. A type without leading digits reads as
        // 0 and so lands with drip_tap_fast.
        rows_[leadingNumber(row, "type")].push_back({leadingNumber(row, "day_min"),
                                                     leadingNumber(row, "day_max"),
                                                     row.find("text")->second});
        ++count;
    }
    eng::logDebug("drip", "flavour texts: ", count);
}

void DripManager::Update(float dt) {
    for (float& seconds : sinceShown_) seconds += dt;
}

// The default covers the rental and gold box hints, the boss, the reward, the dog and the snow.
float DripManager::MinimumGap(Drip occasion) {
    switch (occasion) {
        case Drip::drip_menu_upgrade:
        case Drip::drip_new_day:
        case Drip::drip_stage3:
        case Drip::drip_extra:
            return 0.f;
        case Drip::drip_tap_fast:
            return 4.f;
        case Drip::drip_dash_fast:
            return 3.f;
        case Drip::drip_idle:
            return 30.f;
        default:
            return 12.f;
    }
}

// Call this only when about to show something: a pass restarts the timer even if no row fits
// afterwards, while a refusal leaves it running. The comparison is strict, so a gap of 12 is still
// closed at exactly 12 seconds.
bool DripManager::okToDisplayType(Drip occasion) {
    const int i = index(occasion);
    if (i < 0 || i >= kOccasionCount) return false;
    const float gap = MinimumGap(occasion);
    if (gap > 0.f && !(sinceShown_[i] > gap)) return false;
    sinceShown_[i] = 0.f;
    return true;
}

// Both day limits are inclusive: a row with 3 and 5 shows on days 3, 4 and 5, and one with 3 and 0
// from day 3 on. The chance is drawn for each row, so several rows of one occasion may show
// together, or none.
bool DripManager::okToDisplayData(Drip occasion, const dripdata& row) const {
    const int day = DayManager::getInstance()->GetDayNumber();
    if (row.day_min >= 1 && day < row.day_min) return false;
    if (row.day_max >= 1 && day > row.day_max) return false;
    switch (occasion) {
        case Drip::drip_tap_fast:
            // A true draw drops the row, so a higher number makes the text rarer.
            return !vuxutil::Random::getBool(90);
        case Drip::drip_dash_fast:
            return !vuxutil::Random::getBool(75);
        case Drip::drip_reward:
            return !vuxutil::Random::getBool(40);
        default:
            return true;
    }
}

void DripManager::display(Drip occasion) {
    // The language is checked before the gap, so a call in another language does not use up the
    // occasion's turn.
    if (TextManager::getInstance()->GetCurrentLanguage() != lang_korean) return;
    if (!okToDisplayType(occasion)) return;
    for (const dripdata& row : GetRows(index(occasion)))
        if (okToDisplayData(occasion, row)) addChild(getLabel(occasion, row.text));
    // The arrow depends only on the language and the gap, so it appears even when no row fits the
    // day.
    switch (occasion) {
        case Drip::drip_menu_upgrade:
            showArrow(0);
            break;
        case Drip::drip_menu_rental:
            showArrow(1);
            break;
        case Drip::drip_menu_goldbox:
            showArrow(2);
            break;
        default:
            break;
    }
}

void DripManager::showArrow(int menu) {
    if (!scene_) return;
    using namespace eng;
    Sprite* arrow = createPixelSprite("arrow.png");
    arrow->setRotation(kArrowTurn);
    arrow->setPosition(scene_->GetMenuButtonPosition(menu) + Vec2(0.f, kArrowBelowButton));
    arrow->setScale(kArrowScale);
    arrow->setColor(kArrowColour);
    addChild(arrow);
    const auto leg = [](float dy) {
        return EaseInOut::create(MoveBy::create(kArrowBobSeconds, Vec2(0.f, dy)), 2.0f);
    };
    // Each bob goes up 30 and back down 30, so the arrow ends where it began. Eight bobs of 1.25 s
    // take 10 s, the same as kHintSeconds, before the arrow fades and removes itself.
    arrow->runAction(Sequence::create(
        {Repeat::create(Sequence::create({leg(kArrowBob), leg(-kArrowBob)}), kArrowBobs),
         FadeOut::create(1.0f), RemoveSelf::create()}));
}

// An unknown occasion gives a shared empty list, so callers can loop without a check. The
// reference into the table is good only until readCsvFile clears it.
const std::vector<dripdata>& DripManager::GetRows(int occasion) const {
    static const std::vector<dripdata> none;
    const auto it = rows_.find(occasion);
    return it == rows_.end() ? none : it->second;
}

float DripManager::GetSecondsSinceShown(Drip occasion) const {
    const int i = index(occasion);
    return i >= 0 && i < kOccasionCount ? sinceShown_[i] : 0.f;
}
