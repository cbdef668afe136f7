// SPDX-License-Identifier: MIT
#include "engine/testscene/TestSceneApp.h"

#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/testscene/TestScene.h"

namespace eng {

bool TestSceneApp::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    if (!director.getView()) {
        auto view = View::create("Engine test scene");
        if (!view) return false;
        director.setView(std::move(view));
    }
    director.setAnimationInterval(1.0 / 60.0);
    // Has to precede TestScene::create, which lays itself out by the visible size.
    director.setDesignResolution(Size(1000.f, 1156.f), ResolutionPolicy::FixedWidth);
    director.runWithScene(TestScene::create());
    return true;
}

void TestSceneApp::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
}

void TestSceneApp::applicationWillEnterForeground() {
    Director::instance().startAnimation();
}

}  // namespace eng
