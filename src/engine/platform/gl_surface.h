#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// A window of SDL's with a current OpenGL ES 2 context. There can be one at a time.
class GlSurface {
public:
    /// A resizable window on the user's display, of a phone's shape. Throws, with one line that says why, when there is
    /// no display or it cannot draw.
    explicit GlSurface(const std::string& title);
    /// A context that needs no display, for drawing into buffers.
    GlSurface();
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* Handle() const { return window; }

private:
    void Open(const std::string& title, int width, int height, unsigned flags);
    void Close();
    [[noreturn]] void Fail(const std::string& problem);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
