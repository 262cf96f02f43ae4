/*
 * Finds the glyph for a character and makes a bitmap of it in the atlas when one is needed.
 * Font::GlyphFor chooses between three typefaces; a typeface keeps one Glyph per character, and
 * that Glyph goes back to it for kerning and coverage. Measures are in ems, and pixels come in
 * only while a bitmap is made. The caches and the FreeType faces have no lock, so two threads must
 * not use them at once.
 */
#include "engine/text/font.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr float kSmallestEmPixels = 10;
constexpr float kLargestEmPixels = 360;
// Small glyphs land between pixels; a finer bitmap keeps them crisp there.
constexpr float kOversampledUpToEmPixels = 64;
constexpr float kOversampling = 1.3f;
constexpr float kOutlineStepsPerEm = 100;
// These bring the fallback's Bold nearer to the weight of Black, in ems. Dense characters would clog if given as much.
constexpr float kAlphabetThickening = 0.042f;
constexpr float kIdeographThickening = 0.018f;
constexpr const char* kMainFont = "M PLUS 2:weight=210";
constexpr const char* kFallbackFont = "Noto Sans CJK TC:weight=200";
constexpr char32_t kFirstIdeographic = 0x2e80;

// How much of each pixel a shape covers, with the bitmap's top left corner relative to the pen.
struct Coverage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

Pixel Covered(uint8_t amount) {
    return {amount, amount, amount, amount};
}

// An inked pixel with a neighbour that is not solid. It looks one pixel to each side, so (x, y)
// must not lie on the bitmap's border.
bool IsOnEdge(const Bitmap& shape, int x, int y) {
    const auto solid = [&](int dx, int dy) { return shape.At(x + dx, y + dy).a == 255; };
    return shape.At(x, y).a > 0 && !(solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

// Grows a shape by running a round pen along its edge. Unlike a stroked outline this cannot fold over itself in the
// tight corners of heavy type. The bitmap must have a blank margin wider than the radius.
Bitmap Grown(const Bitmap& shape, float radius) {
    const int reach = CeilToInt(radius);
    const int side = 2 * reach + 1;
    std::vector<int> pen;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Left unclamped, so that the edge pixel's own coverage can be added later. With a radius
        // of 2.4 the reach is 3: at distance 3 the pen holds -153, which a solid pixel (255) lifts
        // to 102.
        for (int dx = -reach; dx <= reach; ++dx) pen.push_back(RoundToInt((radius - std::hypot(dx, dy)) * 255));
    }

    Bitmap grown = shape;
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            if (!IsOnEdge(shape, x, y)) continue;
            const int own = shape.At(x, y).a;
            for (int row = 0; row < side; ++row) {
                Pixel* target = &grown.At(x - reach, y - reach + row);
                for (int column = 0; column < side; ++column) {
                    const int amount = std::min(pen[row * side + column] + own, 255);
                    // The strongest of the overlapping pens wins, and no pixel loses ink. A
                    // negative amount cannot pass the test, so the cast loses nothing.
                    if (amount > target[column].a) target[column] = Covered(static_cast<uint8_t>(amount));
                }
            }
        }
    }
    return grown;
}

struct FontFile {
    std::string path;
    int index = 0;
};

// Gives the closest font that fontconfig finds, which may be of another family when the one
// described is missing.
FontFile Locate(const char* description) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error(std::string("no font is installed for ") + description);
    }
    // The path belongs to the match, so it is copied before the match goes.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace

// One font file: FreeType draws its glyphs and HarfBuzz reads its kerning. Typefaces stay open for good.
class Typeface {
public:
    Typeface(const char* description, float thickening) : thickening(thickening) {
        const FontFile file = Locate(description);
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
            throw std::runtime_error("cannot open the font " + file.path);
        }
        // HarfBuzz counts references: the font holds its face and the face its blob, so only our
        // own holds are let go here. The font keeps its default scale, units of the em, which Ems
        // relies on.
        hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
        hb_face_t* tables = hb_face_create(blob, file.index);
        shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }

    // A character that the font lacks gets index 0 and is cached as well. References into the map
    // survive later insertions, so callers may keep theirs.
    const Glyph& GlyphFor(char32_t character) {
        if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
        const unsigned index = FT_Get_Char_Index(face, character);
        characters[index] = character;
        return glyphs.try_emplace(character, *this, index).first->second;
    }

    // Emboldening widens the outline, so the next letter starts that much further on: 0.6 ems
    // become 0.642 in the alphabet face.
    float Advance(unsigned index) const { return Ems(hb_font_get_glyph_h_advance(shaper, index)) + thickening; }

    // Shapes the two characters together and compares the first one's advance with its advance
    // alone: 540 units against 560, at 1000 to the em, give -0.02. The entry starts at 0 and stays
    // so when shaping tells nothing. Both indices must have come through GlyphFor, or
    // characters.at throws.
    float Kerning(unsigned first, unsigned second) const {
        const auto [entry, isNew] = kerning.try_emplace(uint64_t{first} << 32 | second, 0.f);
        if (!isNew) return entry->second;

        const std::array<uint32_t, 2> pair{characters.at(first), characters.at(second)};
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper, buffer.get(), nullptr, 0);
        // A pair that was shaped into other glyphs, such as a ligature, says nothing about these two.
        if (hb_buffer_get_length(buffer.get()) == 2 &&
            hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint == first) {
            const int advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
            entry->second = Ems(advance - hb_font_get_glyph_h_advance(shaper, first));
        }
        return entry->second;
    }

    // Draws the glyph with `margin` blank pixels on each side: ink 20 pixels wide with a margin of
    // 3 gives a bitmap 26 wide, its corner moved out by 3. Nothing comes back for a blank, or when
    // FreeType fails.
    std::optional<Coverage> Render(unsigned index, float emPixels, int margin) const {
        constexpr float kFixedPoint = 64;
        // FreeType takes 64ths of a point, and at 72 dots per inch a point is a pixel: 20 pixels
        // are passed as 1280.
        FT_Set_Char_Size(face, 0, RoundToInt(emPixels * kFixedPoint), 72, 72);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
        const FT_GlyphSlot slot = face->glyph;
        FT_Outline_Embolden(&slot->outline, RoundToInt(thickening * emPixels * kFixedPoint));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return std::nullopt;

        const int width = static_cast<int>(slot->bitmap.width);
        const int height = static_cast<int>(slot->bitmap.rows);
        Coverage coverage{Bitmap(width + 2 * margin, height + 2 * margin), slot->bitmap_left - margin,
                          slot->bitmap_top + margin};
        for (int y = 0; y < height; ++y) {
            // The slot is overwritten by the next load, hence the copy. Rows may be padded, so
            // they lie a pitch apart, not a width.
            const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
            std::transform(row, row + width, &coverage.bitmap.At(margin, y + margin), Covered);
        }
        return coverage;
    }

private:
    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    float thickening;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<unsigned, char32_t> characters;
    mutable std::unordered_map<uint64_t, float> kerning;
};

namespace {

bool chinese = false;
bool japanese = false;

// Never destroyed, as the glyphs handed out refer to it until the program ends.
Typeface& MainFace() {
    static auto& face = *new Typeface(kMainFont, 0);
    return face;
}

Typeface& AlphabetFace() {
    static auto& face = *new Typeface(kFallbackFont, kAlphabetThickening);
    return face;
}

Typeface& IdeographFace() {
    static auto& face = *new Typeface(kFallbackFont, kIdeographThickening);
    return face;
}

}  // namespace

Glyph::Glyph(const Typeface& face, unsigned index) : face(face), index(index), advance(face.Advance(index)) {}

// An index means something only within its own typeface.
float Glyph::Kerning(const Glyph& next) const {
    return &face == &next.face ? face.Kerning(index, next.index) : 0;
}

std::optional<Patch> Glyph::Rasterized(Atlas& atlas, float emPixels, float outline) const {
    if (rasterGeneration != atlas.Generation()) {
        rasterGeneration = atlas.Generation();
        rasters.clear();
    }

    emPixels = Clamp(emPixels, kSmallestEmPixels, kLargestEmPixels);
    // An outline of 0.036 ems becomes 4 steps and 0.034 becomes 3, so nearly equal widths share a
    // bitmap.
    const int outlineSteps = static_cast<int>(outline * kOutlineStepsPerEm + 0.5f);
    for (const Raster& raster : rasters) {
        if (raster.outlineSteps == outlineSteps && RasterServes(raster.emPixels, emPixels)) return raster.patch;
    }
    // Asked only after the search, so that known bitmaps are still drawn when the atlas is full.
    if (atlas.Full()) return std::nullopt;

    Raster raster{RasterStep(emPixels <= kOversampledUpToEmPixels ? emPixels * kOversampling : emPixels), outlineSteps};
    const float radius = static_cast<float>(outlineSteps) / kOutlineStepsPerEm * raster.emPixels;
    // Grown needs a margin wider than the radius: 4 steps at 50 pixels to the em are a radius of
    // 2, so the margin is 3.
    if (const auto coverage = face.Render(index, raster.emPixels, CeilToInt(radius) + 1)) {
        const auto& [bitmap, left, top] = *coverage;
        if (const auto uv = atlas.Add(radius > 0 ? Grown(bitmap, radius) : bitmap)) {
            // Divided by the size the bitmap was drawn at, not the one asked for, so the area in
            // ems is true at whatever size it is used.
            raster.patch = Patch{
                {Vec2(left, top - bitmap.height) / raster.emPixels, Vec2(left + bitmap.width, top) / raster.emPixels},
                *uv};
        }
    }
    // Finest first, which is the one to use of two that serve.
    const auto place = std::ranges::find_if(rasters, [&](const Raster& old) { return old.emPixels < raster.emPixels; });
    // A blank is kept too, without a patch, so that it is not rendered again at each call.
    return rasters.insert(place, raster)->patch;
}

// In Chinese, characters from kFirstIdeographic on skip the main font even where it has them. The
// fallback's answer is final: a character that it lacks too comes back with Exists() false.
const Glyph& Font::GlyphFor(char32_t character) {
    const bool ideographic = character >= kFirstIdeographic;
    if (!(chinese && ideographic)) {
        if (const Glyph& glyph = MainFace().GlyphFor(character); glyph.Exists()) return glyph;
    }
    return (ideographic ? IdeographFace() : AlphabetFace()).GlyphFor(character);
}

void Font::SetLanguage(std::string_view code) {
    chinese = ToUpper(code).starts_with("ZH");
    japanese = ToUpper(code) == "JA";
}

bool Font::IsJapanese() {
    return japanese;
}

// A number for each state, not a counter: going back to a former language gives its former number.
// Japanese has its own, though it draws from the same fonts as the default, because its lines
// break differently.
int Font::Revision() {
    return chinese ? 1 : japanese ? 2 : 0;
}

}  // namespace engine
