#pragma once
// Where the game is shown: a resizable desktop window with a title, or, in a headless run, an
// in-memory surface of the same size. The design resolution (Screen) follows its pixel size.

#include <memory>
#include <string>

#include "engine/base/Types.h"

struct SDL_Window;

namespace eng {

class Renderer;
class SdlRenderer;

class View {
  public:
    /// A window (or headless surface) as the launch flags ask: size, headless or not. nullptr
    /// (logged) when it cannot be made.
    static std::unique_ptr<View> create(const std::string& title);
    /// A window of `width` x `height` pixels, or that surface when `headless`.
    static std::unique_ptr<View> create(const std::string& title, bool headless, int width,
                                        int height);
    ~View();

    const std::string& getTitle() const { return title_; }
    bool isHeadless() const { return window_ == nullptr; }
    Renderer& renderer();

    /// Re-reads the drawable size after the window changed size; the design policy is kept.
    void refreshSize();
    void toggleFullscreen();
    /// A point in window coordinates (SDL's, y down) to design units.
    Vec2 windowToDesign(Vec2 windowPoint) const;
    /// A point given as fractions of the window (touch fingers) to design units.
    Vec2 normalizedToDesign(Vec2 fraction) const;

  private:
    View(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);

    std::string title_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
