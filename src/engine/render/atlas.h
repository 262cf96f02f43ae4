#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/geometry.h"

namespace engine {

/// The one texture that everything is drawn from, so that a frame needs few draw calls and the simplest of shaders.
/// Pictures and glyphs are packed into it on first use. Nothing is ever taken out: when it is full it starts again
/// empty, and it grows only when what is on screen needs more. It makes no OpenGL call; Gpu collects the uploads.
class Atlas {
public:
    static constexpr int kLargestBitmap = 3000;

    struct Upload {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    Atlas();

    /// Returns the texture coordinates of the bitmap's bottom left (min) and top right (max) corners. With no room it
    /// returns nothing, and the atlas is full until StartAgain.
    std::optional<Rect> Add(const Bitmap& bitmap);
    bool Full() const { return full; }
    void StartAgain();
    void CountFrame() { ++framesSinceStart; }

    /// Coordinates handed out under another generation are void. No two atlases share a generation.
    int Generation() const { return generation; }
    /// Below 1 when even the largest texture cannot hold one frame: everything is then rasterised that much coarser.
    float Detail() const { return detail; }
    glm::ivec2 Size() const { return size; }
    /// The texture coordinates of a plain white spot.
    Vec2 White() const { return white; }

    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    /// One step of the outline of what has been packed so far.
    struct Ledge {
        int x;
        int y;
        int width;
    };

    void Clear();
    std::optional<glm::ivec2> Reserve(int width, int height);
    void Raise(size_t first, Ledge ledge);

    glm::ivec2 size;
    std::vector<Ledge> skyline;
    std::vector<Upload> uploads;
    Vec2 white{0};
    int generation = 0;
    int framesSinceStart = 0;
    float detail = 1;
    bool full = false;
};

/// The smallest of the scales at which things are rasterised that is not below `scale`. Having few of them lets
/// whatever grows or shrinks on screen reuse its bitmaps.
float RasterStep(float scale);

/// Whether a bitmap made at one scale still looks sharp, and not ragged, when drawn at another.
inline bool RasterServes(float made, float drawn) {
    return made >= drawn * 0.95f && made <= drawn * 2.05f;
}

}  // namespace engine
