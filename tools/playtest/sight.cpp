/*
 * Finds objects in the active scene trees and works out where a press would reach them. Names are
 * matched by walking the trees; an object's place comes from its canvas rectangle, or from its
 * collider seen through the camera. PressPoint then tries sample points, and WouldReach judges
 * each against the interface targets. Those targets are a picture of one moment, so they must be
 * taken anew once the game has moved on.
 */
#include "playtest/sight.h"

namespace zolvane::playtest {
namespace {

// Parents are visited before their children, and an inactive object hides its whole branch.
template <class Visit>
void WalkActive(const Ref<Object>& parent, Visit& visit) {
    for (const Ref<Object>& child : parent->Children()) {
        if (!child->IsActiveSelf()) continue;
        visit(child);
        WalkActive(child, visit);
    }
}

template <class Visit>
void WalkActive(Visit visit) {
    WalkActive(Scenes::Root(), visit);
    WalkActive(Scenes::KeptRoot(), visit);
}

bool IsOnOverlay(const Ref<Object>& object) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    return canvas && canvas->space == Canvas::Space::Overlay;
}

// Groups multiply up the tree: 0.8 inside 0.6 gives 0.48, which IsOnScreen takes as faded out.
float GroupAlpha(Ref<Object> object) {
    float alpha = 1;
    for (; object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

// For an object in the world, any interface element at the point blocks the press. Otherwise what
// takes the press may be the object, something it lies in (a label in a button), or something
// inside it (a button in a popup). That last case is refused for a Control, since another object
// would take its press.
bool WouldReach(const InterfaceTargets& targets, const Ref<Object>& object, bool onOverlay, Vec2 point) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
    const Ref<Object> covering = targets.At(point);
    if (!onOverlay && covering) return false;
    const Ref<Object> pressed = onOverlay ? targets.PressTargetAt(point) : Input::WorldTargetAt(point);
    if (pressed)
        return pressed == object || object->IsUnder(pressed) || (pressed->IsUnder(object) && !object->Get<Control>());
    return covering && covering->IsUnder(object);
}

// A Control is judged by IsUsable alone; another component must be enabled and listen for presses.
// One that answers is enough for the object.
bool AnswersPresses(const Ref<Object>& object) {
    return Any(object->Components(), [](const auto& component) {
        if (const auto* control = dynamic_cast<const Control*>(component.get())) return control->IsUsable();
        return component->IsEnabled() && (dynamic_cast<const PressListener*>(component.get()) ||
                                          dynamic_cast<const WorldPressListener*>(component.get()));
    });
}

Rect ToScreen(const Rect& world) {
    return {ScreenPoint(Vec3(world.min, 0)), ScreenPoint(Vec3(world.max, 0))};
}

}  // namespace

std::vector<Ref<Object>> ActiveObjects(std::string_view target) {
    const std::string ending = "/" + std::string(target);
    const std::string name = ending.substr(ending.rfind('/') + 1);
    std::vector<Ref<Object>> found;
    WalkActive([&](const Ref<Object>& object) {
        if (object->name != name) return;
        // "PopupWin/Close" need not spell out the containers between the two.
        Ref<Object> above = object;
        // Names are matched from the last to the first on the way up. For "PopupWin/Close", the
        // search from Close passes over Frame and stops at PopupWin; names left over at the root
        // mean no match.
        auto names = Split(target, '/');
        for (names.pop_back(); above && !names.empty();) {
            above = above->Parent();
            if (above && above->name == names.back()) names.pop_back();
        }
        if (names.empty()) found.push_back(object);
    });
    return found;
}

Vec2 ScreenPoint(Vec3 worldPoint) {
    return Camera::Main() ? Camera::Main()->WorldToScreen(worldPoint) : Vec2(worldPoint);
}

Rect ScreenRect(Ref<Object> object) {
    if (IsOnOverlay(object)) return object->WorldRect();
    const Ref<BoxCollider> box = object->GetInChildren<BoxCollider>();
    return ToScreen(box ? box->WorldBounds() : object->WorldRect());
}

bool IsOnScreen(Ref<Object> object) {
    const Vec3 scale = object->WorldScale();
    return object->IsActiveInScene() && GroupAlpha(object) > 0.5f && scale.x != 0 && scale.y != 0 &&
           Rect{{}, Screen::Size()}.Contains(ScreenRect(object).Center());
}

std::optional<Vec2> PressPoint(Ref<Object> object) {
    return PressPoint(InterfaceTargets(), object);
}

std::optional<Vec2> PressPoint(const InterfaceTargets& targets, Ref<Object> object) {
    const bool onOverlay = IsOnOverlay(object);
    std::vector<Rect> areas{ScreenRect(object)};
    for (const Ref<BoxCollider>& box : object->GetAllInChildren<BoxCollider>())
        areas.push_back(ToScreen(box->WorldBounds()));
    for (const Rect& area : areas) {
        if (area.Width() <= 0 || area.Height() <= 0) continue;
        // The centre, then points a tenth in from the middle of each side, so that a partly
        // covered object can still be pressed. An area 100 wide and 40 high at (200, 300) gives
        // (250, 320) first, then (250, 304).
        for (const Vec2& fraction : {Vec2{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}}) {
            const Vec2 point = area.min + area.Size() * fraction;
            if (WouldReach(targets, object, onOverlay, point)) return point;
        }
    }
    return {};
}

std::vector<Pressable> Pressables() {
    const InterfaceTargets targets;
    std::vector<Pressable> found;
    WalkActive([&](const Ref<Object>& object) {
        if (!AnswersPresses(object)) return;
        if (const auto point = PressPoint(targets, object)) found.push_back({object, *point});
    });
    return found;
}

}  // namespace zolvane::playtest
