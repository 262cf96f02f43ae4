#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/geometry.h"

namespace engine {

/// The one texture that everything is drawn from, so that a frame needs few draw calls and the simplest of shaders.
/// Pictures and glyphs are packed into it on first use. Nothing is ever taken out: when it is full it starts again
/// empty, and it grows only when what is on screen needs more. It makes no OpenGL call; Gpu collects the uploads.
///
/// A frame that shows pictures not yet made is drawn twice: the first pass only schedules their bitmaps, which are then
/// made side by side on several threads, and the second packs them in the order in which it draws, as one pass would.
class Atlas {
public:
    static constexpr int kLargestBitmap = 3000;
    static constexpr int kFirstSide = 2048;
    static constexpr int kLargestSide = 4096;  // 64 MB

    struct Upload {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    /// A bitmap cut from a larger one, with the place of its top left corner in that one.
    struct Piece {
        Bitmap bitmap;
        glm::ivec2 corner{0};
    };

    /// A bitmap scheduled in one pass of a frame, to be made before the next.
    struct Job {
        const void* owner = nullptr;
        float scale = 0;
        /// What it makes, for the order in which jobs are taken.
        glm::ivec2 size{0};
        std::function<Piece()> make;
        Piece piece;
        /// Why there is no piece, when making it threw.
        std::string problem;
        bool made = false;
    };

    Atlas();

    /// Returns the texture coordinates of the bitmap's bottom left (min) and top right (max) corners. With no room it
    /// returns nothing, and the atlas is full until StartAgain.
    std::optional<Rect> Add(const Bitmap& bitmap);
    /// Whether the frame must be drawn again before it is whole: there was no room, or bitmaps wait to be made.
    bool Full() const { return full || unmade > 0; }
    /// Whether all that was added since the atlas was last emptied found room.
    bool HasRoom() const { return !full; }
    /// Makes what is scheduled; then, if there was no room, empties the atlas, which grows or makes everything coarser
    /// if it filled up too soon.
    void StartAgain();
    /// Ends a frame that is whole, and with it the jobs of its passes.
    void CountFrame();

    /// Has `make` run before the frame is drawn again, beside other jobs. The same owner and scale scheduled twice in a
    /// frame are one job. `make` must touch nothing that another job or the main thread may change meanwhile.
    void Schedule(const void* owner, float scale, glm::ivec2 size, std::function<Piece()> make);
    /// The job of this frame for that owner and scale once it has been made, else null.
    const Job* Finished(const void* owner, float scale) const;

    /// Coordinates handed out under another generation are void. No two atlases share a generation.
    int Generation() const { return generation; }
    /// Changes with every bitmap added and every fresh start, so that where glyphs were found may be kept until then.
    /// No two atlases share a revision.
    uint64_t Revision() const { return revision; }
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
    void Revise();
    void MakeScheduled();
    std::optional<glm::ivec2> Reserve(int width, int height);
    void Raise(size_t first, Ledge ledge);

    glm::ivec2 size;
    std::vector<Ledge> skyline;
    std::vector<Upload> uploads;
    std::vector<Job> jobs;
    int unmade = 0;
    Vec2 white{0};
    int generation = 0;
    uint64_t revision = 0;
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
