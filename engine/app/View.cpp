#include "engine/app/View.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/WindowIcon.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace eng {

std::unique_ptr<View> View::create(const std::string& title) {
    const LaunchOptions& o = Application::options();
    return create(title, o.headless, o.windowWidth, o.windowHeight);
}

std::unique_ptr<View> View::create(const std::string& title, bool headless, int width, int height) {
    if (headless) {
        auto renderer = SdlRenderer::forSurface(width, height);
        if (!renderer) return nullptr;
        std::unique_ptr<View> view(new View(title, nullptr, std::move(renderer)));
        view->refreshSize();
        return view;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logError("app", "cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    showAppIcon(window);
    auto renderer = SdlRenderer::forWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<View> view(new View(title, window, std::move(renderer)));
    view->refreshSize();
    return view;
}

View::View(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : title_(std::move(title)), window_(window), renderer_(std::move(renderer)) {}

View::~View() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

Renderer& View::renderer() {
    return *renderer_;
}

void View::refreshSize() {
    renderer_->refreshOutputSize();
    Screen::instance().setFrameSize(Size(static_cast<float>(renderer_->pixelWidth()),
                                         static_cast<float>(renderer_->pixelHeight())));
}

void View::toggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarn("app", "cannot switch full screen: ", SDL_GetError());
    refreshSize();
}

Vec2 View::windowToDesign(Vec2 windowPoint) const {
    int w = renderer_->pixelWidth();
    int h = renderer_->pixelHeight();
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    const float sx =
        w > 0 ? static_cast<float>(renderer_->pixelWidth()) / static_cast<float>(w) : 1.f;
    const float sy =
        h > 0 ? static_cast<float>(renderer_->pixelHeight()) / static_cast<float>(h) : 1.f;
    return Screen::instance().pixelsToDesign(Vec2(windowPoint.x * sx, windowPoint.y * sy));
}

Vec2 View::normalizedToDesign(Vec2 fraction) const {
    return Screen::instance().pixelsToDesign(
        Vec2(fraction.x * static_cast<float>(renderer_->pixelWidth()),
             fraction.y * static_cast<float>(renderer_->pixelHeight())));
}

}  // namespace eng
