#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace engine {

/// A character made of the parts of one picture. Each part is a child object, named after it and placed on its pivot,
/// for tweens to move: a SpriteRenderer in the world, an Image on a canvas. The picture's own pivot is on the object.
class Rig : public Component {
public:
    enum class Space { World, Canvas };

    Space space = Space::World;
    /// In the world only; parts take rising orders from this one.
    Sorting sorting;
    float pixelsPerUnit = kPixelsPerUnit;

    /// Builds the parts, keeping the objects of those that the last picture had too. A picture without parts becomes
    /// the one part "body". Set the fields above first.
    void SetPicture(Sprite value);
    Sprite Picture() const { return picture; }

    /// Empty when the picture has no such part.
    Ref<Object> Part(std::string_view name) const;
    /// Back to front.
    const std::vector<Ref<Drawable>>& Parts() const { return parts; }
    /// Puts every part back on its pivot, unturned and unscaled.
    void ResetPose();

    void SetColor(Color color);
    void SetFlash(float amount, Color color = kWhite);
    void SetGray(float amount);

private:
    Ref<Drawable> MakePart(const std::string& name);
    void Dress(Drawable& part, Sprite sprite, int index) const;

    Sprite picture;
    std::vector<Ref<Drawable>> parts;
    /// Where each part rests, in local units.
    std::vector<Vec2> restPositions;
};

}  // namespace engine
