// SPDX-License-Identifier: MIT
#include "core/TextManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Random.h"
#include "core/ScrambledTable.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/render/GlyphCoverage.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"

namespace {

struct LanguageFacts {
    const char* name;
    const char* flag;
    const char* font;
};

// Indexed by the language number, so the order must match the langs enum.
constexpr std::array<LanguageFacts, TextManager::kLanguageCount> kLanguages{{
    {"English", "us.png", "04b.ttf"},
    {"한국어", "kr.png", "dohyun.ttf"},
    {"日本語", "jp.png", "spoqa.ttf"},
}};

const LanguageFacts& factsOf(int language) {
    if (language < 0 || language >= TextManager::kLanguageCount) return kLanguages[lang_english];
    return kLanguages[static_cast<std::size_t>(language)];
}

// The language columns start at index 3 in langs order: Japanese is 2, so its text comes from
// kColumns[5].
constexpr std::array<std::string_view, 6> kColumns{"category1", "category2", "key",
                                                   "english",   "korean",    "japanese"};

}  // namespace

int TextManager::LanguageOfDevice(std::string_view code) {
    std::string prefix;
    // Only the first two characters count, so "KO-kr" becomes "ko". The unsigned char cast is
    // needed because tolower is undefined for negative values other than EOF.
    for (char c : code.substr(0, 2)) {
        prefix.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (prefix == "ko") return lang_korean;
    if (prefix == "ja") return lang_japanese;
    return lang_english;
}

int TextManager::UsableLanguage(int language, int deviceLanguage) {
    // With three languages, 3 gives Korean and -1 gives deviceLanguage. The result can index
    // stores_ as long as deviceLanguage is itself 0 to 2, which LanguageOfDevice ensures.
    if (language >= kLanguageCount) return lang_korean;
    if (language < 0) return deviceLanguage;
    return language;
}

void TextManager::Init(SceneStage* scene) {
    deviceLanguage_ = LanguageOfDevice(eng::host::deviceLanguage());
    SceneManager::Init(scene);
    const int stored = eng::SettingsStore::shared().getInt(kLanguageKey, deviceLanguage_);
    language_ = UsableLanguage(stored, deviceLanguage_);
    if (language_ != stored) {
        eng::logWarn("text", kLanguageKey, " holds ", stored, "; showing language ", language_);
    }
    readCsvFile();
}

void TextManager::readCsvFile() {
    for (Store& store : stores_) store.clear();
    const std::vector<TableRow> rows = readScrambledCSV(kTableFile, kColumns);
    for (const TableRow& row : rows) {
        const std::string& category1 = row.at("category1");
        const std::string& category2 = row.at("category2");
        const std::string& key = row.at("key");
        for (int language = 0; language < kLanguageCount; ++language) {
            // at() throws on an absent column, so this relies on each returned row holding all six
            // names in kColumns. A repeated category and key pair overwrites the earlier text.
            stores_[language][category1][category2][key] =
                row.at(std::string(kColumns[3 + language]));
        }
    }
    // Counts rows, so a repeated key counts twice though only its later text is kept.
    entryCount_ = rows.size();
    eng::logInfo("text", kTableFile, ": ", rows.size(), " rows");
}

std::string TextManager::GetString(std::string_view category1, std::string_view category2,
                                   std::string_view key) const {
    const Store& store = stores_[language_];
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    const auto first = store.find(category1);
    if (first == store.end()) return std::string(key);
    const auto second = first->second.find(category2);
    if (second == first->second.end()) return std::string(key);
    const auto text = second->second.find(key);
    if (text == second->second.end() || text->second.empty()) return std::string(key);
    return text->second;
}

void TextManager::SetLanguage(int language) {
    language_ = UsableLanguage(language, deviceLanguage_);
    // A copy, so that a listener may add or remove listeners while it is told.
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) listener.call(language_);
}

int TextManager::AddLanguageListener(LanguageListener listener, ListenerRank rank) {
    const auto after =
        std::upper_bound(listeners_.begin(), listeners_.end(), rank,
                         [](ListenerRank r, const Listener& entry) { return r < entry.rank; });
    listeners_.insert(after, Listener{nextListenerId_, rank, std::move(listener)});
    return nextListenerId_++;
}

void TextManager::RemoveLanguageListener(int id) {
    std::erase_if(listeners_, [id](const Listener& entry) { return entry.id == id; });
}

std::string TextManager::GetLangugeName(int language) const {
    return factsOf(language).name;
}

std::string TextManager::GetFlagFileName(int language) const {
    // An index outside the three skips this draw and gets "us.png" from factsOf.
    if (language == lang_english && vuxutil::Random::getBool(50.f)) return "gb.png";
    return factsOf(language).flag;
}

std::string TextManager::GetLanguageFont(int language) const {
    return factsOf(language).font;
}

void TextManager::ChangeFont(eng::Label* label, std::string_view fontFile) const {
    if (label == nullptr) return;
    label->setFont(fontFile);
    label->setFontSize(LegibleSize(label->getFontSize(), fontFile));
}

float TextManager::LegibleSize(float size, std::string_view font) {
    // Capitals of the Korean font are a smaller share of its size than the pixel font's and the
    // Japanese font's: 30 and 25 give 12 and 10 rasterised pixels at 405 wide, both 9 pixel
    // capitals.
    const float least = font == factsOf(lang_korean).font ? 30.f : 25.f;
    return std::max(size, least);
}

std::string TextManager::GetFontFor(std::string_view text) const {
    std::string pixel = GetPixelFont();
    // A font that cannot be opened draws nothing either way: keep the pixel font then.
    if (eng::fontDrawsAll(pixel, text) || !eng::fontDrawsAll(pixel, "0")) return pixel;
    return GetCurrentFont();
}
