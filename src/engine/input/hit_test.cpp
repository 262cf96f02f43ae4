/*
 * Finds the interface object or the world object under a point of the screen. Building an
 * InterfaceTargets walks the scene once and records each pointer target with its inverse
 * transform, order and clip. At then tests points against that record alone, so it reflects the
 * scene as it was when built. The functions of Input build a new record for each question.
 */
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

/// Walks the overlays in drawing order within each, and notes every target with what decides whether a point hits it.
class InterfaceTargets::Walk {
public:
    explicit Walk(InterfaceTargets& into) : into(into) {}

    // Stops at the first canvas on each branch: Visit deals with canvases nested in an overlay,
    // and whatever lies below a canvas of another space is left out.
    void FindOverlays(Object& object) {
        if (!object.IsActiveSelf()) return;
        if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
            if (canvas->space == Canvas::Space::Overlay) Visit(object, {}, {}, 0, kNoClip);
            return;
        }
        for (const Ref<Object>& child : object.Children()) FindOverlays(*child);
    }

private:
    // Order and clip are passed by value, so a change made here reaches this object and its
    // descendants but not its siblings.
    void Visit(Object& object, const Affine& parentToScreen, const Rect& parentRect, int order, int clip) {
        if (!object.IsActiveSelf()) return;
        const Affine toScreen = parentToScreen * object.LocalToParentWithin(parentRect);
        // Scaled to nothing, the object has no inverse to test points with, and its children are
        // skipped along with it.
        if (std::abs(toScreen.Determinant()) < 1e-8f) return;
        const Rect rect = object.LocalRectWithin(parentRect);

        bool isTarget = false;
        bool clips = false;
        for (const auto& component : object.Components()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
                if (!canvas->IsEnabled()) return;
                order = canvas->sorting.order;
                // A nested canvas starts afresh: clips from outside it no longer apply to its
                // contents.
                clip = kNoClip;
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
        const Affine toLocal = toScreen.Inverse();
        if (isTarget) into.targets.push_back({&object, {toLocal, rect}, order, clip});
        if (clips) {
            // Clips form a chain through their indices. A first clip gets index 0 and kNoClip as
            // its outer one; a clip inside it gets index 1 and outer 0.
            into.clips.push_back({{toLocal, rect}, clip});
            clip = static_cast<int>(into.clips.size()) - 1;
        }
        for (const Ref<Object>& child : object.Children()) Visit(*child, toScreen, rect, order, clip);
    }

    InterfaceTargets& into;
};

InterfaceTargets::InterfaceTargets() {
    Walk walk(*this);
    walk.FindOverlays(*Scenes::Root());
    // Visited last, so at equal order its targets win over those of the other root.
    walk.FindOverlays(*Scenes::KeptRoot());
}

Ref<Object> InterfaceTargets::At(Vec2 screenPoint) const {
    Ref<Object> hit;
    int hitOrder = std::numeric_limits<int>::min();
    for (const Target& target : targets) {
        // Only a lower order is passed over. At equal order the later target replaces the earlier
        // one, as it is drawn on top.
        if (target.order < hitOrder || !target.area.Contains(screenPoint)) continue;
        bool clippedAway = false;
        // Goes outward through the enclosing clips, and stops at the first that does not hold the
        // point.
        for (int clip = target.clip; clip != kNoClip && !clippedAway; clip = clips[clip].outer)
            clippedAway = !clips[clip].area.Contains(screenPoint);
        if (clippedAway) continue;
        hit = target.object;
        hitOrder = target.order;
    }
    return hit;
}

Ref<Object> InterfaceTargets::PressTargetAt(Vec2 screenPoint) const {
    return detail::NearestWith<PressListener>(At(screenPoint));
}

Ref<Object> Input::InterfaceAt(Vec2 screenPoint) {
    return InterfaceTargets().At(screenPoint);
}

bool Input::IsPointerOverInterface() {
    return static_cast<bool>(InterfaceAt(PointerPosition()));
}

Ref<Object> Input::PressTargetAt(Vec2 screenPoint) {
    return detail::NearestWith<PressListener>(InterfaceAt(screenPoint));
}

Ref<Object> Input::WorldTargetAt(Vec2 screenPoint) {
    if (!Camera::Main()) return {};
    // Goes from the nearest box back, so a box that yields no listener lets the press through to
    // the one behind it.
    for (const Ref<BoxCollider>& box : BoxCollider::AllAt(Camera::Main()->ScreenToWorld(screenPoint))) {
        if (const Ref<Object> target = detail::NearestWith<WorldPressListener>(box->object)) return target;
    }
    return {};
}

}  // namespace engine
