// SPDX-License-Identifier: MIT
#pragma once
// Where the game is shown: a resizable desktop window with a title, or, in a headless run, an
// in-memory surface of the same size. The play area's shape is chosen from its size at start;
// the Screen scales that picture into whatever size it has later.

#include <memory>
#include <optional>
#include <string>

#include "engine/app/WindowPlacement.h"
#include "engine/base/Types.h"

struct SDL_Window;

namespace eng {

class Renderer;
class SdlRenderer;

class View {
  public:
    /// A window (or headless surface) as the launch flags ask: headless or not, the --window
    /// size, else the window's size and place of the last run brought inside the screen's usable
    /// area, else the largest window of the play area's shape for that screen (WindowFit).
    /// nullptr (logged) when it cannot be made.
    static std::unique_ptr<View> create(const std::string& title);
    /// A window of `width` x `height` pixels, or that surface when `headless`.
    static std::unique_ptr<View> create(const std::string& title, bool headless, int width,
                                        int height);
    ~View();

    const std::string& getTitle() const { return title_; }
    bool isHeadless() const { return window_ == nullptr; }
    Renderer& renderer();

    /// Re-reads the drawable size after the window changed size; the play area keeps its shape.
    void refreshSize();
    /// Calls refreshSize when the drawable size differs from the one the Screen has: a window
    /// can change size without telling (leaving full screen with no window manager).
    void followSize();
    /// Desktop full screen, and back to the window's size and place from before it.
    void toggleFullscreen();
    bool isFullscreen() const;
    /// The window's size and place, or in full screen the ones it goes back to; nothing headless.
    std::optional<WindowPlacement> placement() const;
    /// Keeps the placement in the data folder for the next run (a window only), by the corner of
    /// its frame, where the next run's window is put.
    void rememberPlacement() const;

    /// A point in window coordinates (SDL's, y down) to design units.
    Vec2 windowToDesign(Vec2 windowPoint) const;
    /// A point given as fractions of the window (touch fingers) to design units.
    Vec2 normalizedToDesign(Vec2 fraction) const;

  private:
    static std::unique_ptr<View> openFitted(const std::string& title,
                                            const std::optional<WindowPlacement>& last);
    static SDL_Window* openWindow(const std::string& title, int x, int y, int width, int height);
    /// The view of `window` (destroyed when no renderer can be made), laid out for `layoutSize`.
    static std::unique_ptr<View> withRenderer(const std::string& title, SDL_Window* window,
                                              Size layoutSize);
    View(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer,
         Size layoutSize);
    WindowPlacement currentPlacement() const;
    /// The window manager's frame above and left of the window (none without one).
    struct Frame {
        int top = 0;
        int left = 0;
    };
    Frame frame() const;

    std::string title_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    /// The window as it was before going full screen.
    WindowPlacement windowed_;
    Frame windowedFrame_;
    /// Full screen made by covering the screen, where no window manager does it.
    bool coversScreen_ = false;
};

}  // namespace eng
