// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <cctype>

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

std::string deviceLanguage() {
    if (!languageOverride().empty()) return languageOverride();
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
