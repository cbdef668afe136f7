// SPDX-License-Identifier: MIT
#pragma once
// Every text the player reads, in English, Korean and Japanese, found by two category names and
// a key (the key is readable English, so a missing entry still says something), and the font
// that goes with each language.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SceneManager.h"

namespace eng {
class Label;
}

/// Language index, as saved under "vux_LanguageData".
enum langs : int { lang_english = 0, lang_korean = 1, lang_japanese = 2 };

class TextManager : public CurrentManager<TextManager> {
  public:
    static constexpr int kLanguageCount = 3;
    /// The saved key of the chosen language (the text layer reads it before the saved game loads).
    static constexpr const char* kLanguageKey = "vux_LanguageData";
    static constexpr std::string_view kTableFile = "Yarvel Data - Text.vux";

    /// Picks the language (the saved choice, else the device's) and loads the text table.
    void Init(SceneStage* scene) override;
    /// Empties the stores and fills them from the text table; a missing table leaves them empty.
    void readCsvFile();
    /// Entries loaded (rows of the table that were kept).
    std::size_t GetEntryCount() const { return entryCount_; }

    /// The text for the current language; the key itself when there is no entry or it is empty.
    std::string GetString(std::string_view category1, std::string_view category2,
                          std::string_view key) const;

    /// Switches the language (the caller saves the choice) and lets every listener refresh.
    void SetLanguage(int language);
    int GetCurrentLanguage() const { return language_; }

    /// Who hears of a new language first: the scene's captions, the presents, the day text, then
    /// anyone else; listeners of one rank in the order they were added.
    enum class ListenerRank : int { scene = 0, presents = 1, days = 2, other = 3 };
    /// Called with the new language by SetLanguage, by rank. The id removes the listener again.
    using LanguageListener = std::function<void(int language)>;
    int AddLanguageListener(LanguageListener listener, ListenerRank rank = ListenerRank::other);
    void RemoveLanguageListener(int id);

    /// "English", "한국어", "日本語"; the English entries for an index outside the three.
    std::string GetLangugeName(int language) const;
    /// "us.png" or "gb.png" (at random, each call), "kr.png", "jp.png".
    std::string GetFlagFileName(int language) const;
    /// "04b.ttf", "dohyun.ttf", "spoqa.ttf".
    std::string GetLanguageFont(int language) const;
    std::string GetCurrentFont() const { return GetLanguageFont(language_); }
    /// The pixel font of numbers and counters in every language.
    std::string GetPixelFont() const { return "04b.ttf"; }
    /// The pixel font when it has every glyph of `text`, else the current language's font (the
    /// pixel font has kana but no Hangul or kanji).
    std::string GetFontFor(std::string_view text) const;
    /// The least font size (design units) at which a text in `font` keeps capitals 9 pixels tall
    /// on the smallest play area laid out for (405 x 720); `size` when that is larger.
    static float LegibleSize(float size, std::string_view font);
    /// Gives `label` the font file `fontFile` at its current size, raised to what stays legible
    /// in that font; its shadow stays.
    void ChangeFont(eng::Label* label, std::string_view fontFile) const;

    /// The language of a device language code: "ko" Korean, "ja" Japanese, anything else English.
    static int LanguageOfDevice(std::string_view code);
    /// A stored or loaded language made usable: above the last becomes Korean; below 0, which no
    /// version ever saves, becomes `deviceLanguage`.
    static int UsableLanguage(int language, int deviceLanguage);

  private:
    using KeyTexts = std::map<std::string, std::string, std::less<>>;
    using Category2Texts = std::map<std::string, KeyTexts, std::less<>>;
    using Store = std::map<std::string, Category2Texts, std::less<>>;

    int language_ = lang_english;
    int deviceLanguage_ = lang_english;
    Store stores_[kLanguageCount];
    std::size_t entryCount_ = 0;
    struct Listener {
        int id;
        ListenerRank rank;
        LanguageListener call;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};
