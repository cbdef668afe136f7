// SPDX-License-Identifier: MIT
// The option grid and the language submenu, and how their buttons fade in when they open.
#include <algorithm>
#include <array>
#include <random>

#include "core/FillText.h"
#include "core/Random.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/host/Host.h"
#include "engine/scene/Label.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScrollView.h"
#include "platform/GameService.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "ui/BackgroundOptions.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"

namespace {

// Deeper than the options' sky blue, so their white texts read on it.
constexpr eng::Color3B kOptionColour{30, 110, 200};
constexpr float kCellStep = 250.f;
constexpr int kGridColumns = 3;
constexpr int kGridRows = 5;
// The version line stands a row under the last.
constexpr float kVersionBelow = kCellStep;
// Room for the rows and the version line: no taller than a 9:16 field's list, which holds it all.
constexpr float kOptionInnerHeight = 150.f + (kGridRows - 1) * kCellStep + kVersionBelow + 80.f;
constexpr int kNoOption = -1;
// The option of each cell, row by row; option 0 takes the 2 x 2 block at the top left. The
// notation and the statistics came last, into the last row's free cells.
// clang-format off
constexpr std::array<int, kGridRows * kGridColumns> kGrid{
    0, 0, 1,
    0, 0, 2,
    3, 4, 5,
    6, 7, kMuteInBackgroundOption,
    kPauseInBackgroundOption, kMenuOptionNotation, kMenuOptionStatistics};
// clang-format on

/// How a background option's row looks: lit when on.
bool isBackgroundOption(int option) {
    return option == kMuteInBackgroundOption || option == kPauseInBackgroundOption;
}

bool backgroundOptionOn(int option) {
    return option == kMuteInBackgroundOption ? IsMutedInBackground() : IsPausedInBackground();
}
constexpr int kFadeDelays = 12;

// Both conditions must hold: a connected service without a signed-in player still counts as signed
// out.
bool signedIn() {
    const GameService& service = GameService::get();
    return service.isConnected() && service.isSignedIn();
}

// Options whose buttons are disabled while signedIn() is false. The state is read when the grid is
// built and again each time the options open, not in between.
bool needsService(int option) {
    return option == 3 || option == 4 || option == 6 || option == 7;
}

TextManager& texts() {
    return *TextManager::getInstance();
}

}  // namespace

void MenuManager::initOptionMenu() {
    eng::ScrollView* list =
        makeList(menu_option, kOptionInnerHeight, kOptionColour, kOptionColour, {0, 0, 50});
    const float inner = list->getInnerContainerSize().height;
    auto cell = [&](int column, int row) {
        return eng::Vec2(width_ * static_cast<float>(column + 1) * 0.25f,
                         inner - 150.f - static_cast<float>(row) * kCellStep);
    };
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    SoundManager& sound = *SoundManager::getInstance();
    for (int i = 0; i < kGridRows; ++i) {
        for (int j = 0; j < kGridColumns; ++j) {
            const int option = kGrid[static_cast<std::size_t>(i * kGridColumns + j)];
            // The special button's other three cells, and the empty last one.
            if (option == kNoOption || (option == 0 && (i != 0 || j != 0))) continue;
            RectButton* button = RectButton::create(buttontype::btn_option, kOptionColour.r,
                                                    kOptionColour.g, kOptionColour.b);
            addRow(menu_option, button, option, 3);
            if (option == 0) {
                button->setPosition((cell(0, 0) + cell(1, 1)) * 0.5f);
                button->SetSize(1880.f);
                specialOption_ = vuxutil::Random::getInt(0, 1);
                setSpecialOptionLook(button);
                continue;
            }
            button->setPosition(cell(j, i));
            button->SetSize(800.f);
            button->SetOptionText(OptionCaption(option), 25.f, eng::Color3B::white(), {0.f, -65.f},
                                  "");
            button->SetSprite(texts().GetString("option", "icon", std::to_string(option)), 16.f,
                              {0.f, 9.f});
            if (option == 1 && store.getBool(savekey::kBgmMute)) {
                button->MakeMuteBtn(true);
                sound.SetMusicMuted(true);
            }
            if (option == 2 && store.getBool(savekey::kSfxMute)) {
                button->MakeMuteBtn(true);
                sound.SetEffectsMuted(true);
            }
            if (needsService(option)) button->DisableBtn(!signedIn());
            if (isBackgroundOption(option)) button->MakeMuteBtn(!backgroundOptionOn(option));
        }
    }
    ApplyBackgroundOptions();

    eng::LabelDef def;
    def.text = "version " + eng::host::appVersion();
    def.font = texts().GetCurrentFont();
    def.size = TextManager::LegibleSize(24.f, def.font);
    def.align = eng::TextAlign::Right;
    auto* version = eng::Label::create(def);
    version->setAnchorPoint({1.f, 0.5f});
    version->setPosition(
        width_ * 0.75f + 85.f,
        inner - 150.f - static_cast<float>(kGridRows - 1) * kCellStep - kVersionBelow);
    list->getInnerContainer()->addChild(version, 4);
    versionLabel_ = version;
}

// Title and icon share one key made from specialOption_, such as "special 1", so set
// specialOption_ before calling this.
void MenuManager::setSpecialOptionLook(RectButton* button) {
    const std::string key = fillText("special %d", {specialOption_});
    button->SetOptionText(texts().GetString("option", "title", key), 25.f, eng::Color3B::white(),
                          {0.f, -80.f}, "");
    button->SetSprite(texts().GetString("option", "icon", key), 25.f, {0.f, 10.f});
}

// One button per language in a single row, at the same quarter-width steps as the option grid;
// three fit before the fourth would be centred on the right edge. The index is the language
// number, which showSubMenuLanguage compares with the current language.
void MenuManager::initLanguageSubMenu() {
    eng::ScrollView* list =
        makeList(menu_language, kOptionInnerHeight, eng::Color3B::black(), {30, 30, 30}, {0, 0, 0});
    const float inner = list->getInnerContainerSize().height;
    for (int c = 0; c < TextManager::kLanguageCount; ++c) {
        RectButton* button = RectButton::create(buttontype::btn_option, 0, 0, 0);
        button->setPosition(width_ * static_cast<float>(c + 1) * 0.25f, inner - 150.f);
        button->SetSize(800.f);
        button->SetBgOpacity(120);
        button->SetSprite(texts().GetFlagFileName(c), 12.f, {0.f, 15.f});
        // Each name is drawn in its own language's font, whatever language is current.
        button->SetOptionText(texts().GetLangugeName(c), 18.f, eng::Color3B::white(), {0.f, -50.f},
                              texts().GetLanguageFont(c));
        addRow(menu_language, button, c, 3);
    }
}

void MenuManager::refreshOptionButtons() {
    const SoundManager& sound = *SoundManager::getInstance();
    for (RectButton* button : elements_[menu_option]) {
        const int option = button->getIndex();
        if (option == 0) {
            specialOption_ = vuxutil::Random::getInt(0, 1);
            setSpecialOptionLook(button);
            continue;
        }
        button->SetOptionText(OptionCaption(option), 25.f, eng::Color3B::white(), {0.f, -65.f}, "");
        if (option == 1) button->MakeMuteBtn(sound.IsMusicMuted());
        if (option == 2) button->MakeMuteBtn(sound.IsEffectsMuted());
        if (needsService(option)) button->DisableBtn(!signedIn());
        if (isBackgroundOption(option)) button->MakeMuteBtn(!backgroundOptionOn(option));
    }
}

// The fade comes last because it sets the buttons to opacity 0 and starts their actions once their
// looks are settled.
void MenuManager::showMenuOption() {
    RefreshPurchaseItems(menu_option, -1);
    DataManager::getInstance()->CloudLoadLastSaveTime();
    refreshOptionButtons();
    fadeInButtons(menu_option);
}

void MenuManager::showSubMenuLanguage() {
    const int current = texts().GetCurrentLanguage();
    for (RectButton* button : elements_[menu_language]) {
        if (button->getIndex() == current) {
            button->SetBgColor(30, 0, 30);
            button->SetEdgeColor(120, 0, 120);
        } else {
            button->SetBgColor(0, 0, 0);
        }
        // English shows one of its two flags, drawn anew each time.
        if (button->getIndex() == lang_english)
            button->SetSprite(texts().GetFlagFileName(lang_english), 12.f, {0.f, 15.f});
    }
    fadeInButtons(menu_language);
}

// Precondition: menu names a real list. menu_none is 8, past the last entry of elements_, and the
// index is not checked here.
void MenuManager::fadeInButtons(_menu menu) {
    std::vector<float> delays;
    // Delays run from 0 to 0.33 seconds in steps of 0.03. Shuffling the delays, not the buttons,
    // leaves the element order untouched.
    for (int i = 0; i < kFadeDelays; ++i) delays.push_back(static_cast<float>(i) * 0.03f);
    std::mt19937 shuffle{std::random_device{}()};
    std::shuffle(delays.begin(), delays.end(), shuffle);
    for (RectButton* button : elements_[static_cast<std::size_t>(menu)]) {
        // Buttons beyond the twelfth get no delay and keep their present opacity.
        if (delays.empty()) break;
        const float delay = delays.back();
        delays.pop_back();
        // Hidden at once, so the button does not show during its delay. The latest one is fully
        // visible after 0.33 + 0.35 = 0.68 seconds.
        button->setOpacity(0);
        button->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(0.35f)}));
    }
}
