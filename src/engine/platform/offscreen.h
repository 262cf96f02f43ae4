#pragma once

#include "engine/platform/gl_surface.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws the game with no window and no display, for screenshots and benchmarks. The context that it holds is slow to
/// start and large, so make one when the first picture is wanted, and keep it.
///
///     offscreen.Capture(563, 1218).SavePng("menu.png");
class Offscreen {
public:
    /// The scene as a window of that size would show it. Call Screen::FitTo with the same size before the scene runs.
    Bitmap Capture(int width, int height);

private:
    GlSurface surface;
    Gpu gpu;
    Renderer renderer;
};

}  // namespace engine
