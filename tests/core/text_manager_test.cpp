#include "core/TextManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/TableCipher.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/TempFolder.h"

namespace {

constexpr const char* kLanguageKey = "vux_LanguageData";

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
    void SetUp() override {
        eng::SettingsStore::closeShared();
        eng::host::setDataDir(data_.path().string());
        writeTestFile(assets_.root() / ("Data/" + std::string(TextManager::kTableFile)),
                      scramble(kTable, tableKey(TextManager::kTableFile)));
        assets_.files().addSearchFolder("Data");
    }
    void TearDown() override {
        eng::SettingsStore::closeShared();
        eng::host::setDataDir("");
        eng::host::setLanguageOverride("");
    }

    /// Init with the device set to `device` and, unless null, `saved` stored as the choice.
    TextManager& start(const char* device, const int* saved = nullptr) {
        eng::host::setLanguageOverride(device);
        if (saved) eng::SettingsStore::shared().setInt(kLanguageKey, *saved);
        TextManager& text = *TextManager::getInstance();
        text.Init(nullptr);
        return text;
    }

    TempFolder data_;
    ScopedAssetRoot assets_;
};

TEST_F(TextManagerTest, TheDeviceLanguagePicksTheStartingLanguage) {
    const std::vector<std::pair<const char*, int>> devices = {
        {"en", english},  {"de", english}, {"fr", english},     {"ko", korean},
        {"ja", japanese}, {"KO", korean},  {"ja_JP", japanese}, {"", english}};
    for (const auto& [device, language] : devices) {
        EXPECT_EQ(start(device).GetCurrentLanguage(), language) << "device " << device;
    }
}

TEST_F(TextManagerTest, ASavedChoiceWinsOverTheDevice) {
    const int savedEnglish = english;
    EXPECT_EQ(start("ko", &savedEnglish).GetCurrentLanguage(), english);
    const int savedJapanese = japanese;
    EXPECT_EQ(start("de", &savedJapanese).GetCurrentLanguage(), japanese);
}

TEST_F(TextManagerTest, StoredLanguagesOutsideTheThreeAreMadeUsable) {
    const int five = 5;
    EXPECT_EQ(start("en", &five).GetCurrentLanguage(), korean);
    // No version saves a negative language; a damaged value goes back to the device's.
    const int minusOne = -1;
    EXPECT_EQ(start("ja", &minusOne).GetCurrentLanguage(), japanese);
    EXPECT_EQ(start("de", &minusOne).GetCurrentLanguage(), english);
    EXPECT_EQ(start("de", &minusOne).GetString("menu", "name", "Level Up"), "Level Up");
}

TEST_F(TextManagerTest, TextsComeInTheCurrentLanguageAndFallBackToTheKey) {
    TextManager& text = start("ko");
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

    text.SetLanguage(english);
    EXPECT_EQ(text.GetString("menu", "name", "Option"), "Options");
    text.SetLanguage(japanese);
    EXPECT_EQ(text.GetString("menu", "name", "Option"), "オプション");
    EXPECT_EQ(text.GetCurrentFont(), "spoqa.ttf");
    EXPECT_EQ(text.GetPixelFont(), "04b.ttf");
}

TEST_F(TextManagerTest, AMissingTableShowsTheKeys) {
    std::filesystem::remove(assets_.root() / ("Data/" + std::string(TextManager::kTableFile)));
    TextManager& text = start("ko");
    EXPECT_EQ(text.GetEntryCount(), 0u);
    EXPECT_EQ(text.GetString("menu", "name", "Level Up"), "Level Up");
}

TEST_F(TextManagerTest, SetLanguageTellsEveryListenerInOrder) {
    TextManager& text = start("en");
    std::vector<std::string> calls;
    text.AddLanguageListener(
        [&](int language) { calls.push_back("scene " + std::to_string(language)); });
    text.AddLanguageListener(
        [&](int language) { calls.push_back("days " + std::to_string(language)); });
    text.SetLanguage(japanese);
    text.SetLanguage(9);  // above the last: Korean
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 2", "days 2", "scene 1", "days 1"}));
    EXPECT_EQ(text.GetCurrentLanguage(), korean);
    // The choice is the caller's to save.
    EXPECT_FALSE(eng::SettingsStore::shared().has(kLanguageKey));
}

TEST_F(TextManagerTest, NamesFlagsAndFontsOfTheLanguages) {
    TextManager& text = start("en");
    EXPECT_EQ(text.GetLangugeName(english), "English");
    EXPECT_EQ(text.GetLangugeName(korean), "한국어");
    EXPECT_EQ(text.GetLangugeName(japanese), "日本語");
    EXPECT_EQ(text.GetFlagFileName(korean), "kr.png");
    EXPECT_EQ(text.GetFlagFileName(japanese), "jp.png");
    std::set<std::string> englishFlags;
    for (int i = 0; i < 64; ++i) englishFlags.insert(text.GetFlagFileName(english));
    EXPECT_EQ(englishFlags, (std::set<std::string>{"gb.png", "us.png"}));
    EXPECT_EQ(text.GetLanguageFont(english), "04b.ttf");
    EXPECT_EQ(text.GetLanguageFont(korean), "dohyun.ttf");
    EXPECT_EQ(text.GetLanguageFont(japanese), "spoqa.ttf");
    EXPECT_EQ(text.GetCurrentFont(), "04b.ttf");
}

}  // namespace
