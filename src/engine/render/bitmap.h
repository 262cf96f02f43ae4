#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Four bytes in the order that OpenGL reads them.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first, their colours already multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
