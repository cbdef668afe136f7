// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/host/Host.h"

namespace eng::host {
namespace {

std::string& languageOverride() {
    static std::string language;
    return language;
}

/// "ko", "ja", "en"...: a locale's language in lower case, or empty when it is not one
/// (the C and POSIX locales name no language).
std::string languageCode(const char* language) {
    std::string code;
    for (const char* c = language; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    if (code.size() < 2 || code.size() > 3) return {};
    return code;
}

}  // namespace

std::string localeLanguage(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = variable(name);
        if (!value || !*value) continue;
        const std::string text = value;
        // LANGUAGE lists languages in order of preference: "ko:en".
        const std::string first = text.substr(0, text.find(':'));
        if (first == "C" || first.starts_with("C.") || first == "POSIX") return "en";
        const std::string code = languageCode(first.c_str());
        return code.empty() ? "en" : code;
    }
    return {};
}

std::string deviceLanguage() {
    if (!languageOverride().empty()) return languageOverride();
    // As Linux programs read them; SDL alone looks at LANG and LANGUAGE only.
    if (std::string code = localeLanguage(std::getenv); !code.empty()) return code;
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = languageCode(locales[0].language);
        SDL_free(locales);
    }
    return code.empty() ? "en" : code;
}

void setLanguageOverride(std::string language) {
    languageOverride() = std::move(language);
}

}  // namespace eng::host
