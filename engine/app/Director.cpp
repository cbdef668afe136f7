// SPDX-License-Identifier: MIT
#include "engine/app/Director.h"

#include <algorithm>

#include "engine/app/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) interval_ = seconds;
}

void Director::runWithScene(Scene* scene) {
    // A null scene also goes this way and is dropped there. The two methods call each other but
    // cannot loop, since replaceScene comes back only with a real scene and no running one.
    if (running_ || !scene) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    running_->onEnter();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (next_) finishTransition();  // a hand-over asked during one completes the first at once
    next_ = scene;
    fadeDuration_ = std::max(0.f, fadeSeconds);
    fadeElapsed_ = 0.f;
    next_->onEnter();
    if (fadeDuration_ == 0.f) finishTransition();
}

void Director::finishTransition() {
    // The local reference holds the old scene through its exit and cleanup. Both members change
    // first, so code run by those hooks already sees the new scene as running.
    Ref<Scene> old = running_;
    running_ = next_;
    next_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
}

Scene* Director::getRunningScene() const {
    if (next_ && fadeElapsed_ >= fadeDuration_ * 0.5f) return next_.get();
    return running_.get();
}

void Director::stopAnimation() {
    animating_ = false;
    setWorldPaused(true);
}

void Director::startAnimation() {
    animating_ = true;
    setWorldPaused(false);
}

void Director::tick(float dt) {
    if (next_) {
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) finishTransition();
    }
    tickWorld(dt);
}

void Director::beginFrame(Renderer& renderer) const {
    const Screen& screen = Screen::instance();
    renderer.beginFrame(screen.designToPixels(), barColor_);
    const Rect play = screen.playRect();
    renderer.fillRect(Affine{1.f, 0.f, 0.f, 1.f, play.origin.x, play.origin.y}, play.size,
                      QuadColors::solid(Color4B(0, 0, 0, 255)));
    renderer.pushClip(play);
}

void Director::draw(Renderer& renderer) {
    Scene* scene = getRunningScene();
    if (scene) scene->visit(renderer, DrawState{});
    if (!next_ || fadeDuration_ <= 0.f) return;
    const float half = fadeDuration_ * 0.5f;
    const float dark =
        fadeElapsed_ < half ? fadeElapsed_ / half : 1.f - (fadeElapsed_ - half) / half;
    const auto alpha = static_cast<std::uint8_t>(std::clamp(dark, 0.f, 1.f) * 255.f + 0.5f);
    const Rect visible = Screen::instance().playRect();
    renderer.fillRect(Affine{1.f, 0.f, 0.f, 1.f, visible.origin.x, visible.origin.y}, visible.size,
                      QuadColors::solid(Color4B(0, 0, 0, alpha)));
}

void Director::shutdown() {
    for (Ref<Scene>* s : {&next_, &running_}) {
        if (!*s) continue;
        (*s)->onExit();
        (*s)->cleanup();
        s->reset();
    }
    view_.reset();
    ended_ = false;
}

}  // namespace eng
