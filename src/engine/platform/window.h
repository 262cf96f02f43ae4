#pragma once

#include <string>
#include <string_view>

#include "engine/platform/gl_surface.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace engine {

class Engine;

/// The game's window on the desktop, which stands in for the phone: the mouse is the finger.
class Window {
public:
    /// Gives the virtual screen the window's shape. Throws, with one line that says why, when there is no display.
    explicit Window(const std::string& title);

    /// Shows one of the game's pictures in the title bar and the task list.
    void SetIcon(std::string_view sprite);

    /// Steps and draws the game until it asks to quit, the window is closed or the process is told to end. Then runs
    /// the quit hooks.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event);
    void FitScreen();
    Vec2 ToScreen(int x, int y) const;

    GlSurface surface;
    Gpu gpu;
    Renderer renderer;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

}  // namespace engine
