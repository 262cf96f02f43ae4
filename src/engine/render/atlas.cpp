#include "engine/render/atlas.h"

#include <atomic>
#include <limits>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// Filling up again this soon means that the things in use do not fit, rather than that old ones have piled up.
constexpr int kCrowdedWithinFrames = 120;
constexpr float kDetailStep = 0.75f;
// Making bitmaps is all that these threads do, and a frame waits for the last of them.
constexpr unsigned kMostThreads = 8;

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
    Revise();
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
    if (unmade > 0) MakeScheduled();
    if (!full) return;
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

void Atlas::CountFrame() {
    ++framesSinceStart;
    jobs.clear();
}

void Atlas::Schedule(const void* owner, float scale, glm::ivec2 bitmapSize, std::function<Piece()> make) {
    const auto same = [&](const Job& job) { return job.owner == owner && job.scale == scale; };
    if (std::ranges::any_of(jobs, same)) return;
    jobs.push_back({.owner = owner, .scale = scale, .size = bitmapSize, .make = std::move(make)});
    ++unmade;
}

const Atlas::Job* Atlas::Finished(const void* owner, float scale) const {
    const auto job =
        std::ranges::find_if(jobs, [&](const Job& job) { return job.owner == owner && job.scale == scale; });
    return job != jobs.end() && job->made ? &*job : nullptr;
}

void Atlas::MakeScheduled() {
    std::vector<Job*> waiting;
    for (Job& job : jobs) {
        if (!job.made) waiting.push_back(&job);
    }
    // The largest first, so that no thread is left with a big one when the others are done.
    std::ranges::stable_sort(waiting, std::greater{},
                             [](const Job* job) { return static_cast<int64_t>(job->size.x) * job->size.y; });
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < waiting.size(); i = next++) {
            Job& job = *waiting[i];
            try {
                job.piece = job.make();
            } catch (const std::exception& error) {
                job.problem = error.what();
            } catch (...) {
                job.problem = "an unknown error";
            }
        }
    };
    {
        const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        const size_t helpers = std::min<size_t>(cores, waiting.size()) - 1;
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers; ++i) {
            // A thread that the system refuses leaves its share to the others, this one among them.
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
        }
        work();
    }
    for (Job* job : waiting) {
        job->made = true;
        job->make = nullptr;
    }
    unmade = 0;
}

void Atlas::Revise() {
    static uint64_t revisions = 0;
    revision = ++revisions;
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
