/*
 * Writes a bitmap out as a PNG through SDL_image, turning any failure into an exception.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixel memory instead of copying it, so freeing the surface leaves
    // the bitmap's pixels alone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace engine
