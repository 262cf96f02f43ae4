#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Artwork;

/// How one character is set, once the tags around it have been read.
struct Lettering {
    float size = 0;
    float rise = 0;              // above the baseline
    std::optional<Color> color;  // instead of the text's own
    int link = -1;               // into RichText::links
    bool italic = false;
    bool underlined = false;
    bool struck = false;
};

/// A text with its tags read: <color=#rrggbb> or a colour's name, <size=40>, <size=80%>, <size=+4>, <voffset=0.1em>,
/// <link=id>, <sprite name=X>, <b>, <i>, <u>, <s> and <br>. Values may be quoted. A tag that is never closed holds to
/// the end, a stray closing tag does nothing, and anything that is no such tag stays as text.
struct RichText {
    /// What stands in `code` for a picture.
    static constexpr char32_t kPicture = 0xfffc;

    struct Character {
        char32_t code = 0;
        Lettering lettering;
        const Artwork* picture = nullptr;
    };

    static RichText Parse(std::string_view text, float size);
    /// Reads no tags: for what players have typed.
    static RichText Literal(std::string_view text, float size);

    /// Makes <sprite name=`name`> (or <sprite=`name`>) draw this sprite. Otherwise it draws "inline/<name>", or the
    /// sprite of that very name if it has a folder in it.
    static void SetSpriteAlias(std::string name, std::string sprite);
    /// Changes whenever a <sprite> tag may come to stand for another picture.
    static int SpriteRevision();

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}  // namespace engine
