// SPDX-License-Identifier: MIT
#include "engine/app/View.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/WindowIcon.h"
#include "engine/app/WindowManagerCheck.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace eng {
namespace {

// Of a remembered place, at least this much of the window (or all of a smaller one) must lie on
// a screen that is there now; else the window opens in the middle, where the player can find it.
constexpr int kMustShow = 64;

bool isOnAScreen(const WindowPlacement& p) {
    const SDL_Rect window{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        SDL_Rect both{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_IntersectRect(&window, &bounds, &both) && both.w >= std::min(kMustShow, p.width) &&
            both.h >= std::min(kMustShow, p.height))
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<View> View::create(const std::string& title) {
    const LaunchOptions& o = Application::options();
    if (o.headless || o.windowGiven)
        return create(title, o.headless, o.windowWidth, o.windowHeight);
    const std::optional<WindowPlacement> last = loadWindowPlacement(windowPlacementPath());
    if (!last) return create(title, false, o.windowWidth, o.windowHeight);
    const int centred = SDL_WINDOWPOS_CENTERED;
    const bool placed = isOnAScreen(*last);
    return open(title, placed ? last->x : centred, placed ? last->y : centred, last->width,
                last->height);
}

std::unique_ptr<View> View::create(const std::string& title, bool headless, int width, int height) {
    if (!headless)
        return open(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height);
    auto renderer = SdlRenderer::forSurface(width, height);
    if (!renderer) return nullptr;
    return std::unique_ptr<View>(new View(title, nullptr, std::move(renderer)));
}

std::unique_ptr<View> View::open(const std::string& title, int x, int y, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    return std::unique_ptr<View>(new View(title, window, std::move(renderer)));
}

View::View(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : title_(std::move(title)), window_(window), renderer_(std::move(renderer)) {
    // The play area takes the shape the window has now and keeps it for the run.
    Screen::instance().setPlayShape(
        Screen::playShapeFor(Size(static_cast<float>(renderer_->pixelWidth()),
                                  static_cast<float>(renderer_->pixelHeight()))));
    refreshSize();
    if (window_) windowed_ = currentPlacement();
}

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

void View::followSize() {
    if (!window_) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    const Size frame = Screen::instance().frameSize();
    if (static_cast<float>(w) != frame.width || static_cast<float>(h) != frame.height)
        refreshSize();
}

bool View::isFullscreen() const {
    return window_ &&
           (coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

WindowPlacement View::currentPlacement() const {
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

std::optional<WindowPlacement> View::placement() const {
    if (!window_) return std::nullopt;
    return isFullscreen() ? windowed_ : currentPlacement();
}

View::Frame View::frame() const {
    Frame f;
    if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, nullptr, nullptr) != 0) f = Frame{};
    return f;
}

void View::rememberPlacement() const {
    std::optional<WindowPlacement> p = placement();
    if (!p) return;
    // A new window is placed by its frame's corner, the title bar included, while the place read
    // back is the inside's: the frame is taken off, or each run would open a title bar lower.
    const Frame f = isFullscreen() ? windowedFrame_ : frame();
    p->x -= f.left;
    p->y -= f.top;
    saveWindowPlacement(windowPlacementPath(), *p);
}

void View::toggleFullscreen() {
    if (!window_) return;
    if (!isFullscreen()) {
        windowed_ = currentPlacement();
        windowedFrame_ = frame();
        if (hasWindowManager(window_)) {
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                logWarn("app", "cannot switch to full screen: ", SDL_GetError());
        } else {
            // Nobody would answer the request: the window covers its screen itself.
            SDL_Rect screen{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) ==
                0) {
                SDL_SetWindowPosition(window_, screen.x, screen.y);
                SDL_SetWindowSize(window_, screen.w, screen.h);
                coversScreen_ = true;
            }
        }
    } else {
        if (coversScreen_)
            coversScreen_ = false;
        else if (SDL_SetWindowFullscreen(window_, 0) != 0)
            logWarn("app", "cannot leave full screen: ", SDL_GetError());
        // A window manager puts the window back as it was, and this asks for the same; without
        // one, this is what puts it back.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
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
