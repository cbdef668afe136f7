// SPDX-License-Identifier: MIT
#include "sim/SimSession.h"

#include <memory>

#include "app/AppShell.h"
#include "app/GameScene.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"
#include "platform/Analytics.h"
#include "platform/GameService.h"
#include "platform/LocalGameService.h"

SimSession::SimSession(const std::filesystem::path& dataDir, std::uint32_t seed, double clockStart)
    : dataDir_(dataDir), seed_(seed) {
    eng::host::setDataDir(dataDir_.string());
    // Emptied before the app adds its own folders, so those of an earlier session in the same
    // process do not linger.
    eng::FileUtils::instance().clearSearchFolders();
    AppShell::addSearchFolders();
    eng::Audio::install(eng::Audio::create(true));
    eng::Clock::instance().useVirtualTime(clockStart);
    eng::Director::instance().setAnimationInterval(kStep);
}

SimSession::~SimSession() {
    close();
    eng::Director::instance().shutdown();
    eng::ReleasePool::current().drain();
}

bool SimSession::open() {
    if (scene_) return true;
    // Every launch of a seeded run draws the same numbers, as the --seed flag makes the app do.
    eng::seedRandomEngine(seed_);
    // A return is a new process: the scene makes a fresh game, and only the store carries over.
    const std::string folder = eng::host::dataDir();
    GameService::install(std::make_unique<LocalGameService>(folder + "cloud"));
    Analytics::install(std::make_unique<NoAnalytics>());
    frames_.emplace();
    eng::Scene* scene = GameScene::createScene();
    if (!scene) return false;
    eng::Director::instance().runWithScene(scene);
    eng::ReleasePool::current().drain();
    for (const auto& child : scene->getChildren())
        if (auto* game = dynamic_cast<GameScene*>(child.get())) scene_ = game;
    return scene_ != nullptr;
}

void SimSession::close() {
    // Comes ahead of the scene check because open() may have set it and then failed to make a
    // scene.
    frames_.reset();
    if (!scene_) return;
    // The pointer does not own the scene, so it is cleared before the shutdown lets the scene go.
    scene_ = nullptr;
    eng::Director::instance().shutdown();
    eng::EventDispatcher::instance().removeAllListeners();
    eng::ReleasePool::current().drain();
    eng::SettingsStore::closeShared();
}

void SimSession::passTime(double seconds) {
    eng::Clock::instance().advance(seconds);
    elapsed_ += seconds;
}

void SimSession::step() {
    // The clock moves first, so the frame already sees its new time.
    eng::Clock::instance().advance(kStep);
    eng::Director::instance().tick(static_cast<float>(kStep));
    eng::ReleasePool::current().drain();
    eng::SettingsStore::endFrame();
    elapsed_ += kStep;
}
