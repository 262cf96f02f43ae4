/*
 * Loads SVG pictures by name and turns them into bitmaps and atlas patches. Lookup loads a name
 * once and remembers the outcome, failures included. The constructor cuts the document down to the
 * wanted variants and part, reads its measures, and keeps the rest as recoloured text that Draw
 * completes with a root of the size asked for. Rasterized answers from its cached patches or
 * schedules a drawing, which a later call packs into the atlas; until then it returns nothing.
 */
#include "engine/render/artwork.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/fault.h"
#include "engine/core/json_value.h"
#include "engine/core/strings.h"
#include "engine/platform/assets.h"

namespace engine {
namespace {

// Anything drawn smaller than this shares one bitmap, so that a pop from nothing does not make a dozen.
constexpr float kSmallestRasterSide = 12;
// Small pictures are mostly outline, which a finer bitmap keeps crisp between pixels, and they cost little room.
constexpr float kOversampledUpToSide = 200;
// A picture that would measure 100 pixels on its longer side is made for 130.
constexpr float kOversampling = 1.3f;

// A name has the form file@variant+variant:part. "ui/button@red+big:icon" gives the file
// "ui/button", the variants "red" and "big", and the part "icon". A further "@" separates variants
// just as "+" does.
struct PictureName {
    std::string file;
    std::vector<std::string> variants;
    std::string part;

    explicit PictureName(std::string_view name) {
        // The part is cut off first, so an "@" after the colon belongs to the part's name.
        if (const size_t colon = name.find(':'); colon != name.npos) {
            part = name.substr(colon + 1);
            name = name.substr(0, colon);
        }
        if (const size_t at = name.find('@'); at != name.npos) {
            variants = Split(Replace(name.substr(at + 1), "@", "+"), '+', true);
            name = name.substr(0, at);
        }
        file = name;
    }
};

// Accepts commas and spaces alike, as in "0,0 64 32". A wrong count throws, so callers may index
// the result without checking.
std::vector<float> Numbers(pugi::xml_attribute attribute, size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Split(Replace(attribute.value(), ",", " "), ' ', true)) {
        numbers.push_back(ParseFloat(word));
    }
    if (numbers.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", attribute.name(), count));
    return numbers;
}

bool NamesAnyOf(pugi::xml_attribute list, const std::vector<std::string>& variants) {
    const std::vector<std::string> named = Split(list.value(), ' ', true);
    return std::ranges::find_first_of(named, variants) != named.end();
}

void RemoveChildrenIf(pugi::xml_node parent, const std::function<bool(pugi::xml_node)>& unwanted) {
    for (pugi::xml_node child = parent.first_child(); child;) {
        // Fetched before the removal, after which the child can no longer lead to its sibling.
        const pugi::xml_node next = child.next_sibling();
        if (unwanted(child)) parent.remove_child(child);
        child = next;
    }
}

// A node with data-show stays only if it names one of the variants, and one with data-hide goes if
// it does; a node with both must pass both tests. Without variants, everything marked data-show is
// dropped. The parent's own attributes are not tested, and removed branches are not entered.
void KeepVariants(pugi::xml_node parent, const std::vector<std::string>& variants) {
    RemoveChildrenIf(parent, [&](pugi::xml_node child) {
        const pugi::xml_attribute show = child.attribute("data-show");
        const pugi::xml_attribute hide = child.attribute("data-hide");
        return (show && !NamesAnyOf(show, variants)) || (hide && NamesAnyOf(hide, variants));
    });
    for (const pugi::xml_node child : parent.children()) KeepVariants(child, variants);
}

// KeepPart spares these, since the part that stays may refer to gradients defined beside it.
bool IsDefinition(pugi::xml_node node) {
    const std::string_view kind = node.name();
    return kind == "defs" || kind.ends_with("Gradient");
}

// Leaves only the groups of one part, and returns the first of them.
pugi::xml_node KeepPart(pugi::xml_node root, const std::string& part) {
    // Only direct children of the root count as parts; a data-part deeper down is not looked at.
    RemoveChildrenIf(root, [&](pugi::xml_node child) {
        return !IsDefinition(child) && child.attribute("data-part").value() != part;
    });
    const pugi::xml_node group = root.find_child_by_attribute("data-part", part.c_str());
    if (!group) throw std::runtime_error("it has no such part");
    return group;
}

// Swaps all the colours of "#old=#new #old=#new" at once.
void Recolor(std::string& svg, std::string_view palette) {
    constexpr size_t kColorLength = 7;
    std::map<std::string, std::string, std::less<>> swaps;
    for (const std::string& entry : Split(ToLower(palette), ' ', true)) {
        // An entry such as "#112233=#445566" has 15 characters, two colours of 7 and the sign
        // between them.
        if (entry.size() != 2 * kColorLength + 1) throw std::runtime_error("bad palette entry " + entry);
        swaps[entry.substr(0, kColorLength)] = entry.substr(kColorLength + 1);
    }
    // One pass over the text, with lookups by the old colour only, so "#a=#b" and "#b=#a" in full
    // length exchange two colours instead of merging them. Old and new are equally long, so
    // positions hold. The palette was put in lower case but the text was not, so only lower-case
    // colours in the SVG match.
    for (size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        const auto swap = swaps.find(std::string_view(svg).substr(at, kColorLength));
        if (swap != swaps.end()) svg.replace(at, kColorLength, swap->second);
    }
}

std::vector<std::string> PalettesOf(pugi::xml_node root, const std::vector<std::string>& variants,
                                    std::string_view folderPalettes) {
    const Json shared = folderPalettes.empty() ? Json::Object() : Json::Parse(folderPalettes);
    std::vector<std::string> palettes;
    for (const std::string& variant : variants) {
        // A palette on the picture's own root takes precedence over the folder's. The result
        // follows the order of the variants, in which the constructor applies them.
        const pugi::xml_attribute own = root.attribute(("data-palette-" + variant).c_str());
        palettes.push_back(own ? own.value() : shared[variant].Text());
    }
    return palettes;
}

// The root's size is written anew for each bitmap, so the text kept starts after it.
std::string TextAfterSize(pugi::xml_node root) {
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) root.remove_attribute(name);
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    // Drops "<svg" and keeps the other attributes, the content and the closing tag, so that Draw
    // can put its own attributes in front.
    return text.str().substr(std::string_view("<svg").size());
}

// The columns and rows that hold any paint, and one more on each side for the edge to fade into.
std::optional<std::array<int, 4>> PaintedArea(const Bitmap& bitmap) {
    // Starts as an inside-out box, which a bitmap without paint leaves as it is; the test after
    // the loop recognises that.
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        int first = 0, end = bitmap.width;
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return std::nullopt;
    // Right and bottom are one past the end. Paint in columns 3 to 5 of a bitmap 10 wide gives
    // left 2 and right 7; at the bitmap's own edge there is no extra column to add.
    return std::array{std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, bitmap.width),
                      std::min(bottom + 1, bitmap.height)};
}

// What a bitmap holds within its painted area; blank when it holds nothing.
Atlas::Piece PaintedPiece(const Bitmap& whole) {
    const auto painted = PaintedArea(whole);
    if (!painted) return {};
    const auto [left, top, right, bottom] = *painted;
    Bitmap cropped(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) std::copy_n(&whole.At(left, y), cropped.width, &cropped.At(0, y - top));
    // The corner records where the cut-out lay in the whole bitmap, which PackPiece needs to place
    // it.
    return {std::move(cropped), {left, top}};
}

// `pixels` is the size of the bitmap that the piece was cut from, which covers the picture's `size`.
std::optional<Patch> PackPiece(Atlas& atlas, const Atlas::Piece& piece, glm::ivec2 pixels, Vec2 size) {
    // A blank picture takes no room in the atlas and has no patch.
    if (piece.bitmap.pixels.empty()) return std::nullopt;
    const std::optional<Rect> uv = atlas.Add(piece.bitmap);
    if (!uv) return std::nullopt;
    const Vec2 pixel = size / Vec2(pixels);
    const Vec2 topLeft(piece.corner);
    const Vec2 bottomRight = topLeft + Vec2(piece.bitmap.width, piece.bitmap.height);
    // Bitmap rows count from the top and the patch from the bottom, so y is turned over. With 100
    // pixels for a height of 50, rows 10 to 30 span 35 to 45.
    return Patch{{Vec2(topLeft.x, pixels.y - bottomRight.y) * pixel, Vec2(bottomRight.x, pixels.y - topLeft.y) * pixel},
                 *uv};
}

// After a failed load the picture is null and the problem holds the reason. Find empties the
// problem when it reports it, so the picture pointer alone tells whether there is one.
struct Entry {
    std::unique_ptr<Artwork> picture;
    std::string problem;  // why there is none, until that has been reported
};

std::unique_ptr<Artwork> Load(std::string_view name) {
    const PictureName parsed(name);
    const std::string path = "art/" + parsed.file + ".svg";
    if (ContainsText(path, "..") || !Assets::Exists(path)) throw std::runtime_error("there is no such file");
    // The palettes lie beside the picture: "art/ui/button.svg" goes with "art/ui/palettes.json".
    // They are read only for a name with variants.
    const std::string palettes = path.substr(0, path.rfind('/')) + "/palettes.json";
    const bool recolored = !parsed.variants.empty() && Assets::Exists(palettes);
    return std::make_unique<Artwork>(std::string(name), Assets::Read(path), recolored ? Assets::Read(palettes) : "");
}

Entry& Lookup(std::string_view name) {
    // Never freed: sprites in static tables may outlive any destructor's turn.
    static auto& entries = *new std::map<std::string, Entry, std::less<>>;
    // Failures are found here too, so a missing file is not looked for again. A map keeps its
    // entries in place as it grows, so references and pointers handed out earlier stay valid.
    if (const auto found = entries.find(name); found != entries.end()) return found->second;
    Entry& entry = entries[std::string(name)];
    try {
        entry.picture = Load(name);
    } catch (const std::exception& error) {
        entry.problem = error.what();
    }
    return entry;
}

}  // namespace

const Artwork* Artwork::Find(std::string_view name) {
    Entry& entry = Lookup(name);
    if (!entry.problem.empty()) {
        // Taking the text out makes this a single report per name. Exists reports nothing and
        // leaves the problem for Find.
        ReportFault(fmt::format("missing sprite \"{}\": {}", name, std::exchange(entry.problem, {})));
    }
    return entry.picture.get();
}

bool Artwork::Exists(std::string_view name) {
    return Lookup(name).picture != nullptr;
}

Artwork::Artwork(std::string pictureName, std::string_view svgText, std::string_view folderPalettes)
    : name(std::move(pictureName)) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svgText.data(), svgText.size()); !result) {
        throw std::runtime_error(result.description());
    }
    const pugi::xml_node root = document.child("svg");
    size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // An absent attribute reads as 0, so this catches missing sizes as well.
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("it has no width and height");
    const std::vector<float> view =
        root.attribute("viewBox") ? Numbers(root.attribute("viewBox"), 4) : std::vector<float>{0, 0, size.x, size.y};
    viewBox = Join(view, " ");
    // Converts viewBox units to the picture's own: a width of 64 over a viewBox 32 wide gives 2.
    const Vec2 toPixels = size / Vec2(view[2], view[3]);

    const PictureName parsed(name);
    KeepVariants(root, parsed.variants);
    pugi::xml_attribute pivotAttribute = root.attribute("data-pivot");
    if (!parsed.part.empty()) {
        // The part's own pivot replaces the root's, which otherwise applies to the part too.
        if (const auto own = KeepPart(root, parsed.part).attribute("data-pivot")) pivotAttribute = own;
    }
    for (const pugi::xml_node child : root.children()) {
        const std::string part = child.attribute("data-part").value();
        // Runs after the cuts above, so it lists only parts that are left, each once and in
        // document order.
        if (!part.empty() && std::ranges::count(parts, part) == 0) parts.push_back(part);
    }

    pivot = size / 2.f;
    if (pivotAttribute) {
        const std::vector<float> point = Numbers(pivotAttribute, 2);
        // SVG counts y from the top and the pivot from the bottom. With viewBox "0 0 100 100" and
        // a size of 50 by 50, the pivot "20 30" becomes (10, 35).
        pivot = Vec2(point[0] - view[0], view[1] + view[3] - point[1]) * toPixels;
    }
    if (const pugi::xml_attribute slice = root.attribute("data-slice")) {
        const std::vector<float> edges = Numbers(slice, 4);
        // The attribute gives left, top, right, bottom. With y upwards, the low border takes left
        // and bottom, and the high one right and top.
        lowBorder = Vec2(edges[0], edges[3]) * toPixels;
        highBorder = Vec2(edges[2], edges[1]) * toPixels;
    }

    const std::vector<std::string> palettes = PalettesOf(root, parsed.variants, folderPalettes);
    // Strips the size attributes from the root, so the measures must have been read by now.
    body = TextAfterSize(root);
    for (const std::string& palette : palettes) Recolor(body, palette);
}

Bitmap Artwork::Rasterize(int width, int height) const {
    try {
        return Draw(width, height);
    } catch (const std::exception& error) {
        ReportFault(fmt::format("cannot draw \"{}\": {}", name, error.what()));
        // The caller still gets a bitmap of the size it asked for and need not handle a failure.
        return Bitmap(width, height);
    }
}

Bitmap Artwork::Draw(int width, int height) const {
    // Without a preserved ratio the picture fills the bitmap exactly, even where rounding to whole
    // pixels changed its proportions slightly.
    const std::string svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})",
                                        width, height, viewBox, body);
    // Reads straight from `svg` without a copy, so the string must live until the source is
    // closed.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source.get()),
                                                                           SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(width, height);
    // Copies only what both have, in case the surface comes out in another size. Rows are found by
    // the pitch, which may be larger than the width in bytes.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + std::min(width, surface->w), &bitmap.At(0, y), [](Pixel straight) {
            // Multiplies the colour by its alpha, rounding to the nearest: 200 at alpha 128
            // becomes 100, while alpha 255 leaves a value as it is.
            const auto covered = [&](int value) { return static_cast<uint8_t>((value * straight.a + 127) / 255); };
            return Pixel{covered(straight.r), covered(straight.g), covered(straight.b), straight.a};
        });
    }
    return bitmap;
}

std::optional<Patch> Artwork::Rasterized(Atlas& atlas, float scale) const {
    // Patches point into the atlas of one generation, so those cached from an earlier one are
    // dropped.
    if (rasterGeneration != atlas.Generation()) {
        rasterGeneration = atlas.Generation();
        rasters.clear();
    }

    const float side = std::max(size.x, size.y);
    const float largest = Atlas::kLargestBitmap / side;
    // For a longer side of 48 the lower limit is 12 / 48 = 0.25, so smaller requests share that
    // scale. The upper limit keeps the longer side within the atlas's largest bitmap.
    scale = Clamp(scale, kSmallestRasterSide / side, largest);
    for (const Raster& raster : rasters) {
        if (RasterServes(raster.scale, scale)) return raster.patch;
    }
    if (!atlas.HasRoom()) return std::nullopt;

    // The finished job is looked up by this scale, so repeated requests must arrive at the same
    // number. The limit is applied again because oversampling and stepping may have raised the
    // scale past it.
    scale = std::min(RasterStep(side * scale <= kOversampledUpToSide ? scale * kOversampling : scale), largest);
    // At least one pixel each way, since the short side of a thin picture may round to 0.
    const glm::ivec2 pixels(std::max(1, RoundToInt(size.x * scale)), std::max(1, RoundToInt(size.y * scale)));
    const Atlas::Job* job = atlas.Finished(this, scale);
    if (!job) {
        // Artworks stay for good, and drawing reads only what never changes after they are made.
        atlas.Schedule(this, scale, pixels, [this, pixels] { return PaintedPiece(Draw(pixels.x, pixels.y)); });
        return std::nullopt;
    }
    // Nothing is packed behind a picture that waits to be made, so that a frame packs in the order in which it draws.
    if (atlas.Full()) return std::nullopt;
    // A failed drawing is still entered below, so it is not scheduled and reported again for
    // scales which that entry serves.
    if (!job->problem.empty()) ReportFault(fmt::format("cannot draw \"{}\": {}", name, job->problem));
    // Finest first, which is the one to use of two that serve.
    const auto place = std::ranges::find_if(rasters, [&](const Raster& other) { return other.scale < scale; });
    // Inserting before the first coarser one keeps the list in descending order. The patch may be
    // empty, which is remembered like any other result.
    return rasters.insert(place, {scale, PackPiece(atlas, job->piece, pixels, size)})->patch;
}

}  // namespace engine
