#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Typeface;

/// One character of the game's type. Measures are in ems, from the pen's place on the baseline.
class Glyph {
public:
    Glyph(const Typeface& face, unsigned index);

    float Advance() const { return advance; }
    /// The adjustment of the advance when `next` follows.
    float Kerning(const Glyph& next) const;
    /// False for the box that stands in for a character that no font has.
    bool Exists() const { return index != 0; }

    /// The glyph's shape, grown all round by `outline` ems, for drawing at `emPixels` bitmap pixels to the em. Nothing
    /// for a blank, or while the atlas is full.
    std::optional<Patch> Rasterized(Atlas& atlas, float emPixels, float outline) const;

private:
    struct Raster {
        float emPixels = 0;
        int outlineSteps = 0;
        std::optional<Patch> patch;
    };

    const Typeface& face;
    unsigned index;
    float advance;
    mutable std::vector<Raster> rasters;
    mutable int rasterGeneration = 0;
};

/// The game's one type: M PLUS 2 Black, with Noto Sans CJK Bold for the characters that it lacks. The fonts are found
/// through fontconfig on first use, which throws if the machine has none at all.
class Font {
public:
    /// A line's box in ems. Capitals and digits stand in the middle of it.
    static constexpr float kAscent = 0.965f;
    static constexpr float kDescent = 0.235f;

    /// The glyph stays for good.
    static const Glyph& GlyphFor(char32_t character);

    /// Chinese and Japanese share characters but write them differently. Takes a code such as "JA" or "ZH-TW".
    static void SetLanguage(std::string_view code);
    /// Whether the language set is Japanese, whose texts break their lines otherwise than Chinese even when they are
    /// written in Han alone.
    static bool IsJapanese();
    /// Changes whenever GlyphFor starts to give other glyphs, or the lines of a text may break elsewhere.
    static int Revision();
};

}  // namespace engine
