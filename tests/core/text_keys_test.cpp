// SPDX-License-Identifier: MIT
// Every text the game asks for exists in English, Korean and Japanese, with exactly the
// placeholders its caller fills, and can be drawn with the font it is shown in.
//
// data/text_keys.csv lists the keys the code asks for: category1, category2, key, the
// conversions the caller fills in order ("ss", "ddd", "" for a text used as it is) and the font
// the text is drawn with ("language": the current language's font; "pixel": the pixel font in
// every language; "fitting": the pixel font where it has every glyph of the text, else the
// current language's font; "file": not drawn, a picture's file name). The rental names ("item",
// "name", "item <index>") are added from the rental table, one per item.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/core/TableSources.h"

namespace {

using TextKey = std::tuple<std::string, std::string, std::string>;

constexpr std::array<std::string_view, 3> kLanguages = {"english", "korean", "japanese"};

struct AskedKey {
    std::string args;
    std::string font;
};

std::map<TextKey, AskedKey> readAskedKeys() {
    std::map<TextKey, AskedKey> asked;
    for (const TableRow& row : readTableSource(testDataPath("text_keys.csv")).rows) {
        const TextKey key{field(row, "category1"), field(row, "category2"), field(row, "key")};
        EXPECT_FALSE(asked.contains(key)) << "asked twice: " << std::get<2>(key);
        asked[key] = {field(row, "args"), field(row, "font")};
    }
    for (const TableRow& row : readTableSource(tableSourcePath("rental.csv")).rows) {
        asked[{"item", "name", "item " + field(row, "index")}] = {"", "language"};
    }
    return asked;
}

std::map<TextKey, TableRow> readTexts() {
    std::map<TextKey, TableRow> texts;
    for (TableRow& row : readTableSource(tableSourcePath("text.csv")).rows) {
        const TextKey key{field(row, "category1"), field(row, "category2"), field(row, "key")};
        EXPECT_FALSE(texts.contains(key)) << "a later row replaces " << std::get<2>(key);
        texts[key] = std::move(row);
    }
    return texts;
}

std::string describe(const TextKey& key) {
    return std::get<0>(key) + " / " + std::get<1>(key) + " / " + std::get<2>(key);
}

// The conversion letters of a printf format, in order ("%%" is a literal percent sign); none
// when a "%" does not begin a whole conversion. A bare "50% off" reads as printf reads it, as
// "% o", so it shows up as a conversion its caller does not fill.
std::optional<std::string> conversions(std::string_view format) {
    constexpr std::string_view flags = "-+ #0";
    constexpr std::string_view lengths = "hlLjzt";
    constexpr std::string_view letters = "diouxXeEfFgGaAcs";
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string found;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && flags.find(format[i]) != std::string_view::npos) ++i;
        while (i < format.size() && isDigit(format[i])) ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && isDigit(format[i])) ++i;
        }
        while (i < format.size() && lengths.find(format[i]) != std::string_view::npos) ++i;
        if (i >= format.size() || letters.find(format[i]) == std::string_view::npos) {
            return std::nullopt;
        }
        found += format[i];
    }
    return found;
}

TEST(TextPlaceholders, ReadLikePrintf) {
    struct Case {
        std::string_view format;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Ok", ""},
        {"DAY %d (%d/%d)", "ddd"},
        {"Critical chance %s%% (next: %s)", "ss"},
        {"%d-%02d-%02d %02d:%02d:%02d", "dddddd"},
        {"%02.0f:00 Time Buff", "f"},
        {"100%%", ""},
        {"50% off", "o"},
        {"ends with %", std::nullopt},
        {"%n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conversions(c.format), c.expected) << c.format;
    }
}

TEST(TextTable, EveryAskedKeyHasAllThreeLanguagesWithItsCallersPlaceholders) {
    const std::map<TextKey, TableRow> texts = readTexts();
    const std::map<TextKey, AskedKey> asked = readAskedKeys();
    ASSERT_FALSE(asked.empty());
    for (const auto& [key, caller] : asked) {
        auto text = texts.find(key);
        if (text == texts.end()) {
            ADD_FAILURE() << "missing text: " << describe(key);
            continue;
        }
        for (std::string_view language : kLanguages) {
            const std::string cell = field(text->second, language);
            EXPECT_FALSE(cell.empty()) << describe(key) << " has no " << language << " text";
            EXPECT_EQ(conversions(cell), caller.args)
                << describe(key) << " in " << language << ": \"" << cell << "\"";
        }
    }
}

TEST(TextTable, EveryRowIsAskedFor) {
    // A row nobody asks for is usually a key with a typo, whose caller then shows the bare key.
    const std::map<TextKey, AskedKey> asked = readAskedKeys();
    for (const auto& [key, row] : readTexts()) {
        EXPECT_TRUE(asked.contains(key)) << "nothing asks for " << describe(key);
    }
}

TEST(TextTable, OptionPicturesArePngNamesTheSameInEveryLanguage) {
    const std::map<TextKey, TableRow> texts = readTexts();
    for (const auto& [key, caller] : readAskedKeys()) {
        if (caller.font != "file" || !texts.contains(key)) continue;
        const std::string english = field(texts.at(key), "english");
        EXPECT_TRUE(english.ends_with(".png")) << describe(key);
        EXPECT_EQ(english.find_first_of("/\\ "), std::string::npos) << describe(key);
        for (std::string_view language : kLanguages) {
            EXPECT_EQ(field(texts.at(key), language), english) << describe(key);
        }
    }
}

// ---- Glyphs -------------------------------------------------------------------------------

// Code points of UTF-8 text; a malformed sequence gives none, so the caller can report it.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) return std::nullopt;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

class TextGlyphs : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static FontHandle open(std::string_view file) {
        const std::string path = std::string(YARVEL_ASSET_DIR) + "/font/" + std::string(file);
        FontHandle font(TTF_OpenFont(path.c_str(), 24));
        EXPECT_TRUE(font) << path << ": " << TTF_GetError();
        return font;
    }

    static bool drawsAll(TTF_Font* font, const std::string& text) {
        const std::optional<std::vector<char32_t>> points = codePoints(text);
        if (!points) return false;
        for (char32_t point : *points)
            if (!TTF_GlyphIsProvided32(font, point)) return false;
        return true;
    }

    // Fails for every character of `text` that `font` cannot draw.
    static void expectDrawable(TTF_Font* font, std::string_view fontName, const std::string& text,
                               const std::string& where) {
        const std::optional<std::vector<char32_t>> points = codePoints(text);
        ASSERT_TRUE(points) << where << ": not UTF-8";
        for (char32_t point : *points) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                << where << ": " << fontName << " has no U+" << std::hex
                << static_cast<unsigned>(point) << " in \"" << text << "\"";
        }
    }
};

TEST_F(TextGlyphs, EveryTextIsDrawableInItsFont) {
    const std::array<std::string_view, 3> languageFonts = {"04b.ttf", "dohyun.ttf", "spoqa.ttf"};
    std::array<FontHandle, 3> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) fonts[i] = open(languageFonts[i]);
    FontHandle pixel = open("04b.ttf");
    for (const FontHandle& font : fonts) ASSERT_TRUE(font);
    ASSERT_TRUE(pixel);

    const std::map<TextKey, TableRow> texts = readTexts();
    for (const auto& [key, caller] : readAskedKeys()) {
        if (caller.font == "file" || !texts.contains(key)) continue;
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const std::string text = field(texts.at(key), kLanguages[i]);
            const bool usesPixel =
                caller.font == "pixel" || (caller.font == "fitting" && drawsAll(pixel.get(), text));
            expectDrawable(usesPixel ? pixel.get() : fonts[i].get(),
                           usesPixel ? "04b.ttf" : languageFonts[i], text,
                           describe(key) + " (" + std::string(kLanguages[i]) + ")");
        }
    }
}

TEST_F(TextGlyphs, FlavourLinesAreDrawableInTheKoreanFont) {
    // Flavour lines show only in Korean, in the current (Korean) font.
    FontHandle korean = open("dohyun.ttf");
    ASSERT_TRUE(korean);
    for (const TableRow& row : readTableSource(tableSourcePath("drip.csv")).rows) {
        expectDrawable(korean.get(), "dohyun.ttf", field(row, "text"), "drip");
    }
}

}  // namespace
