// SPDX-License-Identifier: MIT
#include "app/AppShell.h"

#include <algorithm>
#include <memory>

#include "app/LoadingScene.h"
#include "app/SceneLayout.h"
#include "app/ServiceBoardOverlay.h"
#include "app/TableCheck.h"
#include "core/TextManager.h"
#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "platform/Analytics.h"
#include "platform/CloudAccount.h"
#include "platform/GameService.h"
#include "platform/HostGameService.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalGameService.h"
#include "platform/WebDavGameService.h"
#include "state/GameEvents.h"
#include "state/SaveBackups.h"
#include "state/SoundManager.h"

namespace {

// The launch design size, and the three sizes the content scale is chosen from.
constexpr eng::Size kLaunchSize{480.f, 320.f};
constexpr eng::Size kSmallSize{480.f, 320.f};
constexpr eng::Size kMediumSize{1024.f, 768.f};
constexpr eng::Size kLargeSize{2048.f, 1536.f};

// Takes the smaller of the two ratios: 1024x768 gives min(768/320 = 2.4, 1024/480 = 2.13) = 2.13,
// and 2048x1536 gives 4.27.
float scaleFrom(eng::Size size) {
    return std::min(size.height / kLaunchSize.height, size.width / kLaunchSize.width);
}

}  // namespace

eng::AppIdentity AppShell::identity() {
    return {.name = "yarvel",
            .logVariable = "YARVEL_LOG",
            .assetMarker = "Data/" + std::string(TextManager::kTableFile),
            .windowIcon = "Icons/app_icon_128.png",
            .assetProblem = tableProblem};
}

void AppShell::addSearchFolders() {
    static constexpr const char* kFolders[] = {"Background", "Bgm",     "Buff",  "Daddy", "Data",
                                               "Dog",        "Etc",     "Flag",  "font",  "Food",
                                               "Friends",    "Goldbox", "Icons", "Logo",  "Mob",
                                               "Present",    "Rental",  "res",   "Sfx",   "Skills"};
    eng::FileUtils& files = eng::FileUtils::instance();
    for (const char* folder : kFolders) files.addSearchFolder(folder);
}

float AppShell::contentScaleFactorFor(float frameHeight) {
    // Both tests are strict, so a height of exactly 768 still takes the medium scale and exactly
    // 320 the small one, which is 1.
    if (frameHeight > kMediumSize.height) return scaleFrom(kLargeSize);
    if (frameHeight > kSmallSize.height) return scaleFrom(kMediumSize);
    return scaleFrom(kSmallSize);
}

void AppShell::startPlatformServices() const {
    const std::string data = eng::host::dataDir();
    const auto presenter = [](const GameServiceBoard& board) {
        ServiceBoardOverlay::present(board);
    };
    auto local = std::make_unique<LocalGameService>(data + "cloud");
    std::string why;
    // A data folder connected with `yarvel cloud connect` saves there; any other plays as ever.
    if (const auto account = data.empty() ? std::nullopt : cloud::loadAccount(data, &why)) {
        if (!account->passwordTrouble.empty())
            eng::logWarn("cloud", "the password could not be read: ", account->passwordTrouble);
        auto service = std::make_unique<WebDavGameService>(data, *account, std::move(local),
                                                           WebDavGameService::Retry{});
        service->setBoardPresenter(presenter);
        GameService::install(hostGameService(std::move(service), "gamedata"));
    } else {
        if (!why.empty()) eng::logWarn("cloud", why, "; playing without the cloud");
        local->setBoardPresenter(presenter);
        GameService::install(hostGameService(std::move(local), "gamedata"));
    }
    if (analyticsEnabled_)
        Analytics::install(std::make_unique<LocalAnalytics>(data + "analytics.jsonl"));
    else
        Analytics::install(std::make_unique<NoAnalytics>());
}

void AppShell::guardSavedGame() {
    if (eng::host::dataDir().empty()) return;
    // The store opens (and passes its check, or is put back from a backup) before its copy is
    // made: a copy of a damaged or foreign file would crowd out the good ones.
    BackupSavedGame();
}

bool AppShell::applicationDidFinishLaunching() {
    guardSavedGame();
    addSearchFolders();
    startPlatformServices();

    eng::Director& director = eng::Director::instance();
    if (!director.getView()) {
        auto view = eng::View::create("Yarvel");
        if (!view) return false;
        director.setView(std::move(view));
    }
    game_.emplace();
    SoundManager::getInstance()->Preload();
    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolution(kLaunchSize, eng::ResolutionPolicy::NoBorder);
    director.setBarColor(kBarColour);
    // The art is chosen for the play area as a phone screen one pixel per design unit, not for
    // the window: every window shows the same picture, only larger or smaller.
    eng::Screen::instance().setContentScaleFactor(contentScaleFactorFor(playAreaHeight()));

    eng::Scene* first = LoadingScene::createScene();
    if (!first) return false;
    director.runWithScene(first);
    gameevent::dispatch(gameevent::kAppActive);
    return true;
}

void AppShell::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
}

void AppShell::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    // A running GameScene listens for this and calls checkOfflineEarning.
    gameevent::dispatch(gameevent::kAppActive);
}

void AppShell::applicationWillTerminate() {
    Analytics::get().dispatchHits();
}
