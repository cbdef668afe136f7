// SPDX-License-Identifier: MIT
// Pictures of the menu bar, the popups, the pay rows and the option buttons.
#include "tools/artgen/Registry.h"
#include "tools/artgen/families/scenery/Csv.h"
#include "tools/artgen/families/scenery/Motifs.h"
#include "tools/artgen/families/scenery/Ramps.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenery {
namespace {

using Draw = std::function<void(Painter&, Frame)>;

// One picture's recipe. menuIcon() takes the canvas size and the drawing from here, while the
// scale only travels on through menuIconScale() to art.emit(), so changing it leaves the pixels
// alone.
struct IconLook {
    int size;     // pixels, square
    float scale;  // the scale the game shows it at most often
    // Receives a frame already inset from the canvas edge, so a drawing should place everything
    // through the frame's px, py and len rather than in raw pixels.
    Draw draw;
};

void video(Painter& p, Frame f) {
    p.fill(roundRect(f.px(0.5f), f.py(2.5f), f.px(15.5f), f.py(13.5f), f.len(2.5f)), ramps::red(),
           Light::edge);
    // The play mark in plain white, no seam: at this size a seam would eat it.
    p.fill(polygon({{f.px(5), f.py(3.8f)}, {f.px(12.5f), f.py(8)}, {f.px(5), f.py(12.2f)}}),
           ramps::solid(white), Light::flat, false);
}

// A dir below zero gives the green upload or save arrow, otherwise the blue download or load one;
// the arrow's starting height shifts with it. The cloud gets its own frame, raised by 1.5 units,
// so the arrow shows below it.
void cloudArrow(Painter& p, Frame f, int dir) {
    drawCloudMotif(p, {f.x, f.py(-1.5f), f.size}, ramps::make("steel", "sky", "white", "white"));
    drawArrowMotif(p, f, 8, dir < 0 ? 10 : 8.5f, dir, dir < 0 ? ramps::green() : ramps::blue());
}

void check(Painter& p, Frame f) {
    p.fill(polygon({{f.px(1), f.py(8.5f)},
                    {f.px(4), f.py(5.5f)},
                    {f.px(6.5f), f.py(8.5f)},
                    {f.px(13), f.py(1.5f)},
                    {f.px(15.5f), f.py(4.5f)},
                    {f.px(6.5f), f.py(14.5f)}}),
           ramps::green(), Light::edge);
}

void shopStand(Painter& p, Frame f) {
    // A market stall: counter, posts and a red and white awning.
    p.fill(rect(f.px(2), f.py(6), f.px(3.5f), f.py(14)), ramps::wood(), Light::cylinderY);
    p.fill(rect(f.px(12.5f), f.py(6), f.px(14), f.py(14)), ramps::wood(), Light::cylinderY);
    // Painting order is depth order here: the counter goes over the feet of both posts, and the
    // awning later covers their tops.
    p.fill(rect(f.px(1), f.py(10), f.px(15), f.py(15)), ramps::wood(), Light::edge);
    p.fill(rect(f.px(3.5f), f.py(11.5f), f.px(12.5f), f.py(12.5f)),
           ramps::solid(ramps::wood().shade[1]), Light::flat, false);
    // Kept as a mask because it is used twice, once for the white cloth and once to clip the red
    // stripes to the same slanted outline.
    const Mask awning = polygon({{f.px(0.5f), f.py(6.5f)},
                                 {f.px(2.5f), f.py(1.5f)},
                                 {f.px(13.5f), f.py(1.5f)},
                                 {f.px(15.5f), f.py(6.5f)}});
    p.fill(awning, ramps::white(), Light::edge);
    // Stripes are 3 units wide, counted from the frame's left edge, and the even ones turn red. A
    // point 7 units in gives 7 / 3, cut to 2, so it is red; one at 10 units gives 3 and stays
    // white.
    p.fill(
        intersect(awning,
                  [=](float x, float) { return static_cast<int>((x - f.x) / f.len(3)) % 2 == 0; }),
        ramps::red(), Light::flat, false);
    p.fill(ellipse(f.px(8), f.py(9), f.len(2), f.len(1.5f)), ramps::gold(), Light::sphere);
}

void musicNote(Painter& p, Frame f) {
    p.fill(ellipse(f.px(4.5f), f.py(12.5f), f.len(2.8f), f.len(2.2f)), ramps::yellow(),
           Light::sphere);
    p.fill(ellipse(f.px(12), f.py(10.5f), f.len(2.8f), f.len(2.2f)), ramps::yellow(),
           Light::sphere);
    // The stems end at the height of their note heads' centres and run along the heads' right
    // edges, so moving a head means moving its stem and the beam's corner too.
    p.fill(rect(f.px(6), f.py(3), f.px(7.4f), f.py(12.5f)), ramps::yellow(), Light::flat);
    p.fill(rect(f.px(13.4f), f.py(1), f.px(14.8f), f.py(10.5f)), ramps::yellow(), Light::flat);
    p.fill(polygon({{f.px(6), f.py(3)},
                    {f.px(14.8f), f.py(1)},
                    {f.px(14.8f), f.py(4)},
                    {f.px(6), f.py(6)}}),
           ramps::yellow(), Light::edge);
}

void speakerCone(Painter& p, Frame f) {
    p.fill(polygon({{f.px(1), f.py(5.5f)},
                    {f.px(4.5f), f.py(5.5f)},
                    {f.px(9), f.py(1.5f)},
                    {f.px(9), f.py(14.5f)},
                    {f.px(4.5f), f.py(10.5f)},
                    {f.px(1), f.py(10.5f)}}),
           ramps::steel(), Light::edge);
}

void speaker(Painter& p, Frame f) {
    speakerCone(p, f);
    for (int k = 0; k < 2; ++k) {
        const float r0 = f.len(3.2f + k * 3), r1 = r0 + f.len(1.4f);
        p.fill(
            [=](float x, float y) {
                const float dx = x - f.px(9), dy = y - f.py(8), d = std::sqrt(dx * dx + dy * dy);
                return dx > 0 && d > r0 && d < r1 && std::abs(dy) < dx * 1.3f;
            },
            ramps::yellow(), Light::flat);
    }
}

void globe(Painter& p, Frame f) {
    // Also serves as the clip for the land, which would otherwise spill into the sky: the lower
    // right continent reaches x = 14.8 at y = 11, about 7.4 units from the centre against a radius
    // of 7.2.
    const Mask ball = ellipse(f.px(8), f.py(8), f.len(7.2f), f.len(7.2f));
    p.fill(ball, ramps::make("ink", "navy", "navy", "blue"), Light::sphere);
    // Two green continents.
    p.fill(intersect(ball, unite(ellipse(f.px(5), f.py(5.5f), f.len(3.2f), f.len(2.6f)),
                                 ellipse(f.px(6), f.py(9), f.len(1.6f), f.len(2.6f)))),
           ramps::green(), Light::sphere, false);
    p.fill(intersect(ball, ellipse(f.px(12), f.py(11), f.len(2.8f), f.len(2.2f))), ramps::green(),
           Light::sphere, false);
}

void trophy(Painter& p, Frame f) {
    // Both handles are full rings painted before the cup, which then hides their inner parts and
    // leaves only the outer loops showing.
    p.fill(subtract(ellipse(f.px(3), f.py(5), f.len(2.6f), f.len(2.6f)),
                    ellipse(f.px(3), f.py(5), f.len(1.2f), f.len(1.2f))),
           ramps::gold(), Light::flat);
    p.fill(subtract(ellipse(f.px(13), f.py(5), f.len(2.6f), f.len(2.6f)),
                    ellipse(f.px(13), f.py(5), f.len(1.2f), f.len(1.2f))),
           ramps::gold(), Light::flat);
    p.fill(unite(rect(f.px(3.5f), f.py(1), f.px(12.5f), f.py(4)),
                 ellipse(f.px(8), f.py(4), f.len(4.5f), f.len(5))),
           ramps::gold(), Light::cylinderY);
    // The stem starts at 8.5, just above the bowl's lowest point at 9, so no gap opens between
    // them.
    p.fill(rect(f.px(7), f.py(8.5f), f.px(9), f.py(12)), ramps::gold(), Light::cylinderY);
    p.fill(rect(f.px(4), f.py(12), f.px(12), f.py(15)), ramps::wood(), Light::edge);
    drawSparkle(p, static_cast<int>(f.px(5.5f)), static_cast<int>(f.py(3)));
}

void podium(Painter& p, Frame f) {
    // The steps share their side edges at 5.5 and 10.5, and their tops at 5, 8.5 and 11 rank them:
    // middle, left, right.
    p.fill(rect(f.px(5.5f), f.py(5), f.px(10.5f), f.py(15)), ramps::gold(), Light::edge);
    p.fill(rect(f.px(0.5f), f.py(8.5f), f.px(5.5f), f.py(15)), ramps::steel(), Light::edge);
    p.fill(rect(f.px(10.5f), f.py(11), f.px(15.5f), f.py(15)), ramps::orange(), Light::edge);
    p.fill(star(f.px(8), f.py(2.2f), f.len(2.4f), f.len(1.1f)), ramps::yellow(), Light::flat);
}

void gamepad(Painter& p, Frame f) {
    // Body and grips are joined into one mask before filling, so the shading runs over a single
    // shape with no seams where the parts overlap.
    p.fill(unite(roundRect(f.px(1), f.py(5), f.px(15), f.py(12), f.len(3)),
                 unite(ellipse(f.px(3.5f), f.py(11.5f), f.len(2.6f), f.len(2.8f)),
                       ellipse(f.px(12.5f), f.py(11.5f), f.len(2.6f), f.len(2.8f)))),
           ramps::purple(), Light::sphere);
    p.fill(unite(rect(f.px(3), f.py(7.7f), f.px(6.6f), f.py(9.3f)),
                 rect(f.px(4), f.py(6.7f), f.px(5.6f), f.py(10.3f))),
           ramps::dark(), Light::flat, false);
    p.fill(ellipse(f.px(11), f.py(9.5f), f.len(1), f.len(1)), ramps::red(), Light::flat, false);
    p.fill(ellipse(f.px(13), f.py(7.5f), f.len(1), f.len(1)), ramps::yellow(), Light::flat, false);
}

void rateStar(Painter& p, Frame f) {
    p.fill(star(f.px(8), f.py(8.6f), f.len(7.8f), f.len(3.4f)), ramps::yellow(), Light::sphere);
    drawSparkle(p, static_cast<int>(f.px(14)), static_cast<int>(f.py(1.5f)));
}
/// A small window in the corner, half hidden: the game while another window is in front.
void behindWindow(Painter& p, Frame f) {
    p.fill(roundRect(f.px(8.5f), f.py(8.5f), f.px(15.5f), f.py(15.5f), f.len(1)), ramps::blue(),
           Light::edge);
    p.fill(roundRect(f.px(9.5f), f.py(9.5f), f.px(14.5f), f.py(10.8f), 0), ramps::white(),
           Light::flat, false);
}

void speakerBehind(Painter& p, Frame f) {
    // A smaller speaker, its waves crossed out.
    speakerCone(p, {f.x, f.y, f.size * 0.75f});
    p.fill(
        [=](float x, float y) {
            const float dx = x - f.px(9.5f), dy = y - f.py(6);
            return std::abs(dx) < f.len(2.2f) && std::abs(dy) < f.len(2.2f) &&
                   (std::abs(dx - dy) < f.len(0.9f) || std::abs(dx + dy) < f.len(0.9f));
        },
        ramps::red(), Light::flat);
    behindWindow(p, f);
}

void pauseBehind(Painter& p, Frame f) {
    for (const float x : {1.5f, 5.5f})
        p.fill(roundRect(f.px(x), f.py(1.5f), f.px(x + 2.5f), f.py(11.5f), f.len(0.8f)),
               ramps::yellow(), Light::edge);
    behindWindow(p, f);
}

const std::map<std::string, IconLook>& icons() {
    static const std::map<std::string, IconLook> table = {
        {"icon_video", {14, 14, video}},
        {"icon_doodoong", {16, 18, drawBomb}},
        {"icon_upload", {18, 40, [](Painter& p, Frame f) { cloudArrow(p, f, -1); }}},
        {"icon_download", {18, 40, [](Painter& p, Frame f) { cloudArrow(p, f, 1); }}},
        {"icon_check", {32, 20, check}},
        {"icon_rate", {18, 40, [](Painter& p, Frame f) { drawHeart(p, f, ramps::red()); }}},
        {"icon_option", {18, 13, drawGear}},
        {"menu_rental", {16, 15, shopStand}},
        {"option_music", {18, 16, musicNote}},
        {"option_sound", {18, 16, speaker}},
        {"option_cloud_save", {18, 16, [](Painter& p, Frame f) { cloudArrow(p, f, -1); }}},
        {"option_cloud_load", {18, 16, [](Painter& p, Frame f) { cloudArrow(p, f, 1); }}},
        {"option_language", {18, 16, globe}},
        {"option_achievement", {18, 16, trophy}},
        {"option_leaderboard", {18, 16, podium}},
        {"option_background_mute", {18, 16, speakerBehind}},
        {"option_background_pause", {18, 16, pauseBehind}},
        {"option_more_games", {24, 25, gamepad}},
        {"option_rate", {24, 25, rateStar}},
    };
    return table;
}

bool hasMenuIcon(const std::string& name) {
    return icons().count(name) > 0;
}

// The map keeps its keys sorted, so pictures are emitted in alphabetical order whatever the order
// of the table's entries.
std::vector<std::string> menuIconNames() {
    std::vector<std::string> names;
    for (const auto& [name, look] : icons()) names.push_back(name);
    return names;
}

// Like menuIcon(), throws std::out_of_range for a name that is not in the table.
float menuIconScale(const std::string& name) {
    return icons().at(name).scale;
}

Canvas menuIcon(const std::string& name) {
    const IconLook& look = icons().at(name);
    Canvas pm(look.size, look.size);
    Painter paint(pm);
    // Motifs are designed in 16 units; keep a pixel of room for the outline.
    look.draw(paint, {1, 1, static_cast<float>(look.size - 2)});
    // Must follow the drawing, as the outline goes round whatever has been painted by then.
    paint.outline();
    return pm;
}

}  // namespace
}  // namespace scenery

// The option buttons show the picture the text table names under "option" / "icon"; the
// table's helper and this family agree on the names, and the build fails if they drift.
std::vector<std::string> optionPictures(const std::string& textCsv) {
    // Returns the names in table order, extension included and duplicates kept; the caller only
    // checks them.
    std::vector<std::string> names;
    std::ifstream in(textCsv);
    if (!in) return names;  // no text table yet: the agreed pictures are drawn all the same
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header = scenery::splitCells(line);
    // Finds columns by their title, so the table may reorder them, but a missing title stops the
    // build.
    const auto column = [&](const std::string& title) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == title) return i;
        throw std::runtime_error(textCsv + ": no column \"" + title + "\"");
    };
    const std::size_t cat1 = column("category1"), cat2 = column("category2"),
                      english = column("english");
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = scenery::splitCells(line);
        // Rows that end before the english cell, or leave it empty, name no picture and are passed
        // over.
        if (cells.size() > english && cells[cat1] == "option" && cells[cat2] == "icon" &&
            !cells[english].empty())
            names.push_back(cells[english]);
    }
    return names;
}

ARTGEN_FAMILY(scenery_icons) {
    // Comes before any drawing, because the ramps look colours up by name alone and need the
    // palette in place.
    scenery::ramps::usePalette(art.pal);
    for (const std::string& file : optionPictures(art.source("../tables/text.csv"))) {
        // "option_rate.png" becomes "option_rate"; without the extension rfind gives npos and
        // substr keeps the whole name.
        const std::string stem = file.substr(0, file.rfind(".png"));
        // The check runs one way, and before anything is emitted: a picture named in the table
        // must exist here, while pictures the table never mentions are still drawn.
        if (!scenery::hasMenuIcon(stem))
            throw std::runtime_error("the text table names the option picture " + file +
                                     ", which nobody draws");
    }
    for (const std::string& name : scenery::menuIconNames())
        art.emit("Icons", name, scenery::menuIcon(name), scenery::menuIconScale(name));
}
