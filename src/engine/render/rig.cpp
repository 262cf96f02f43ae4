/*
 * Turns one picture into a set of child objects, one for each part, and keeps them in step when
 * the picture changes. SetPicture reuses or makes each child, dresses it and notes its rest
 * position, and ResetPose then moves the children there. The lists of parts and rest positions
 * share their indexes.
 */
#include "engine/render/rig.h"

#include "engine/render/artwork.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

struct NamedSprite {
    std::string name;
    Sprite sprite;
};

// An empty picture gives an empty list, with which SetPicture destroys the parts it had.
std::vector<NamedSprite> PartsOf(Sprite picture) {
    if (!picture) return {};
    std::vector<NamedSprite> parts;
    for (const std::string& name : picture.GetArtwork()->parts) {
        parts.push_back({name, Sprite(picture.Name() + ':' + name)});
    }
    if (parts.empty()) parts.push_back({"body", picture});
    return parts;
}

}  // namespace

void Rig::SetPicture(Sprite value) {
    picture = value;
    const float unitsPerPixel = space == Space::World ? 1 / pixelsPerUnit : 1;
    std::vector<Ref<Drawable>> newParts;
    restPositions.clear();
    for (const auto& [name, sprite] : PartsOf(picture)) {
        // Part and MakePart still read the old list here, to find a child to keep or a tint to
        // copy, so it is replaced only after the loop.
        const Ref<Object> kept = Part(name);
        newParts.push_back(kept ? kept->Get<Drawable>() : MakePart(name));
        Dress(*newParts.back(), sprite, static_cast<int>(restPositions.size()));
        // Pivots are fractions of a size: a part at (0.5, 0.75) in a 200 by 400 picture with pivot
        // (0.5, 0) rests 300 pixels up, or 300 / pixelsPerUnit in the world.
        restPositions.push_back((sprite.Pivot() - picture.Pivot()) * picture.Size() * unitsPerPixel);
    }
    for (const Ref<Drawable>& old : std::exchange(parts, newParts)) {
        if (old && std::ranges::count(parts, old) == 0) old->object->Destroy();
    }
    ResetPose();
}

Ref<Drawable> Rig::MakePart(const std::string& name) {
    const Ref<Object> holder = Object::Create(name, object);
    Ref<Drawable> part;
    if (space == Space::World) {
        part = holder->Add<SpriteRenderer>();
    } else {
        part = holder->Add<Image>();
    }
    // A new part copies the tint of the first old one, so it matches the parts that were kept.
    if (!parts.empty() && parts.front()) {
        const Drawable& model = *parts.front();
        part->color = model.color;
        part->flash = model.flash;
        part->flashColor = model.flashColor;
        part->gray = model.gray;
    }
    return part;
}

void Rig::Dress(Drawable& part, Sprite sprite, int index) const {
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(&part)) {
        renderer->sprite = sprite;
        renderer->pixelsPerUnit = pixelsPerUnit;
        renderer->sorting = {sorting.layer, sorting.order + index};
        return;
    }
    auto& image = dynamic_cast<Image&>(part);
    image.sprite = sprite;
    image.object->SetAnchors(object->Pivot(), object->Pivot());
    image.object->SetPivot(sprite.Pivot());
    image.SetNativeSize();
    // Moving each part to the end as it is dressed puts kept and new children in the picture's
    // order.
    image.object->SetAsLastSibling();
}

Ref<Object> Rig::Part(std::string_view name) const {
    for (const Ref<Drawable>& part : parts) {
        if (part && part->object->name == name) return part->object;
    }
    return {};
}

void Rig::ResetPose() {
    for (size_t i = 0; i < parts.size(); ++i) {
        Object& part = *parts[i]->object;
        part.SetLocalPosition({restPositions.at(i), 0});
        part.SetLocalRotation({});
        part.SetLocalScale(1);
    }
}

void Rig::SetColor(Color color) {
    for (const Ref<Drawable>& part : parts) part->color = color;
}

void Rig::SetFlash(float amount, Color color) {
    for (const Ref<Drawable>& part : parts) {
        part->flash = amount;
        part->flashColor = color;
    }
}

void Rig::SetGray(float amount) {
    for (const Ref<Drawable>& part : parts) part->gray = amount;
}

}  // namespace engine
