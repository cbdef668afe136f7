// SPDX-License-Identifier: MIT
#include "engine/app/View.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/WindowFit.h"
#include "engine/app/WindowIcon.h"
#include "engine/app/WindowManagerCheck.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace eng {
namespace {

DesktopArea usableArea(int display) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0)
        return {0, 0, 540, 960};
    return {r.x, r.y, r.w, r.h};
}

/// The screen a remembered window lies on most (the first when it lies on none).
int displayUnder(const WindowPlacement& p) {
    const SDL_Rect window{p.x, p.y, p.width, p.height};
    int best = 0;
    long bestArea = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        SDL_Rect both{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (!SDL_IntersectRect(&window, &bounds, &both)) continue;
        const long area = static_cast<long>(both.w) * both.h;
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

// SDL places a window, and reads its place back, by its frame's corner.
WindowPlacement insideOf(SDL_Window* window, const WindowFrame& frame) {
    WindowPlacement p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    p.x += frame.left;
    p.y += frame.top;
    return p;
}

constexpr int kMoveRequests = 2;

/// Lets the window manager act on what was asked (events stay queued).
void settle() {
    constexpr int kPumps = 10;
    for (int i = 0; i < kPumps; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

/// The frame a window manager put around the new window. It says so a moment after the window
/// shows: a few events are pumped (and left queued) until it has.
WindowFrame frameOf(SDL_Window* window) {
    WindowFrame f;
    if (!hasWindowManager(window)) return f;
    constexpr int kTries = 30;
    for (int i = 0; i < kTries; ++i) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) == 0 &&
            (f.top > 0 || f.left > 0))
            return f;
        SDL_Delay(10);
    }
    return WindowFrame{};
}

}  // namespace

std::unique_ptr<View> View::create(const std::string& title) {
    const LaunchOptions& o = Application::options();
    if (o.headless || o.windowGiven)
        return create(title, o.headless, o.windowWidth, o.windowHeight);
    return openFitted(title, loadWindowPlacement(windowPlacementPath()));
}

std::unique_ptr<View> View::create(const std::string& title, bool headless, int width, int height) {
    if (!headless) {
        SDL_Window* window =
            openWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height);
        return window ? withRenderer(title, window, Size(width, height)) : nullptr;
    }
    auto renderer = SdlRenderer::forSurface(width, height);
    if (!renderer) return nullptr;
    return std::unique_ptr<View>(
        new View(title, nullptr, std::move(renderer), Size(width, height)));
}

std::unique_ptr<View> View::openFitted(const std::string& title,
                                       const std::optional<WindowPlacement>& last) {
    const DesktopArea area = usableArea(last ? displayUnder(*last) : 0);
    const float shape = Screen::windowShapeFor(
        Size(static_cast<float>(area.width), static_cast<float>(area.height)));
    // A remembered window opens where it was (its frame's corner), a first one in the middle.
    const WindowPlacement first = largestWindowIn(area, shape, WindowFrame{});
    const WindowPlacement wanted = last ? *last : first;
    SDL_Window* window = openWindow(title, wanted.x, wanted.y, wanted.width, wanted.height);
    if (!window) return nullptr;
    // Only now is the frame known: the window is made to fit with it.
    const WindowFrame frame = frameOf(window);
    const WindowPlacement now = insideOf(window, frame);
    const WindowPlacement fitted =
        last ? fittedInto(area, now, frame) : largestWindowIn(area, shape, frame);
    if (fitted.width != now.width || fitted.height != now.height)
        SDL_SetWindowSize(window, fitted.width, fitted.height);
    if (fitted.x != now.x || fitted.y != now.y) {
        // A window manager busy showing the new window may miss the first request.
        for (int i = 0; i < kMoveRequests; ++i) {
            SDL_SetWindowPosition(window, fitted.x - frame.left, fitted.y - frame.top);
            settle();
        }
    }
    return withRenderer(title, window, Size(fitted.width, fitted.height));
}

SDL_Window* View::openWindow(const std::string& title, int x, int y, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logError("app", "cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    showAppIcon(window);
    return window;
}

std::unique_ptr<View> View::withRenderer(const std::string& title, SDL_Window* window,
                                         Size layoutSize) {
    auto renderer = SdlRenderer::forWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<View>(new View(title, window, std::move(renderer), layoutSize));
}

View::View(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer,
           Size layoutSize)
    : title_(std::move(title)), window_(window), renderer_(std::move(renderer)) {
    // The play area takes the shape the window has at its start and keeps it for the run (the
    // size asked for: the window manager may take a moment to give it).
    Screen::instance().layOutFor(layoutSize);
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
