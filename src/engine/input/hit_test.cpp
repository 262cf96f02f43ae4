#include <cmath>
#include <limits>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/listeners.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

// What lies under a point of the screen.

namespace engine {
namespace {

/// Walks the overlays in drawing order within each, and keeps the last target hit in the highest.
class InterfaceProbe {
public:
    explicit InterfaceProbe(Vec2 point) : point(point) {}

    void FindOverlays(Object& object) {
        if (!object.IsActiveSelf()) return;
        if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
            if (canvas->space == Canvas::Space::Overlay) Visit(object, {}, {}, 0, false);
            return;
        }
        for (const Ref<Object>& child : object.Children()) FindOverlays(*child);
    }

    Ref<Object> hit;

private:
    void Visit(Object& object, const Affine& parentToScreen, const Rect& parentRect, int order, bool clippedAway) {
        if (!object.IsActiveSelf()) return;
        const Affine toScreen = parentToScreen * object.LocalToParentWithin(parentRect);
        if (std::abs(toScreen.Determinant()) < 1e-8f) return;
        const Rect rect = object.LocalRectWithin(parentRect);
        const bool inside = rect.Contains(toScreen.Inverse().Apply(point));

        bool isTarget = false;
        bool clips = false;
        for (const auto& component : object.Components()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
                if (!canvas->IsEnabled()) return;
                order = canvas->sorting.order;
                clippedAway = false;
            } else if (!component->IsEnabled()) {
                continue;
            } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                isTarget |= graphic->pointerTarget;
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                if (!group->blocksPointer) return;
            } else {
                clips |= dynamic_cast<const RectClip*>(component.get()) || dynamic_cast<const Mask*>(component.get());
            }
        }
        if (isTarget && inside && !clippedAway && order >= hitOrder) {
            hit = &object;
            hitOrder = order;
        }
        clippedAway |= clips && !inside;
        for (const Ref<Object>& child : object.Children()) Visit(*child, toScreen, rect, order, clippedAway);
    }

    Vec2 point;
    int hitOrder = std::numeric_limits<int>::min();
};

}  // namespace

Ref<Object> Input::InterfaceAt(Vec2 screenPoint) {
    InterfaceProbe probe(screenPoint);
    probe.FindOverlays(*Scenes::Root());
    probe.FindOverlays(*Scenes::KeptRoot());
    return probe.hit;
}

bool Input::IsPointerOverInterface() {
    return static_cast<bool>(InterfaceAt(PointerPosition()));
}

Ref<Object> Input::PressTargetAt(Vec2 screenPoint) {
    return detail::NearestWith<PressListener>(InterfaceAt(screenPoint));
}

Ref<Object> Input::WorldTargetAt(Vec2 screenPoint) {
    if (!Camera::Main()) return {};
    for (const Ref<BoxCollider>& box : BoxCollider::AllAt(Camera::Main()->ScreenToWorld(screenPoint))) {
        if (const Ref<Object> target = detail::NearestWith<WorldPressListener>(box->object)) return target;
    }
    return {};
}

}  // namespace engine
