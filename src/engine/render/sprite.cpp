/*
 * Wraps a looked-up artwork as a small value that stands for one picture or none, and converts it
 * to and from its name in JSON.
 */
#include "engine/render/sprite.h"

#include "engine/core/json.h"
#include "engine/render/artwork.h"

namespace engine {

Sprite::Sprite(std::string_view name) : artwork(name.empty() ? nullptr : Artwork::Find(name)) {}

bool Sprite::Exists(std::string_view name) {
    return Artwork::Exists(name);
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return artwork ? artwork->name : none;
}

Sprite Sprite::With(std::string_view variant) const {
    if (!artwork || variant.empty()) return *this;
    std::string name = Name();
    const char joint = name.find('@') == name.npos ? '@' : '+';
    // The variant goes before any part name: "heroes/chara1@skin2:head" with "frost" becomes
    // "heroes/chara1@skin2+frost:head". Without a colon, min turns npos into the end of the name.
    return Sprite(name.insert(std::min(name.find(':'), name.size()), joint + std::string(variant)));
}

Vec2 Sprite::Size() const {
    return artwork ? artwork->size : Vec2(0);
}

Vec2 Sprite::Pivot() const {
    return artwork ? artwork->pivot / artwork->size : Vec2(0.5f);
}

void ReadJson(const JsonReader& in, Sprite& sprite) {
    sprite = in.IsNull() ? Sprite() : Sprite(in.As<std::string>());
}

Json WriteJson(const JsonOptions&, const Sprite& sprite) {
    return sprite.Name();
}

}  // namespace engine
