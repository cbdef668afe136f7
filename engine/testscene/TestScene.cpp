// SPDX-License-Identifier: MIT
#include "engine/testscene/TestScene.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/render/Screen.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/testscene/TestFonts.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

/// An 8 x 8 arrow pointing right over a strip along the bottom, so flips and turns show.
Ref<Texture> arrowTexture(std::uint32_t body, std::uint32_t strip) {
    static const char* const rows[8] = {"....#...", "....##..", "#######.", "########",
                                        "#######.", "....##..", "....#...", "========"};
    std::vector<std::uint32_t> pixels;
    for (const char* row : rows)
        for (int x = 0; x < 8; ++x)
            pixels.push_back(row[x] == '#' ? body : row[x] == '=' ? strip : 0x00000000u);
    Ref<Texture> texture = Texture::fromPixels(8, 8, pixels);
    // Each picture pixel is blown up to 15 units, or 10 for the walker; nearest filtering keeps
    // the edges hard.
    texture->setNearestFilter(true);
    return texture;
}

Sprite* arrowSprite(Texture* texture, Vec2 at) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setScale(15.f);
    s->setPosition(at);
    return s;
}

Label* label(std::string text, const char* font, float size, Vec2 at) {
    LabelDef def;
    def.text = std::move(text);
    def.font = font;
    def.size = size;
    Label* l = Label::create(def);
    l->setPosition(at);
    return l;
}

}  // namespace

// The visible size is read at this moment, so the design resolution has to be set before the call.
TestScene* TestScene::create() {
    return autoreleased<TestScene>(Screen::instance().visibleSize());
}

TestScene::TestScene(Size visible) : Scene(visible) {
    addChild(ColorLayer::create(Color4B(28, 36, 64, 255)), -10);
    const float top = visible.height;
    addSprites(top);
    addLabels(top);
    addScrollList();
}

void TestScene::addSprites(float top) {
    Ref<Texture> warm = arrowTexture(0xFFFFC850u, 0xFF40C0FFu);
    Ref<Texture> cool = arrowTexture(0xFF60FF90u, 0xFFFF4080u);
    // The five places are 180 units apart and an arrow is 8 x 15 = 120 units wide, which leaves
    // gaps of 60.
    const float y = top - 260.f;

    addChild(arrowSprite(warm.get(), Vec2(130.f, y)));

    Sprite* tinted = arrowSprite(warm.get(), Vec2(310.f, y));
    tinted->setColor(Color3B{255, 60, 60});
    addChild(tinted);

    Sprite* flipped = arrowSprite(warm.get(), Vec2(490.f, y));
    flipped->setFlippedX(true);
    addChild(flipped);

    Sprite* turning = arrowSprite(warm.get(), Vec2(670.f, y));
    turning->setRotation(30.f);
    // A full turn in 4 seconds ends at the angle it began with, so the repeat shows no jump.
    turning->runAction(RepeatForever::create(RotateBy::create(4.f, 360.f)));
    addChild(turning);

    // The additive flash over a plain copy: where they overlap the colours add up to brighter.
    addChild(arrowSprite(warm.get(), Vec2(850.f, y)));
    // Shifted by 20 units each way, the two 120-unit squares share an area of 100 x 100.
    Sprite* flash = arrowSprite(cool.get(), Vec2(870.f, y - 20.f));
    flash->setBlendMode(BlendMode::Additive);
    // The pulse lasts one second and ends at opacity 255, from where the next round fades down
    // again.
    flash->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(0.5f, 60), FadeTo::create(0.5f, 255)})));
    addChild(flash);

    // A frame animation between the two pictures, moving left and right.
    Sprite* walker = arrowSprite(warm.get(), Vec2(200.f, y - 190.f));
    walker->setScale(10.f);
    // Two frames of 0.25 seconds make a cycle of half a second.
    Animation* frames = Animation::create({Ref<SpriteFrame>(SpriteFrame::create(warm.get())),
                                           Ref<SpriteFrame>(SpriteFrame::create(cool.get()))},
                                          0.25f);
    walker->runAction(RepeatForever::create(Animate::create(frames)));
    // The x position runs from 200 to 800 and back in 3 seconds. This action changes only the
    // position and the one above only the picture, so both can run on the sprite together.
    MoveBy* right = MoveBy::create(1.5f, Vec2(600.f, 0.f));
    walker->runAction(RepeatForever::create(Sequence::create({right, right->reverse()})));
    addChild(walker);
}

void TestScene::addLabels(float top) {
    addChild(label("Engine test scene", testfonts::kPixel, 56.f, Vec2(500.f, top - 80.f)));
    addChild(label("Coins 1,234,567 ABC", testfonts::kPixel, 44.f, Vec2(500.f, top - 560.f)));
    addChild(
        label("안녕하세요, 대디! 음식이 와요", testfonts::kKorean, 44.f, Vec2(500.f, top - 640.f)));
    addChild(label("こんにちは、パパ！ごはんだよ", testfonts::kJapanese, 44.f,
                   Vec2(500.f, top - 720.f)));

    LabelDef wrapped;
    wrapped.text = "A long line that wraps inside seven hundred units, with a shadow under it.";
    wrapped.font = testfonts::kPixel;
    wrapped.size = 36.f;
    wrapped.color = Color3B{255, 255, 85};
    wrapped.maxLineWidth = 700.f;
    wrapped.shadow = true;
    wrapped.shadowColor = Color4B(0, 0, 0, 255);
    // Positive y points up, so the shadow falls to the right and below.
    wrapped.shadowOffset = Vec2(3.f, -3.f);
    Label* note = Label::create(wrapped);
    note->setPosition(Vec2(500.f, top - 860.f));
    addChild(note);

    counter_ = label("000000000000", testfonts::kPixel, 48.f, Vec2(500.f, top - 990.f));
    counter_->setColor(Color3B{224, 71, 224});
    addChild(counter_);
    // The callback uses `counter_`, so the label is made first. An interval of 0 means every
    // frame.
    schedule(
        [this](float) {
            ++frames_;
            // The large step changes several digits at once: frame 1 shows 000000007919, frame 2
            // 000000015838. The min keeps 12 minus the length from wrapping round, as it is
            // unsigned, once the number outgrows 12 digits.
            std::string digits = std::to_string(frames_ * 7919L);
            counter_->setString(std::string(12 - std::min<std::size_t>(12, digits.size()), '0') +
                                digits);
        },
        0.f, "counter");
}

void TestScene::addScrollList() {
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(800.f, 480.f));
    list->setPosition(Vec2(100.f, 60.f));
    list->setBackgroundType(Layout::Background::Gradient);
    list->setBackgroundColor(Color3B{90, 60, 140}, Color3B{20, 20, 40});
    list->setBackgroundOpacity(230);
    list->setBounceEnabled(true);
    list->setScrollBarWidth(12.f);
    list->setScrollBarColor(Color3B{255, 255, 255});
    list->setScrollBarOpacity(200);
    list->setScrollBarAutoHideEnabled(false);
    const int rows = 8;
    const float rowHeight = 140.f;
    // 8 rows of 140 make 1120 units inside a window of 480, so there is something to scroll.
    list->setInnerContainerSize(Size(800.f, rows * rowHeight));
    for (int i = 0; i < rows; ++i) {
        Layout* row = Layout::create();
        row->setContentSize(Size(760.f, rowHeight - 20.f));
        // y grows upwards, so the index is turned round to put Row 1 on top: i = 0 gives 7 x 140 +
        // 10 = 990, i = 7 gives 10. Each row is 20 units shorter than its slot, leaving 10 above
        // and below.
        row->setPosition(Vec2(20.f, (rows - 1 - i) * rowHeight + 10.f));
        row->setBackgroundType(Layout::Background::Solid);
        row->setBackgroundColor(i % 2 ? Color3B{60, 110, 90} : Color3B{110, 70, 60});
        // The middle of a 760 x 120 row is (380, 60).
        Label* caption = label("Row " + std::to_string(i + 1), testfonts::kPixel, 40.f,
                               Vec2(380.f, (rowHeight - 20.f) * 0.5f));
        row->addChild(caption);
        list->getInnerContainer()->addChild(row);
    }
    // Comes after the inner size and rows are set, so the list opens at Row 1.
    list->jumpToTop();
    addChild(list);
}

}  // namespace eng
