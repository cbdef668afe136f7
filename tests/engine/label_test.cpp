// SPDX-License-Identifier: MIT
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRaster.h"
#include "engine/testscene/TestFonts.h"

namespace {

using namespace eng;

// --- Characters and line breaking (with a font where every character is 10 wide) ----------------

float tenPerCharacter(std::string_view s) {
    // Widths follow characters, not bytes: "안녕" measures 20, although it takes six bytes.
    return 10.f * static_cast<float>(utf8Length(s));
}

TEST(TextLayout, CountsCharactersNotBytes) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("abc"), 3u);
    // Hangul syllables and kana take three bytes each in UTF-8, so counting bytes would give 6
    // here and 15 in the next line.
    EXPECT_EQ(utf8Length("안녕"), 2u);
    EXPECT_EQ(utf8Length("こんにちは"), 5u);
    EXPECT_EQ(utf8Length("1,234 코인 ✓"), 10u);
    EXPECT_EQ(utf8Length("\xff\xfe"), 2u);  // stray bytes count one each
}

TEST(TextLayout, WrapsAtSpacesAndCutsWhatCannotFit) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no limit at all here", 0.f, {"no limit at all here"}},
        {"fits", 100.f, {"fits"}},
        {"one two three", 70.f, {"one two", "three"}},
        {"one   two", 40.f, {"one", "two"}},  // the spaces at a break go
        {"abcdefghij", 40.f, {"abcd", "efgh", "ij"}},
        {"a\nb c", 100.f, {"a", "b c"}},
        {"line\n\nafter", 100.f, {"line", "", "after"}},
        {"안녕하세요 대디", 60.f, {"안녕하세요", "대디"}},     // Korean breaks at spaces
        {"こんにちはパパ", 30.f, {"こんに", "ちはパ", "パ"}},  // Japanese anywhere
        {"Hi こんにちは", 50.f, {"Hi こん", "にちは"}},
        // Closing marks, stops and small kana never begin a line: they go with what precedes.
        {"あいう。えお", 30.f, {"あい", "う。え", "お"}},
        {"あい、「う」えお", 30.f, {"あい、", "「う」", "えお"}},
        {"ダッシュ", 20.f, {"ダッ", "シュ"}},
        {"あいう)え", 30.f, {"あい", "う)え"}},
        {"パパー", 20.f, {"パ", "パー"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapLines(c.text, c.width, tenPerCharacter), c.lines);
    }
}

TEST(TextLayout, AFullStopOrCommaWithRoomToSpareLetsWhatFollowsMoveUp) {
    // Every character 16 pixels wide; a trimmed mark gives up 7 of them.
    const MeasurePixels sixteen = [](std::string_view s) {
        return 16 * static_cast<int>(utf8Length(s));
    };
    const MarkTrim seven = [](char) { return 7; };
    const MarkTrim none = [](char) { return 0; };
    struct Piece {
        std::string text;
        int x;
        // Lets EXPECT_EQ compare whole vectors of pieces.
        bool operator==(const Piece&) const = default;
    };
    struct Case {
        const char* line;
        const MarkTrim* trim;
        std::vector<Piece> pieces;
        int width;
    };
    // In "1.192A" the run "1." is 32 pixels wide less 7, so the next run starts at 25 and the line
    // is 25 + 4 * 16 = 89 wide. In "1,234,567" the second run takes 64 - 7 = 57 pixels, which puts
    // the third at 82. With a trim of 0 the line is not split at all.
    const Case cases[] = {
        {"1.192A", &seven, {{"1.", 0}, {"192A", 25}}, 89},
        {"1,234,567", &seven, {{"1,", 0}, {"234,", 25}, {"567", 82}}, 130},
        {"12.", &seven, {{"12.", 0}}, 48},  // a last mark has nothing to move up
        {"..", &seven, {{".", 0}, {".", 9}}, 25},
        {"1.192A", &none, {{"1.192A", 0}}, 96},  // a font that spaces its marks itself
        {"no marks", &seven, {{"no marks", 0}}, 128},
        {"", &seven, {{"", 0}}, 0},
        {"안녕.하", &seven, {{"안녕.", 0}, {"하", 41}}, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Piece> pieces;
        for (const TextRun& run : placeRuns(c.line, *c.trim, sixteen))
            pieces.push_back({run.text, run.x});
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(placedWidth(c.line, *c.trim, sixteen), c.width);
    }
}

// --- Labels with real fonts
// ------------------------------------------------------------------------

class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::instance().setFrameSize(Size(540.f, 960.f));
        Screen::instance().setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    }
    // Screen is shared by all tests in the process, and one test here doubles its frame size, so
    // both settings are put back, to one pixel a unit.
    void TearDown() override {
        Screen::instance().setFrameSize(Size(540.f, 960.f));
        Screen::instance().setDesignResolution(Size(540.f, 960.f), ResolutionPolicy::FixedWidth);
        ReleasePool::current().drain();
    }
    static Label* make(std::string text, const char* font = testfonts::kPixel, float size = 40.f) {
        return Label::create(text, font, size);
    }
};

TEST_F(LabelTest, MeasuringNeverRasterisesAndDrawingRasterisesOnlyWhatChanged) {
    Ref<Label> label = make("000000000001");
    // Its size, lines and bounds are known without drawing a glyph.
    const Size measured = label->getContentSize();
    EXPECT_GT(measured.width, 0.f);
    EXPECT_EQ(label->getLineCount(), 1u);
    label->setFontSize(30.f);
    EXPECT_LT(label->getBoundingBox().size.width, measured.width);
    label->setFont(testfonts::kKorean);
    EXPECT_EQ(label->getFontSize(), 30.f);  // a new font keeps the size
    label->getAnchorPointInPoints();
    EXPECT_EQ(label->getRasterCount(), 0u) << "measuring rasterised";

    auto renderer = SdlRenderer::forSurface(64, 64);
    renderer->beginFrame(Screen::instance().designToPixels(), Color4B());
    label->visit(*renderer, DrawState{});
    EXPECT_EQ(label->getRasterCount(), 1u);
    Ref<Label> twin = make("000000000001", testfonts::kKorean, 30.f);
    EXPECT_EQ(twin->getContentSize(), label->getContentSize())
        << "the size measured without drawing is the drawn one";

    // What does not change the glyphs costs nothing; changes in a row cost one rasterisation.
    label->setString("000000000001");
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(100);
    label->enableShadow(Color4B(0, 0, 0, 255), Vec2(1.f, -1.f));
    label->visit(*renderer, DrawState{});
    EXPECT_EQ(label->getRasterCount(), 1u);
    label->setString("000000000002");
    label->setString("000000000003");
    label->getContentSize();
    label->setFontSize(40.f);
    label->visit(*renderer, DrawState{});
    label->visit(*renderer, DrawState{});
    EXPECT_EQ(label->getRasterCount(), 2u) << "a change shows at the next draw, once";

    // A new screen scale lays out and rasterises again at its pixel size.
    const Size before = label->getContentSize();
    Screen::instance().setFrameSize(Size(1080.f, 1920.f));
    label->visit(*renderer, DrawState{});
    EXPECT_EQ(label->getRasterCount(), 3u);
    // Twice the pixels, about the same size in design units (hinting moves it a little).
    EXPECT_NEAR(label->getContentSize().width, before.width, before.width * 0.08f);
    EXPECT_NEAR(label->getContentSize().height, before.height, before.height * 0.08f);
}

TEST_F(LabelTest, WrapsToTheMaximumLineWidth) {
    Ref<Label> label = make("The hero strikes the food again and again until it falls over.");
    const Size oneLine = label->getContentSize();
    EXPECT_EQ(label->getLineCount(), 1u);
    label->setMaxLineWidth(480.f);
    EXPECT_GT(label->getLineCount(), 1u);
    EXPECT_LE(label->getContentSize().width, 480.f);
    // Two lines or more must be clearly taller than one; the factor 1.5 leaves room for line
    // spacing that is not exactly double.
    EXPECT_GT(label->getContentSize().height, oneLine.height * 1.5f);
}

TEST_F(LabelTest, DrawsKoreanAndJapaneseAndCountsTheirCharacters) {
    Ref<Label> korean = make("한국어 텍스트", testfonts::kKorean);
    Ref<Label> japanese = make("日本語のテキスト", testfonts::kJapanese);
    // The space counts as well: three syllables, a space and three syllables make 7.
    EXPECT_EQ(korean->getStringLength(), 7u);
    EXPECT_EQ(japanese->getStringLength(), 8u);
    // A font without the glyphs would give narrow boxes; these are at least a character each.
    EXPECT_GT(korean->getContentSize().width, 6 * 30.f);
    EXPECT_GT(japanese->getContentSize().width, 8 * 30.f);
    EXPECT_GT(korean->getContentSize().height, 30.f);
}

TEST_F(LabelTest, AMissingFontOrEmptyTextShowsNothingAndDoesNotFail) {
    Ref<Label> missing = make("text", "no-such-font.ttf");
    EXPECT_EQ(missing->getContentSize(), Size());
    // The length comes from the text alone, so it is right even when no font can be opened.
    EXPECT_EQ(missing->getStringLength(), 4u);
    Ref<Label> empty = make("");
    EXPECT_EQ(empty->getContentSize(), Size());
    empty->setString("x");
    EXPECT_GT(empty->getContentSize().width, 0.f);
}

TEST_F(LabelTest, ThePixelFontsFullStopLeavesNoGapWhileOtherFontsKeepTheirs) {
    // The pixel font gives '.' a digit's whole cell with the dot at its left: 1.192 read "1. 192".
    FontCache& fonts = FontCache::instance();
    // Gives the width SDL_ttf reports with nothing trimmed, as the baseline for measureLine.
    const auto plain = [](TTF_Font* font, const char* text) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, text, &w, &h);
        return w;
    };
    TTF_Font* pixel = fonts.get(testfonts::kPixel, 32);
    ASSERT_TRUE(pixel);
    int minX = 0;
    int maxX = 0;
    int advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(pixel, '.', &minX, &maxX, nullptr, nullptr, &advance), 0);
    // The ink of the dot reaches from minX to maxX inside a cell of width advance. Trimming leaves
    // as much room after the dot as before it: with an advance of 16, minX 2 and maxX 6, the gap
    // of 10 shrinks to 2 and the line gets 8 shorter.
    const int gapAfter = advance - maxX;
    ASSERT_GT(gapAfter, minX) << "the font as it is: more room after the dot than before";
    EXPECT_EQ(measureLine(pixel, "1.192A"), plain(pixel, "1.192A") - (gapAfter - minX));
    // Each of the two commas gives up the same amount as the full stop does.
    EXPECT_EQ(measureLine(pixel, "1,234,567"), plain(pixel, "1,234,567") - 2 * (gapAfter - minX));
    EXPECT_EQ(measureLine(pixel, "1192A"), plain(pixel, "1192A"));
    for (const char* font : {testfonts::kKorean, testfonts::kJapanese}) {
        TTF_Font* other = fonts.get(font, 32);
        ASSERT_TRUE(other) << font;
        EXPECT_EQ(measureLine(other, "1.192A, 3.5"), plain(other, "1.192A, 3.5")) << font;
    }
    // The drawn line is as wide as the measured one.
    Ref<Label> amount = make("1.192A", testfonts::kPixel, 32.f / 0.54f);
    amount->getContentSize();
    // The content size is in design units, so 0.54 turns it back into pixels. The label's font
    // size was divided by the same factor to get the 32-pixel font measured above.
    EXPECT_NEAR(amount->getContentSize().width * 0.54f, measureLine(pixel, "1.192A"), 0.5f);
}

TEST_F(LabelTest, FontsAreSharedByFileAndPixelSize) {
    FontCache& fonts = FontCache::instance();
    TTF_Font* a = fonts.get(testfonts::kPixel, 20);
    ASSERT_NE(a, nullptr);
    // The same pointer means the font was not opened again; one pixel of difference in size
    // already makes it another font.
    EXPECT_EQ(fonts.get(testfonts::kPixel, 20), a);
    EXPECT_NE(fonts.get(testfonts::kPixel, 21), a);
}

}  // namespace
