#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// One bit for each layer; the game names them.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A box in the world, in its object's local units, that presses and point queries find while it is active and enabled.
class BoxCollider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    LayerMask layer = 1;

    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const;

    /// The colliders on those layers that hold a point: nearest (lowest z) first, then the one whose centre is closest.
    static std::vector<Ref<BoxCollider>> AllAt(Vec2 worldPoint, LayerMask layers = kAllLayers);
    /// The first of them, or none.
    static Ref<BoxCollider> At(Vec2 worldPoint, LayerMask layers = kAllLayers);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
