/*
 * Renders one frame through the GPU's capture and returns the picture.
 */
#include "engine/platform/offscreen.h"

namespace engine {

Bitmap Offscreen::Capture(int width, int height) {
    return gpu.Capture(width, height, [&] { renderer.DrawFrame(gpu, width, height); });
}

}  // namespace engine
