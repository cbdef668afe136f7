// SPDX-License-Identifier: MIT
#include "core/TextManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/TableCipher.h"
#include "engine/host/Host.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempFolder.h"

namespace {

// The setting in which a saved language is looked up. Tests store it directly, and the listener
// test checks that SetLanguage leaves it unset.
constexpr const char* kLanguageKey = "vux_LanguageData";

// Holds the awkward cases on purpose: an empty Korean cell for Option, two rows with the same keys
// for Ok, and a last line without a newline.
const char* kTable =
    "category1,category2,key,english,korean,japanese\n"
    "menu,name,Level Up,Level Up,레벨 업,レベルアップ\n"
    "menu,name,Option,Options,,オプション\n"
    "generic,generic,DAY %d (%d/%d),DAY %d (%d/%d),%d일차 (%d/%d),%d日目 (%d/%d)\n"
    "generic,generic,Ok,Okay,확인,OK\n"
    "generic,generic,Ok,OK,좋아,はい";

/// A fresh player folder, device language and text table for each test; TextManager is then
/// set up again from them.
class TextManagerTest : public ::testing::Test {
  protected:
    // The shared settings store is closed before the data folder changes, so that no test goes on
    // with the settings of the one before.
    void SetUp() override {
        eng::SettingsStore::closeShared();
        eng::host::setDataDir(data_.path().string());
        // The table is scrambled with a key derived from its file name, so the name given to
        // tableKey must be the one the file is stored under.
        writeTestFile(assets_.root() / ("Data/" + std::string(TextManager::kTableFile)),
                      scramble(kTable, tableKey(TextManager::kTableFile)));
        assets_.files().addSearchFolder("Data");
    }
    // The data folder and the language override are global to the process, so they are reset for
    // whatever test runs next. GoogleTest calls this before the fixture's temporary folders are
    // destroyed.
    void TearDown() override {
        eng::SettingsStore::closeShared();
        eng::host::setDataDir("");
        eng::host::setLanguageOverride("");
    }

    /// Init with the device set to `device` and, unless null, `saved` stored as the choice.
    TextManager& start(const char* device, const int* saved = nullptr) {
        eng::host::setLanguageOverride(device);
        if (saved) eng::SettingsStore::shared().setInt(kLanguageKey, *saved);
        text_->Init(nullptr);
        return *text_;
    }

    TempFolder data_;
    ScopedAssetRoot assets_;
    const eng::Ref<TextManager> text_ = eng::make<TextManager>();
};

// Only Korean and Japanese are recognised besides English, in either case and with a region
// suffix; others start in English. Nothing is saved between the rounds, so the loop also shows
// that Init does not store the language it picks, or the first one would stick.
TEST_F(TextManagerTest, TheDeviceLanguagePicksTheStartingLanguage) {
    const std::vector<std::pair<const char*, int>> devices = {
        {"en", lang_english},  {"de", lang_english}, {"fr", lang_english},     {"ko", lang_korean},
        {"ja", lang_japanese}, {"KO", lang_korean},  {"ja_JP", lang_japanese}, {"", lang_english}};
    for (const auto& [device, language] : devices) {
        EXPECT_EQ(start(device).GetCurrentLanguage(), language) << "device " << device;
    }
}

TEST_F(TextManagerTest, ASavedChoiceWinsOverTheDevice) {
    // English is 0, so this fails if a stored 0 is mistaken for no choice.
    const int savedEnglish = lang_english;
    EXPECT_EQ(start("ko", &savedEnglish).GetCurrentLanguage(), lang_english);
    const int savedJapanese = lang_japanese;
    EXPECT_EQ(start("de", &savedJapanese).GetCurrentLanguage(), lang_japanese);
}

TEST_F(TextManagerTest, TheLocaleVariablesNameTheDeviceAndASavedChoiceStillWins) {
    ScopedEnv all("LC_ALL", "ko_KR.UTF-8"), messages("LC_MESSAGES", "ja_JP.UTF-8"),
        lang("LANG", "en_US.UTF-8"), language("LANGUAGE", nullptr);
    EXPECT_EQ(start("").GetCurrentLanguage(), lang_korean) << "LC_ALL before LC_MESSAGES and LANG";
    const int savedEnglish = lang_english;
    EXPECT_EQ(start("", &savedEnglish).GetCurrentLanguage(), lang_english);
}

TEST_F(TextManagerTest, StoredLanguagesOutsideTheThreeAreMadeUsable) {
    // Too high and too low are treated differently: 5 becomes Korean even on an English device,
    // while -1 counts as no choice at all.
    const int five = 5;
    EXPECT_EQ(start("en", &five).GetCurrentLanguage(), lang_korean);
    // No version saves a negative language; a damaged value goes back to the device's.
    const int minusOne = -1;
    EXPECT_EQ(start("ja", &minusOne).GetCurrentLanguage(), lang_japanese);
    EXPECT_EQ(start("de", &minusOne).GetCurrentLanguage(), lang_english);
    EXPECT_EQ(start("de", &minusOne).GetString("menu", "name", "Level Up"), "Level Up");
}

TEST_F(TextManagerTest, TextsComeInTheCurrentLanguageAndFallBackToTheKey) {
    TextManager& text = start("ko");
    // Counts rows, not distinct keys: the two Ok rows both count, though only the later one can be
    // found.
    EXPECT_EQ(text.GetEntryCount(), 5u);
    EXPECT_EQ(text.GetString("menu", "name", "Level Up"), "레벨 업");
    EXPECT_EQ(text.GetString("generic", "generic", "DAY %d (%d/%d)"), "%d일차 (%d/%d)");
    // An empty Korean cell shows the key, not the English cell.
    EXPECT_EQ(text.GetString("menu", "name", "Option"), "Option");
    // No such entry at any of the three levels.
    EXPECT_EQ(text.GetString("menu", "name", "Gold Box"), "Gold Box");
    EXPECT_EQ(text.GetString("menu", "nope", "Level Up"), "Level Up");
    EXPECT_EQ(text.GetString("nope", "name", "Level Up"), "Level Up");
    // A later row with the same keys replaces the earlier one.
    EXPECT_EQ(text.GetString("generic", "generic", "Ok"), "좋아");

    // The language changes in place: the same loaded entries serve all three languages without
    // another Init. The current font follows the language, while the pixel font stays the same.
    text.SetLanguage(lang_english);
    EXPECT_EQ(text.GetString("menu", "name", "Option"), "Options");
    text.SetLanguage(lang_japanese);
    EXPECT_EQ(text.GetString("menu", "name", "Option"), "オプション");
    EXPECT_EQ(text.GetCurrentFont(), "spoqa.ttf");
    EXPECT_EQ(text.GetPixelFont(), "04b.ttf");
}

TEST_F(TextManagerTest, AMissingTableShowsTheKeys) {
    // Has to come before start(), since Init loads the table. The count of 0 also shows that
    // entries loaded by an earlier test are not kept.
    std::filesystem::remove(assets_.root() / ("Data/" + std::string(TextManager::kTableFile)));
    TextManager& text = start("ko");
    EXPECT_EQ(text.GetEntryCount(), 0u);
    EXPECT_EQ(text.GetString("menu", "name", "Level Up"), "Level Up");
}

TEST_F(TextManagerTest, SetLanguageTellsEveryListenerInOrder) {
    TextManager& text = start("en");
    std::vector<std::string> calls;
    // The callbacks hold a reference to calls, a local variable, while TextManager outlives the
    // test. Both must be removed before the test ends, or a later language change would write to a
    // dead vector.
    const int scene = text.AddLanguageListener(
        [&](int language) { calls.push_back("scene " + std::to_string(language)); });
    const int days = text.AddLanguageListener(
        [&](int language) { calls.push_back("days " + std::to_string(language)); });
    text.SetLanguage(lang_japanese);
    text.SetLanguage(9);  // above the last: Korean
    // Listeners are called in the order they were added and receive the language actually set: 9
    // arrives as 1, Korean, not as 9.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 2", "days 2", "scene 1", "days 1"}));
    EXPECT_EQ(text.GetCurrentLanguage(), lang_korean);
    text.SetLanguage(-3);  // below 0: the device's language
    EXPECT_EQ(text.GetCurrentLanguage(), lang_english);
    text.RemoveLanguageListener(scene);
    text.SetLanguage(lang_japanese);
    text.RemoveLanguageListener(days);
    text.SetLanguage(lang_english);
    // After the first two changes, -3 tells both listeners 0, the device's English. With scene
    // removed only days hears the 2, and the last change reaches nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 2", "days 2", "scene 1", "days 1", "scene 0",
                                               "days 0", "days 2"}));
    // The choice is the caller's to save.
    EXPECT_FALSE(eng::SettingsStore::shared().has(kLanguageKey));
}

TEST_F(TextManagerTest, TheSceneHearsFirstThenThePresentsThenTheDayLabelWhoeverCameFirst) {
    TextManager& text = start("en");
    std::vector<std::string> calls;
    using Rank = TextManager::ListenerRank;
    // The game's managers start in an order of their own: the days before the scene.
    for (const auto& [name, rank] :
         {std::pair{"other", Rank::other}, std::pair{"days", Rank::days},
          std::pair{"presents", Rank::presents}, std::pair{"scene", Rank::scene}})
        text.AddLanguageListener([&calls, name](int) { calls.push_back(name); }, rank);
    text.SetLanguage(lang_korean);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "presents", "days", "other"}));
}

TEST_F(TextManagerTest, NamesFlagsAndFontsOfTheLanguages) {
    TextManager& text = start("en");
    EXPECT_EQ(text.GetLangugeName(lang_english), "English");
    EXPECT_EQ(text.GetLangugeName(lang_korean), "한국어");
    EXPECT_EQ(text.GetLangugeName(lang_japanese), "日本語");
    EXPECT_EQ(text.GetFlagFileName(lang_korean), "kr.png");
    EXPECT_EQ(text.GetFlagFileName(lang_japanese), "jp.png");
    std::set<std::string> englishFlags;
    // English has two flags and a call may return either, so the names are gathered over 64 calls.
    // The set must then hold both and nothing else.
    for (int i = 0; i < 64; ++i) englishFlags.insert(text.GetFlagFileName(lang_english));
    EXPECT_EQ(englishFlags, (std::set<std::string>{"gb.png", "us.png"}));
    EXPECT_EQ(text.GetLanguageFont(lang_english), "04b.ttf");
    EXPECT_EQ(text.GetLanguageFont(lang_korean), "dohyun.ttf");
    EXPECT_EQ(text.GetLanguageFont(lang_japanese), "spoqa.ttf");
    EXPECT_EQ(text.GetCurrentFont(), "04b.ttf");
}

}  // namespace

namespace {

TEST(TextManagerFont, ChangeFontKeepsTheSizeTheTextAndTheShadow) {
    eng::LabelDef def;
    def.text = "DAY 1 (1/10)";
    def.font = "04b.ttf";
    def.size = 31.f;
    def.shadow = true;
    const eng::Ref<eng::Label> label = eng::make<eng::Label>(def);
    const eng::Ref<TextManager> texts = eng::make<TextManager>();
    texts->ChangeFont(label.get(), "dohyun.ttf");
    EXPECT_EQ(label->getFont(), "dohyun.ttf");
    EXPECT_TRUE(label->hasShadow()) << "a language change keeps the shadow";
    EXPECT_FLOAT_EQ(label->getFontSize(), 31.f);
    EXPECT_EQ(label->getString(), "DAY 1 (1/10)");
    texts->ChangeFont(nullptr, "dohyun.ttf");  // no label, no harm
}

}  // namespace
