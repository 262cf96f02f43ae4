#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Artwork;

/// A picture under assets/art, by name: "items/sword", with variants "items/sword@level2+frost", or one part of a rig
/// "heroes/chara1@skin2:head". Cheap to copy and compare. In data files it is its name.
class Sprite {
public:
    /// No picture; tests false.
    Sprite() = default;
    /// An empty name gives no picture; an unknown one is a fault.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return artwork != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The same picture with one more variant.
    Sprite With(std::string_view variant) const;
    /// In pixels of the virtual screen.
    Vec2 Size() const;
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const;

    /// For the drawing code; null without a picture.
    const Artwork* GetArtwork() const { return artwork; }

private:
    const Artwork* artwork = nullptr;
};

class Json;
class JsonReader;
struct JsonOptions;
void ReadJson(const JsonReader& in, Sprite& sprite);
Json WriteJson(const JsonOptions& options, const Sprite& sprite);

}  // namespace engine
