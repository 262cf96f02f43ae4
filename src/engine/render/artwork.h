#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// One drawing of assets/art, in one variant, whole or one part of it: what stands behind a Sprite. Its measures are
/// read from the SVG file; pixels are made only when it is drawn, at the size that it is drawn.
///
/// Measures are in pixels of the virtual screen, from the drawing's bottom left corner. A part keeps the size of the
/// whole drawing and has its own pivot.
class Artwork {
public:
    /// The picture named "folder/file[@variant+variant][:part]", which stays for good. Null when there is none; that is
    /// a fault, reported once for each name.
    static const Artwork* Find(std::string_view name);
    /// Whether Find would succeed. A miss is no fault.
    static bool Exists(std::string_view name);

    /// Throws when the text is no SVG drawing or lacks the part. `palettes` is the folder's palettes.json, or empty.
    Artwork(std::string name, std::string_view svgText, std::string_view palettes = {});

    /// The painted area of the picture and its place in the atlas, for drawing at `scale` bitmap pixels to one of its
    /// own. Nothing for a blank picture, while the atlas is full, or while its bitmap, or one drawn before it in the
    /// frame, waits to be made.
    std::optional<Patch> Rasterized(Atlas& atlas, float scale) const;
    /// A picture that cannot be drawn is a fault, and blank.
    Bitmap Rasterize(int width, int height) const;

    Vec2 Borders() const { return lowBorder + highBorder; }
    bool IsSliced() const { return Borders() != Vec2(0); }

    std::string name;
    Vec2 size;
    Vec2 pivot;
    /// The widths of the edges that a sliced picture keeps unstretched: left and bottom, right and top.
    Vec2 lowBorder;
    Vec2 highBorder;
    /// The names of the parts that this variant shows, back to front.
    std::vector<std::string> parts;

private:
    /// Safe on any thread, beside others. Throws when the picture cannot be drawn.
    Bitmap Draw(int width, int height) const;

    struct Raster {
        float scale = 0;
        std::optional<Patch> patch;
    };

    std::string viewBox;
    std::string body;  // the SVG text from the root's own attributes on
    mutable std::vector<Raster> rasters;
    mutable int rasterGeneration = 0;
};

}  // namespace engine
