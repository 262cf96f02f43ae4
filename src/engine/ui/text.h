#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/text/text_edge.h"
#include "engine/ui/canvas.h"

namespace engine {

class TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Rich text in its object's rectangle: <color=#rrggbb>, <size=40>, <size=80%>, <voffset=0.1em>, <link=id>,
/// <sprite name=coin>, <b>, <i>, <s>, <u> and <br>. Unclosed tags are forgiven and unknown ones drawn as they stand.
/// It wraps at the rectangle's width and shrinks, down to `minFontSize`, until it fits.
class Text : public Graphic {
public:
    static constexpr ComponentKind kKind = ComponentKind::Text;

    float fontSize = 48;
    /// 0, or the font size, for a text that never shrinks.
    float minFontSize = 0;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    TextEdge edge;
    TextWave wave;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// For what players typed: no tag in it is read.
    void SetLiteralText(std::string value);

    /// The size that the text takes at its full font size: wrapped at `width`, or unwrapped without one.
    Vec2 PreferredSize(std::optional<float> width = {}) const;
    /// The id of the <link> under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    /// What <sprite name=...> draws. Without an entry it is the picture of that name, or else "inline/" + the name.
    static void RegisterInlineSprite(std::string name, std::string spriteName);

    /// The text as it is set in a rectangle of that size. Good until the next call.
    const TextLayout& LayoutIn(Vec2 size) const;

private:
    struct Setting;

    DrawingRole Role() const override { return DrawingRole::Text; }
    void Replace(std::string value, bool isLiteral);

    std::string text;
    bool literal = false;
    /// The last layouts drawn and measured, with what they were made from; never changed in place, as clones and texts
    /// set alike share them.
    mutable std::shared_ptr<const Setting> drawn;
    mutable std::shared_ptr<const Setting> measured;
};

}  // namespace engine
