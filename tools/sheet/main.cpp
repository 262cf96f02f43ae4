// Draws a contact sheet of sprites with the game's own renderer:
//
//     zolvane-sheet sheet.png items/sword items/sword@level2 heroes/

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "engine/core/fault.h"
#include "engine/platform/assets.h"
#include "engine/platform/gl_surface.h"
#include "engine/render/artwork.h"
#include "engine/render/gpu.h"
#include "engine/render/shape.h"
#include "engine/text/text_layout.h"

namespace {

using namespace engine;

constexpr Color kBackground = Color::Hex(0x54406e);
constexpr TextEdge kCaptionEdge{Color::Hex(0x2b1d3a), 0.11f, 0.07f};
constexpr float kCaptionHeight = 30;
constexpr float kCaptionSize = 18;
constexpr float kMargin = 8;

// A name that ends in "/" stands for every picture of that folder.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
    constexpr std::string_view kFolder = "art/";
    constexpr std::string_view kExtension = ".svg";
    std::vector<std::string> sprites;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            sprites.push_back(name);
            continue;
        }
        for (const std::string& file :
             Assets::List(std::string(kFolder) + name.substr(0, name.size() - 1), kExtension)) {
            // Cuts the folder and the extension off the path: "art/items/sword.svg" has 19
            // characters, so 19 - 4 - 4 = 11 are kept from position 4, giving "items/sword".
            sprites.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
        }
    }
    return sprites;
}

void DrawCell(DrawList& list, const std::string& sprite, Vec2 corner, float side) {
    if (const Artwork* artwork = Artwork::Find(sprite)) {
        // The longer side of the picture fills the cell less a margin at each end, and the shorter
        // keeps its proportion. With a side of 220, artwork of 100 by 50 gets a half size of 102
        // by 51.
        const Vec2 half = artwork->size * ((side / 2 - kMargin) / std::max(artwork->size.x, artwork->size.y));
        const Vec2 center = corner + Vec2(side / 2, kCaptionHeight + side / 2);
        Shape(list, {}, artwork, {center - half, center + half}).Draw({});
    }
    const TextLayout caption(RichText::Literal(sprite, kCaptionSize),
                             {.size = {side - kMargin, kCaptionHeight}, .smallestScale = 0.4f});
    caption.Draw(list, Placed(corner + Vec2(kMargin / 2, 0), {1, 1}), kWhite, kCaptionEdge, {});
}

Bitmap DrawSheet(const std::vector<std::string>& sprites, int side, int columns) {
    const int count = static_cast<int>(sprites.size());
    // Rounds up, so that 15 sprites in 7 columns take (15 + 6) / 7 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell(side, side + kCaptionHeight);
    // Fewer sprites than columns narrow the sheet: 3 sprites at 220 make it 660 wide, not 1540.
    const Vec2 size = cell * Vec2(std::min(count, columns), rows);

    DrawList list;
    list.Build(size, 1, [&] {
        for (int i = 0; i < count; ++i) {
            // The first row gets the largest y. Of 15 sprites in 7 columns, sprite 0 lies in row 2
            // and sprite 14 in row 0.
            DrawCell(list, sprites[i], cell * Vec2(i % columns, rows - 1 - i / columns), cell.x);
        }
    });
    // Declared before the Gpu, so that it is made first and destroyed last.
    const GlSurface surface;
    Gpu gpu;
    return gpu.Capture(RoundToInt(size.x), RoundToInt(size.y), [&] {
        gpu.Clear(kBackground);
        gpu.Draw(list, {{0, 0}, size});
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> names;
    int side = 220;
    int columns = 7;
    CLI::App app("Draws a contact sheet of the game's sprites.");
    app.add_option("output", output, "The PNG file to write")->required();
    app.add_option("sprites", names, "Sprite names, or folders such as items/")->required();
    // The least side of 32 still leaves 32 / 2 - 8 = 8 for half a picture, and at least one column
    // keeps the row count from dividing by zero.
    app.add_option("--cell", side, "Pixels to a picture")->check(CLI::Range(32, 2048));
    app.add_option("--columns", columns, "Pictures to a row")->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    try {
        DrawSheet(Expand(names), side, columns).SavePng(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvane-sheet: %s\n", error.what());
        return 1;
    }
    // Faults counted without an exception fail the run too, though the PNG has been written by
    // then.
    return FaultCount() == 0 ? 0 : 1;
}
