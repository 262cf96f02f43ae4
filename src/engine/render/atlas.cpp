#include "engine/render/atlas.h"

#include <limits>

namespace engine {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;  // 64 MB
// Filling up again this soon means that the things in use do not fit, rather than that old ones have piled up.
constexpr int kCrowdedWithinFrames = 120;
constexpr float kDetailStep = 0.75f;

// Repeats the outermost pixels, so that filtering at an edge never reads a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &padded.At(1, y));
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

}  // namespace

Atlas::Atlas() : size(kFirstSide) {
    Clear();
}

std::optional<Rect> Atlas::Add(const Bitmap& bitmap) {
    const auto corner = Reserve(bitmap.width + 2, bitmap.height + 2);
    if (!corner) {
        full = true;
        return std::nullopt;
    }
    uploads.push_back({corner->x, corner->y, WithBorder(bitmap)});
    const Vec2 topLeft = *corner + 1;
    return Rect{(topLeft + Vec2(0, bitmap.height)) / Vec2(size), (topLeft + Vec2(bitmap.width, 0)) / Vec2(size)};
}

void Atlas::StartAgain() {
    if (framesSinceStart >= kCrowdedWithinFrames) {
        detail = std::min(1.f, detail / kDetailStep);
    } else if (size.y < kLargestSide) {
        size.y *= 2;
    } else if (size.x < kLargestSide) {
        size.x *= 2;
    } else if (framesSinceStart == 0) {
        detail *= kDetailStep;
    }
    Clear();
}

void Atlas::Clear() {
    static int generations = 0;
    generation = ++generations;
    framesSinceStart = 0;
    full = false;
    skyline = {{0, 0, size.x}};
    uploads.clear();

    Bitmap spot(2, 2);
    std::ranges::fill(spot.pixels, Pixel{255, 255, 255, 255});
    white = Add(spot)->Center();
}

// Takes the place on the skyline where the rectangle rests lowest.
std::optional<glm::ivec2> Atlas::Reserve(int width, int height) {
    size_t best = 0;
    int bestY = std::numeric_limits<int>::max();
    for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= size.x; ++first) {
        const int right = skyline[first].x + width;
        int y = 0;
        for (size_t i = first; i < skyline.size() && skyline[i].x < right && y < bestY; ++i) {
            y = std::max(y, skyline[i].y);
        }
        if (y < bestY) {
            best = first;
            bestY = y;
        }
    }
    if (bestY > size.y - height) return std::nullopt;
    const int x = skyline[best].x;
    Raise(best, {x, bestY + height, width});
    return glm::ivec2(x, bestY);
}

void Atlas::Raise(size_t first, Ledge ledge) {
    const int right = ledge.x + ledge.width;
    const auto begin = skyline.begin() + static_cast<ptrdiff_t>(first);
    const auto end = std::find_if(begin, skyline.end(), [&](const Ledge& old) { return old.x + old.width > right; });
    if (end != skyline.end() && end->x < right) {
        end->width -= right - end->x;
        end->x = right;
    }
    skyline.insert(skyline.erase(begin, end), ledge);
}

float RasterStep(float scale) {
    // The margin keeps a scale that is a step, but for rounding, from being taken to the next.
    return std::exp2(std::ceil(std::log2(scale) * 2 - 0.05f) / 2);
}

}  // namespace engine
