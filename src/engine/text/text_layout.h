#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_edge.h"

namespace engine {

class Glyph;

/// The room that a text is set in.
struct TextFrame {
    Vec2 size;
    Vec2 alignment{0.5f};  // 0 is left or bottom, 1 is right or top
    bool wrap = false;
    float lineSpacing = 1;
    float smallestScale = 1;  // how far the text may shrink to fit

    bool operator==(const TextFrame&) const = default;
};

/// A text broken into lines and placed in a frame, whose bottom left corner is the origin. It needs no graphics.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(const RichText& text, const TextFrame& frame);

    /// What the lines cover, after any shrinking.
    Rect Area() const { return area; }
    float Scale() const { return scale; }
    int LineCount() const { return lineCount; }
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// `color` is that of letters without one of their own; `paint` applies to all, edges and pictures too.
    void Draw(DrawList& list, const Affine& placement, Color color, const TextEdge& edge, const Paint& paint,
              const TextWave& wave = {}) const;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        const Artwork* picture = nullptr;
        Lettering lettering;
        Vec2 pen;
        float advance = 0;

        Rect Cell() const;
    };

    /// Where in the atlas each letter's glyph is, for one size on screen and one outline: a text that stays as it is
    /// finds them once, and not again until the atlas changes.
    class Rasters {
    public:
        /// One pass over the letters, in which Next gives each glyph's place in turn. It reads the places kept, or
        /// finds them and keeps them for the next pass.
        struct Pass {
            float unitPixels = 0;
            float outline = 0;
            bool reading = false;
            bool keeping = false;
            size_t next = 0;
        };

        /// `unitPixels` is how many pixels of the virtual screen a unit of the text covers.
        Pass Begin(const DrawList& list, float unitPixels, float outline, size_t letterCount);
        const std::optional<Patch>& Next(DrawList& list, Pass& pass, const Letter& letter) {
            return pass.reading ? patches[pass.next++] : Find(list, pass, letter);
        }
        void End(const DrawList& list, const Pass& pass);

    private:
        const std::optional<Patch>& Find(DrawList& list, Pass& pass, const Letter& letter);

        uint64_t keptAt = 0;  // the atlas revision under which the patches hold, if any
        uint64_t foundAt = 0;
        float unitPixels = 0;
        float density = 0;
        float outline = 0;
        std::vector<std::optional<Patch>> patches;
    };

    void DrawLetter(DrawList& list, const Affine& placement, const Letter& letter, const std::optional<Patch>& patch,
                    float outline, float drop, const Paint& paint) const;

    std::vector<Letter> letters;
    std::vector<std::string> links;
    Rect area;
    Rect bounds;  // with room for edges and raised letters
    float scale = 1;
    int lineCount = 0;
    /// Of the letters themselves, of their edges, and of their rims.
    mutable std::array<Rasters, 3> rasters;
};

}  // namespace engine
