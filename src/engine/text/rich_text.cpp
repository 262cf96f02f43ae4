/*
 * Reads a text from left to right into one entry per character, each with the lettering in force
 * at that point. An opening tag changes one trait and saves the lettering before it under the
 * tag's name; the closing tag brings that trait back. What ReadTag refuses is added as plain text.
 * Sprite aliases are shared by all texts and looked up only while reading, so a text read earlier
 * keeps its pictures until it is read again.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <map>

#include "engine/core/strings.h"
#include "engine/render/artwork.h"

namespace engine {
namespace {

constexpr std::string_view kQuotesAndBlanks = "\"' ";

// Named colours are toned to sit well on the game's panels and inside its ink outline.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x3d9bf0}, {"cyan", 0x4fe6f2},      {"gray", 0xa9a4b5},
    {"green", 0x5fd34a},  {"grey", 0xa9a4b5}, {"lightblue", 0xadd8ff}, {"orange", 0xff9a2e},
    {"purple", 0xc65cff}, {"red", 0xf0485a},  {"white", 0xffffff},     {"yellow", 0xffdd3c},
};

std::map<std::string, std::string>& SpriteAliases() {
    static std::map<std::string, std::string> aliases;
    return aliases;
}

int spriteRevision = 0;

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (EqualsIgnoreCase(text, name)) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits;
    // The size still counts the '#', so 5 or less means short digits, each doubled: "#f80" becomes
    // "ff8800", and then "ff8800ff" with full opacity.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Refuses any other count, such as "#12", which grows to only 4 digits, and anything that is
    // not hexadecimal to its end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

// "12", "12px", "0.5em" or "50%".
std::optional<float> ParseLength(std::string_view text, float em) {
    // The empty suffix fits every text, so it stands last. With an em of 40, "0.5em" and "50%"
    // both give 20.
    const std::pair<std::string_view, float> units[] = {{"em", em}, {"%", em / 100}, {"px", 1}, {"", 1}};
    for (const auto& [suffix, unit] : units) {
        if (!text.ends_with(suffix)) continue;
        const std::optional<float> number = TryParseFloat(text.substr(0, text.size() - suffix.size()));
        if (number && std::isfinite(*number)) return *number * unit;
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(float size) : baseSize(size), lettering{.size = size} {}

    RichText Run(std::string_view text) {
        Reserve(text);
        while (!text.empty()) {
            // Another '<' before the '>' means that this one opens no tag.
            const size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (close != text.npos && text[close] == '>' && ReadTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search skips the first byte, so a '<' that opens no tag is taken as text and the
            // loop moves on: "1 < 2 <b>x" gives "1 ", then "< 2 ", then the tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            AddText(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(result);
    }

    RichText RunLiteral(std::string_view text) {
        Reserve(text);
        AddText(text);
        return std::move(result);
    }

private:
    // There are never more characters than bytes. Damage numbers are set anew by the hundred in a crowded battle, and
    // growing the list step by step cost more than reading them.
    void Reserve(std::string_view text) { result.characters.reserve(text.size()); }

    void AddText(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            // Dropping the carriage return makes "\r\n" a single line break.
            if (code != '\r') result.characters.push_back({code == '\t' ? U' ' : code, lettering});
        }
    }

    // False leaves the tag in the text, brackets and all.
    bool ReadTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(ToLower(tag.substr(1)));
        if (tag.starts_with('#')) return Open("color", std::string(tag));
        const size_t nameEnd = std::min(tag.find_first_of("= "), tag.size());
        const std::string name = ToLower(tag.substr(0, nameEnd));
        const size_t equals = tag.find('=');
        const std::string value = equals == tag.npos ? "" : Trim(tag.substr(equals + 1), kQuotesAndBlanks);
        // The value runs to the end of the tag, so whatever follows the name is cut off here:
        // name="coin" tint=1 leaves just coin.
        if (name == "sprite") return AddSprite(value.substr(0, value.find_first_of(kQuotesAndBlanks)));
        if (name != "br" && name != "br/") return Open(name, value);
        AddText("\n");
        return true;
    }

    bool AddSprite(const std::string& name) {
        if (name.empty()) return false;
        const auto alias = SpriteAliases().find(name);
        const std::string sprite = alias != SpriteAliases().end() ? alias->second
                                   : ContainsText(name, "/")      ? name
                                                                  : "inline/" + name;
        // A picture that is not found adds nothing, but the tag is still taken out of the text.
        if (const Artwork* picture = Artwork::Find(sprite)) {
            result.characters.push_back({RichText::kPicture, lettering, picture});
        }
        return true;
    }

    bool Open(const std::string& name, const std::string& value) {
        Lettering next = lettering;
        if (name == "color") {
            next.color = ParseColor(value);
            if (!next.color) return false;
        } else if (name == "size") {
            const std::optional<float> length = ParseLength(value, baseSize);
            if (!length) return false;
            const bool relative = value.starts_with('+') || value.starts_with('-');
            // Measured from the base size even inside another size tag: at 40, "+4" gives 44 and
            // "80%" gives 32. The floor of 1 keeps sizes above zero.
            next.size = std::max(1.f, relative ? baseSize + *length : *length);
        } else if (name == "voffset") {
            // Unlike a size, this is measured from the size in force here.
            const std::optional<float> length = ParseLength(value, lettering.size);
            if (!length) return false;
            next.rise = *length;
        } else if (name == "link") {
            next.link = static_cast<int>(result.links.size());
            result.links.push_back(value);
        } else {
            // All three may be set at once, as Adopt takes only the one that the tag stands for,
            // and none for an unknown tag.
            next.italic = next.underlined = next.struck = true;
        }
        const Lettering before = lettering;
        if (!Adopt(name, next)) return false;
        open[name].push_back(before);
        return true;
    }

    // With nothing open, the current lettering is adopted, which changes nothing but still tells
    // whether the tag is known and so leaves the text. Nested tags of one name unwind one at a
    // time.
    bool Close(const std::string& name) {
        std::vector<Lettering>& earlier = open[name];
        const bool known = Adopt(name, earlier.empty() ? lettering : earlier.back());
        if (!earlier.empty()) earlier.pop_back();
        return known;
    }

    // Takes over the one trait that a tag governs, so that tags may close in any order.
    bool Adopt(const std::string& tag, Lettering from) {
        // In "<color=red><i>a</color>b</i>" the first closing tag resets only the colour, so b
        // stays italic.
        if (tag == "color") {
            lettering.color = from.color;
        } else if (tag == "size") {
            lettering.size = from.size;
        } else if (tag == "voffset") {
            lettering.rise = from.rise;
        } else if (tag == "link") {
            lettering.link = from.link;
        } else if (tag == "i") {
            lettering.italic = from.italic;
        } else if (tag == "u") {
            lettering.underlined = from.underlined;
        } else if (tag == "s") {
            lettering.struck = from.struck;
        } else {
            return tag == "b";  // the type has no heavier weight
        }
        return true;
    }

    float baseSize;
    Lettering lettering;
    std::map<std::string, std::vector<Lettering>> open;  // by tag, the lettering from before each
    RichText result;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float size) {
    return Parser(size).Run(text);
}

RichText RichText::Literal(std::string_view text, float size) {
    return Parser(size).RunLiteral(text);
}

void RichText::SetSpriteAlias(std::string name, std::string sprite) {
    SpriteAliases()[std::move(name)] = std::move(sprite);
    // Goes up even when the alias is set to what it was.
    ++spriteRevision;
}

int RichText::SpriteRevision() {
    return spriteRevision;
}

}  // namespace engine
