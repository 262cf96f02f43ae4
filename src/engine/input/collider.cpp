/*
 * Keeps a list of the enabled colliders and answers which of them hold a point of the world.
 * OnEnable and OnDisable maintain the list, AllAt filters and sorts it, and At takes the first
 * result.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>> enabledColliders;

Rect LocalBox(const BoxCollider& box) {
    return {box.offset - box.size * 0.5f, box.offset + box.size * 0.5f};
}

}  // namespace

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Affine toWorld = object->LocalToWorld();
    // An object scaled flat has no inverse, so this is tested first and such a box holds no point.
    return std::abs(toWorld.Determinant()) > 1e-12f && LocalBox(*this).Contains(toWorld.Inverse().Apply(worldPoint));
}

Rect BoxCollider::WorldBounds() const {
    return object->LocalToWorld().Apply(LocalBox(*this));
}

std::vector<Ref<BoxCollider>> BoxCollider::AllAt(Vec2 worldPoint, LayerMask layers) {
    std::vector<Ref<BoxCollider>> hits;
    for (const Ref<BoxCollider>& box : enabledColliders) {
        if (box && (box->layer & layers) != 0 && box->Contains(worldPoint)) hits.push_back(box);
    }
    // Being stable, the sort leaves colliders equal in depth and distance in the order they were
    // enabled.
    std::ranges::stable_sort(hits, {}, [&](const Ref<BoxCollider>& box) {
        return std::pair(box->object->Position().z, Distance(box->WorldBounds().Center(), worldPoint));
    });
    return hits;
}

Ref<BoxCollider> BoxCollider::At(Vec2 worldPoint, LayerMask layers) {
    const auto hits = AllAt(worldPoint, layers);
    return hits.empty() ? nullptr : hits.front();
}

void BoxCollider::OnEnable() {
    enabledColliders.emplace_back(this);
}

void BoxCollider::OnDisable() {
    // Also clears out Refs that have become empty.
    std::erase_if(enabledColliders, [this](const Ref<BoxCollider>& box) { return !box || box == this; });
}

}  // namespace engine
