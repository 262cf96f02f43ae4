#include "engine/text/text_layout.h"

#include <limits>

#include "engine/render/artwork.h"
#include "engine/render/shape.h"
#include "engine/text/font.h"
#include "engine/text/phrases.h"

namespace engine {
namespace {

// In ems.
constexpr float kPictureHeight = 1.15f;
constexpr float kPictureMargin = 0.06f;
constexpr float kMiddle = (Font::kAscent - Font::kDescent) / 2;
constexpr float kItalicSlant = 0.2f;
constexpr float kRuleThickness = 0.09f;
constexpr float kUnderlineHeight = -0.17f;

// A frame made exactly as large as a measured text must hold it, whatever the rounding.
constexpr float kSlack = 0.05f;
// A last line that takes less than this share of the width looks left behind.
constexpr float kLonelyShare = 0.25f;
// A line has air above and below its letters, which may stick out of the frame before the text has to shrink.
constexpr float kSpareHeight = 0.15f;
constexpr int kShrinkSteps = 7;

constexpr char32_t kZeroWidthSpace = 0x200b;
constexpr std::u32string_view kNeverStartALine =
    U"、。，．・：；？！ー〜…）」』】〕》〉％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;?!)%";
constexpr std::u32string_view kNeverEndALine = U"（「『【〔《〈(";

bool IsSpace(char32_t code) {
    return code == ' ' || code == 0x3000 || code == kZeroWidthSpace;
}

// A line breaks at a space, after a hyphen, and between the phrases of a text written without spaces (Korean has them,
// and breaks there). A text that marks where its lines may break, with zero-width spaces, breaks only there and at its
// spaces.
bool MayBreakBetween(char32_t before, char32_t after, bool phraseStart) {
    const bool afterHyphen = before == '-' && after > '9' && after != RichText::kPicture;
    // The lists of characters that forbid a break are searched last, as most pairs offer none to forbid.
    if (!(IsSpace(before) || afterHyphen || phraseStart)) return false;
    if (IsSpace(after) || kNeverStartALine.find(after) != kNeverStartALine.npos) return false;
    return kNeverEndALine.find(before) == kNeverEndALine.npos;
}

struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;     // without trailing spaces
    float baseline = 0;  // down from the top of the text
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size;
    float largestLetter = 0;
    bool splitsAWord = false;
    bool leavesANumberAlone = false;
};

// Measures the characters once, and breaks them into lines for any width.
class LineBreaker {
public:
    LineBreaker(const RichText& text, const TextFrame& frame) : characters(text.characters), frame(frame) {
        measures.reserve(characters.size());
        std::u32string codes;
        for (const auto& [code, lettering, picture] : characters) {
            const Glyph* glyph = picture || code < ' ' || code == kZeroWidthSpace ? nullptr : &Font::GlyphFor(code);
            if (glyph && !measures.empty() && measures.back().glyph)
                measures.back().advance += measures.back().glyph->Kerning(*glyph) * lettering.size;
            const float ems = glyph     ? glyph->Advance()
                              : picture ? kPictureHeight * picture->size.x / picture->size.y + 2 * kPictureMargin
                                        : 0;
            measures.push_back({glyph, ems * lettering.size});
            hinted = hinted || code == kZeroWidthSpace;
            codes += code;
        }
        if (!hinted) phraseStarts = PhraseStarts(codes, Font::IsJapanese());
        phraseStarts.resize(characters.size(), false);
    }

    Lines BreakAt(float scale) const {
        const float room = frame.wrap ? frame.size.x / scale + kSlack : std::numeric_limits<float>::infinity();
        Lines result;
        std::vector<size_t> ends;
        for (size_t first = 0; first < characters.size();) {
            first = LineEnd(first, room, result.splitsAWord);
            ends.push_back(first);
        }
        result.leavesANumberAlone = !KeepTheLastPhraseCompany(ends, room);
        size_t first = 0;
        for (const size_t end : ends) {
            AddLine(result, first, end);
            first = end;
        }
        return result;
    }

    // The largest scale at which the text fits with its words whole, or else the smallest allowed.
    float FittingScale() const {
        if (frame.smallestScale >= 1 || Fits(1)) return 1;
        float fitting = frame.smallestScale;
        float tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    struct Measure {
        const Glyph* glyph = nullptr;  // none for a picture or a character that takes no room
        float advance = 0;
    };
    /// Of each character.
    std::vector<Measure> measures;

private:
    bool Fits(float scale) const {
        const Lines broken = BreakAt(scale);
        return !broken.splitsAWord && !broken.leavesANumberAlone && broken.size.x <= frame.size.x / scale + kSlack &&
               broken.size.y - kSpareHeight * broken.largestLetter <= frame.size.y / scale;
    }

    size_t LineEnd(size_t first, float room, bool& splitsAWord) const {
        size_t lastBreak = first;
        // Where a word too long for the line would best be split: between any two letters written without spaces.
        size_t lastSplit = first;
        float width = 0;
        for (size_t i = first; i < characters.size(); ++i) {
            const char32_t code = characters[i].code;
            if (code == '\n') return i + 1;
            if (i > first) {
                const char32_t before = characters[i - 1].code;
                if (MayBreakBetween(before, code, phraseStarts[i])) lastBreak = i;
                const bool withoutSpaces = IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(code);
                if (!hinted && withoutSpaces && MayBreakBetween(before, code, true)) lastSplit = i;
            }
            width += measures[i].advance;
            if (width <= room || i == first || IsSpace(code)) continue;
            if (lastBreak > first) return lastBreak;
            splitsAWord = true;
            return lastSplit > first ? lastSplit : i;
        }
        return characters.size();
    }

    // Digits, with the signs, the closing bracket and the stop that go with them.
    bool IsNumber(size_t first, size_t end) const {
        constexpr std::u32string_view kSigns = U"+-.,%％)）。．";
        for (size_t i = first; i < end; ++i) {
            const char32_t code = characters[i].code;
            if ((code < '0' || code > '9') && kSigns.find(code) == kSigns.npos) return false;
        }
        return true;
    }

    float WidthOf(size_t first, size_t end) const {
        float width = 0;
        for (size_t i = first; i < end; ++i) width += measures[i].advance;
        return width;
    }

    // A short phrase written without spaces, or a number that ends such a text, would stand alone on the last line
    // ("多数。", "1。", "100%）。"): the phrase before it goes down with it, when the two fit. False when a number is
    // left alone all the same, which the text shrinks to mend.
    bool KeepTheLastPhraseCompany(std::vector<size_t>& ends, float room) const {
        if (ends.size() < 2) return true;
        const size_t lineBefore = ends.size() > 2 ? ends[ends.size() - 3] : 0;
        const size_t lastLine = ends[ends.size() - 2];
        if (characters[lastLine - 1].code == '\n') return true;
        const bool bareNumber = phraseStarts[lastLine] && IsNumber(lastLine, characters.size());
        const bool shortPhrase = IsWrittenWithoutSpaces(characters[lastLine].code) &&
                                 WidthOf(lastLine, characters.size()) <= kLonelyShare * room;
        if (!bareNumber && !shortPhrase) return true;
        for (size_t i = lastLine - 1; i > lineBefore; --i) {
            if (!MayBreakBetween(characters[i - 1].code, characters[i].code, phraseStarts[i])) continue;
            if (WidthOf(i, characters.size()) > room) break;
            ends[ends.size() - 2] = i;
            return true;
        }
        return !bareNumber;
    }

    void AddLine(Lines& result, size_t first, size_t end) const {
        Line line{first, end};
        float pen = 0;
        float size = 0;
        for (size_t i = first; i < end; ++i) {
            pen += measures[i].advance;
            size = std::max(size, characters[i].lettering.size);
            if (!IsSpace(characters[i].code) && characters[i].code != '\n') line.width = pen;
        }
        const float leading = result.lines.empty() ? 0 : (frame.lineSpacing - 1) * (Font::kAscent + Font::kDescent);
        line.baseline = result.size.y + (leading + Font::kAscent) * size;
        result.size = {std::max(result.size.x, line.width), line.baseline + Font::kDescent * size};
        result.largestLetter = std::max(result.largestLetter, size);
        result.lines.push_back(line);
    }

    const std::vector<RichText::Character>& characters;
    const TextFrame& frame;
    bool hinted = false;
    std::vector<bool> phraseStarts;  // of each character
};

}  // namespace

TextLayout::TextLayout(const RichText& text, const TextFrame& frame) : links(text.links) {
    const LineBreaker breaker(text, frame);
    scale = breaker.FittingScale();
    const Lines broken = breaker.BreakAt(scale);
    const Vec2 size = broken.size * scale;
    lineCount = static_cast<int>(broken.lines.size());
    letters.reserve(text.characters.size());

    const Vec2 corner = (frame.size - size) * frame.alignment;
    const Vec2 overhang(broken.largestLetter * scale);
    area = {corner, corner + size};
    bounds = {area.min - overhang, area.max + overhang};
    for (const Line& line : broken.lines) {
        Vec2 pen{(frame.size.x - line.width * scale) * frame.alignment.x, area.max.y - line.baseline * scale};
        for (size_t i = line.first; i < line.end; ++i) {
            Letter letter{breaker.measures[i].glyph, text.characters[i].picture, text.characters[i].lettering};
            letter.lettering.size *= scale;
            letter.pen = pen + Vec2(0, letter.lettering.rise * scale);
            letter.advance = breaker.measures[i].advance * scale;
            pen.x += letter.advance;
            if (letter.glyph || letter.picture) letters.push_back(letter);
        }
    }
}

Rect TextLayout::Letter::Cell() const {
    return {pen - Vec2(0, Font::kDescent * lettering.size), pen + Vec2(advance, Font::kAscent * lettering.size)};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Letter& letter : letters) {
        if (letter.lettering.link >= 0 && letter.Cell().Contains(point)) return links.at(letter.lettering.link);
    }
    return std::nullopt;
}

void TextLayout::Draw(DrawList& list, const Affine& placement, Color color, const TextEdge& edge, const Paint& paint,
                      const TextWave& wave) const {
    if (letters.empty() || !list.Shows(placement.Apply(bounds))) return;
    // A wave only moves letters, so all of a text's letters are as large on screen as the text.
    const Vec2 stretch = StretchOf(placement);
    const float unitPixels = std::max(stretch.x, stretch.y);
    const auto opacityOf = [&](const Letter& letter) {
        return paint.tint.a * color.a * letter.lettering.color.value_or(kWhite).a;
    };

    const auto placementOf = [&](const Letter& letter) {
        if (wave.height == 0) return placement;
        return placement * Affine{.origin = {0, wave.height * std::sin(wave.phase + wave.frequency * letter.pen.x)}};
    };

    // All the edges go first, so that none covers a neighbouring letter.
    const auto drawEdges = [&](Rasters& edges, float width, float drop, Color color) {
        Rasters::Pass pass = edges.Begin(list, unitPixels, width, letters.size());
        Paint ink{.grey = paint.grey};
        for (const Letter& letter : letters) {
            // Edges pile up under the letters, and would muddy a fading text if they did not fade sooner.
            const float opacity = opacityOf(letter);
            ink.tint = color.WithAlpha(color.a * opacity * opacity);
            if (letter.glyph) {
                DrawLetter(list, placementOf(letter), letter, edges.Next(list, pass, letter), width, drop, ink);
            }
        }
        edges.End(list, pass);
    };
    // The rim goes round the outline and the shadow together: both lie within outline + shadow / 2 of the letter
    // lowered by half the shadow.
    if (edge.rim > 0) drawEdges(rasters[2], edge.outline + edge.shadow / 2 + edge.rim, edge.shadow / 2, edge.rimColor);
    if (edge.shadow > 0) drawEdges(rasters[1], edge.outline, edge.shadow, edge.color);
    if (edge.outline > 0) drawEdges(rasters[1], edge.outline, 0, edge.color);

    Rasters& glyphs = rasters[0];
    Rasters::Pass pass = glyphs.Begin(list, unitPixels, 0, letters.size());
    Paint fill = paint;
    for (const Letter& letter : letters) {
        const Color own = letter.glyph ? letter.lettering.color.value_or(color) : kWhite;
        fill.tint = (own * paint.tint).WithAlpha(opacityOf(letter));
        if (letter.glyph) {
            DrawLetter(list, placementOf(letter), letter, glyphs.Next(list, pass, letter), 0, 0, fill);
        } else {
            const float em = letter.lettering.size;
            const Vec2 low = letter.pen + Vec2(kPictureMargin, kMiddle - kPictureHeight / 2) * em;
            const Rect area{low, low + Vec2(letter.advance - 2 * kPictureMargin * em, kPictureHeight * em)};
            Shape(list, placementOf(letter), letter.picture, area).Draw({fill.tint, fill.flash, fill.grey});
        }
    }
    glyphs.End(list, pass);
}

TextLayout::Rasters::Pass TextLayout::Rasters::Begin(const DrawList& list, float newUnitPixels, float newOutline,
                                                     size_t letterCount) {
    Pass pass{newUnitPixels, newOutline};
    pass.reading = keptAt == list.atlas.Revision() && unitPixels == newUnitPixels && density == list.RasterDensity() &&
                   outline == newOutline;
    pass.keeping = !pass.reading;
    if (!pass.keeping) return pass;
    patches.clear();
    // A fresh layout would grow the list glyph by glyph; most texts are drawn with the room of the last pass.
    if (patches.capacity() < letterCount) patches.reserve(letterCount);
    // Nothing is kept until a pass has found every letter, should one ever be cut short.
    keptAt = 0;
    foundAt = list.atlas.Revision();
    unitPixels = newUnitPixels;
    density = list.RasterDensity();
    outline = newOutline;
    return pass;
}

const std::optional<Patch>& TextLayout::Rasters::Find(DrawList& list, Pass& pass, const Letter& letter) {
    const float emPixels = letter.lettering.size * pass.unitPixels * list.RasterDensity();
    std::optional<Patch> patch = letter.glyph->Rasterized(list.atlas, emPixels, pass.outline);
    return patches.emplace_back(patch);
}

void TextLayout::Rasters::End(const DrawList& list, const Pass& pass) {
    // What was found while the atlas took new bitmaps, or could take nothing more, may be found otherwise next time.
    if (pass.keeping && list.atlas.Revision() == foundAt && !list.atlas.Full()) keptAt = foundAt;
}

void TextLayout::DrawLetter(DrawList& list, const Affine& placement, const Letter& letter,
                            const std::optional<Patch>& patch, float outline, float drop, const Paint& paint) const {
    const Lettering& lettering = letter.lettering;
    const float em = lettering.size;
    const Vec2 pen = letter.pen - Vec2(0, drop * em);
    if (patch) {
        const float slant = lettering.italic ? kItalicSlant : 0;
        const Affine leaning{{1, 0}, {slant, 1}, {-slant * (pen.y + kMiddle * em), 0}};
        list.Add(lettering.italic ? placement * leaning : placement,
                 {{pen + patch->area.min * em, pen + patch->area.max * em}, patch->uv}, paint);
    }

    const auto drawRule = [&](float height) {
        const Vec2 middle = pen + Vec2(0, height * em);
        const Vec2 reach = Vec2(0, kRuleThickness / 2) * em + outline * em / 2;
        list.Add(placement, list.Solid({middle - reach, middle + Vec2(letter.advance, 0) + reach}), paint);
    };
    if (lettering.underlined) drawRule(kUnderlineHeight);
    if (lettering.struck) drawRule(kMiddle);
}

}  // namespace engine
