#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class DrawList;

/// The OpenGL ES 2 side of drawing: the atlas's texture, the buffers and the shader. It must be made, used and
/// destroyed while one and the same context is current.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Fills the frame buffer, or a rectangle of it. Rectangles are in its pixels, from the bottom left.
    void Clear(Color color);
    void Clear(Color color, const Rect& area);
    void Draw(DrawList& list, const Rect& viewport);
    /// Waits until all that was asked has been drawn, so that it can be timed.
    void Finish();
    /// Has `draw` draw into a buffer of the given size instead, and returns the result.
    Bitmap Capture(int width, int height, const std::function<void()>& draw);

private:
    struct Program {
        unsigned id = 0;
        int screenSize = 0;
        int uvScale = 0;
    };

    static Program Link(bool effects);
    void UpdateTexture(DrawList& list);

    Program plain;
    Program withEffects;
    unsigned texture = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    glm::ivec2 textureSize{0};
};

}  // namespace engine
