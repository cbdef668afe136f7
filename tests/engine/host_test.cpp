// SPDX-License-Identifier: MIT
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine/base/Log.h"
#include "tests/engine/ScopedAppIdentity.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempFolder.h"

namespace {

TEST(Host, TheDataFolderIsUnderXdgDataHomeNamedByTheAppAndPrivate) {
    TempFolder dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "share").c_str());
    EXPECT_EQ(eng::host::dataDir(), "") << "an app that has not named itself has no folder";
    EXPECT_FALSE(std::filesystem::exists(dir / "share"));
    ScopedAppIdentity identity({.name = "tapper"});
    const std::string folder = eng::host::dataDir();
    // The returned path ends with a slash, and the folder already exists when the call returns.
    EXPECT_EQ(folder, dir / "share/tapper/");
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(Host, TheDataDirFlagPutsThePlayersFilesElsewhere) {
    TempFolder dir;
    // No app identity is set in this test, so a folder given this way does not need one. Both
    // missing levels are created.
    eng::host::setDataDir(dir / "saves/one");
    EXPECT_EQ(eng::host::dataDir(), dir / "saves/one/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "saves/one"));
    eng::host::setDataDir("");
    EXPECT_NE(eng::host::dataDir(), dir / "saves/one/");
}

TEST(Host, TheDeviceLanguageFallsBackToEnglishAndTheOverrideWins) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {nullptr, "en"},       {"C", "en"},           {"POSIX", "en"},
        {"ko_KR.UTF-8", "ko"}, {"ja_JP.UTF-8", "ja"}, {"de_DE", "de"}};
    // In locale lookup these variables outrank LANG, so they are unset for the whole test;
    // otherwise the machine's own settings would decide the result.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr),
        language("LANGUAGE", nullptr);
    for (const auto& [lang, expected] : cases) {
        ScopedEnv env("LANG", lang);
        EXPECT_EQ(eng::host::deviceLanguage(), expected) << (lang ? lang : "(unset)");
    }
    ScopedEnv env("LANG", "ko_KR.UTF-8");
    eng::host::setLanguageOverride("ja");
    EXPECT_EQ(eng::host::deviceLanguage(), "ja");
    eng::host::setLanguageOverride("");
    EXPECT_EQ(eng::host::deviceLanguage(), "ko");
}

TEST(Host, TheLocaleVariablesNameTheLanguageInTheOrderLinuxProgramsReadThem) {
    struct Case {
        const char *all, *messages, *lang, *language;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, nullptr, ""},
        {"ko_KR.UTF-8", nullptr, "en_US.UTF-8", nullptr, "ko"},
        {nullptr, "ja_JP.UTF-8", nullptr, nullptr, "ja"},
        {nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "en", "ja"},
        {"en_GB.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "ja", "en"},
        {nullptr, nullptr, "ko_KR.UTF-8", "ja:en", "ko"},
        {nullptr, nullptr, nullptr, "ja:en", "ja"},
        {nullptr, nullptr, nullptr, "ko", "ko"},
        // An empty variable is as good as unset.
        {"", "", "ja_JP.UTF-8", nullptr, "ja"},
        {"", nullptr, "", "ko:ja", "ko"},
        // C and POSIX name no language: the program's own, English.
        {"C", nullptr, "ko_KR.UTF-8", nullptr, "en"},
        {"C.UTF-8", nullptr, "ko_KR.UTF-8", "ko", "en"},
        {nullptr, "POSIX", "ja_JP.UTF-8", nullptr, "en"},
        {nullptr, nullptr, "de_DE@euro", nullptr, "de"},
        {nullptr, nullptr, "pt_BR", nullptr, "pt"},
        {nullptr, nullptr, "??", nullptr, "en"},
    };
    for (const Case& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const std::string n = name;
            return n == "LC_ALL"        ? c.all
                   : n == "LC_MESSAGES" ? c.messages
                   : n == "LANG"        ? c.lang
                   : n == "LANGUAGE"    ? c.language
                                        : nullptr;
        };
        const auto shown = [](const char* v) { return std::string(v ? v : "(unset)"); };
        EXPECT_EQ(eng::host::localeLanguage(variable), c.expected)
            << "LC_ALL=" << shown(c.all) << " LC_MESSAGES=" << shown(c.messages)
            << " LANG=" << shown(c.lang) << " LANGUAGE=" << shown(c.language);
    }
    // The device's language is theirs: LC_ALL over LANG.
    ScopedEnv all("LC_ALL", "ko_KR.UTF-8"), messages("LC_MESSAGES", nullptr),
        lang("LANG", "en_US.UTF-8"), language("LANGUAGE", nullptr);
    EXPECT_EQ(eng::host::deviceLanguage(), "ko");
}

TEST(Host, OnlyWebAddressesAreOpened) {
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com",
          "https://example.com/a b", "https://example.com/\n--flag"})
        EXPECT_FALSE(eng::host::openURL(address)) << address;
}

TEST(Host, TheAppsOwnLogVariableSetsTheLogLevel) {
    const std::vector<std::pair<const char*, eng::LogLevel>> cases = {
        {nullptr, eng::LogLevel::Info},  {"debug", eng::LogLevel::Debug},
        {"info", eng::LogLevel::Info},   {"warn", eng::LogLevel::Warn},
        {"error", eng::LogLevel::Error}, {"silent", eng::LogLevel::Silent},
        {"loud", eng::LogLevel::Info},   {"", eng::LogLevel::Info},
    };
    ScopedEnv other("OTHER_APP_LOG", "silent");  // another app's variable is not ours
    for (const auto& [value, expected] : cases) {
        ScopedEnv env("TAPPER_LOG", value);
        // The identity names the variable that holds the level. An unknown word such as "loud" or
        // an empty value gives Info, like an unset variable.
        ScopedAppIdentity identity({.name = "tapper", .logVariable = "TAPPER_LOG"});
        EXPECT_EQ(eng::logLevel(), expected) << (value ? value : "(unset)");
    }
    EXPECT_EQ(eng::logLevel(), eng::LogLevel::Info);
}

TEST(Host, TheVersionIsTheBuildsVersion) {
    // regex_match must cover the whole text, so a suffix as in "1.2.3-beta" would fail.
    EXPECT_TRUE(std::regex_match(eng::host::appVersion(), std::regex(R"(\d+\.\d+\.\d+)")));
}

}  // namespace
