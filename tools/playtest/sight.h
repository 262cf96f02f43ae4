#pragma once

#include "foundation/prelude.h"

/// The screen as a player sees it: what is there, and where a finger would reach it.
namespace zolvane::playtest {

/// The active objects whose name, or the end of whose path, is `target`, in tree order.
std::vector<Ref<Object>> ActiveObjects(std::string_view target);

/// On the virtual screen, whether the object is on a canvas or in the world.
Rect ScreenRect(Ref<Object> object);
Vec2 ScreenPoint(Vec3 worldPoint);
/// Within the screen, and neither faded out nor scaled to nothing. It may still be covered.
bool IsOnScreen(Ref<Object> object);

/// A point at which a press would reach the object; none while it is covered or off screen.
std::optional<Vec2> PressPoint(Ref<Object> object);
/// The same against targets taken once for many objects.
std::optional<Vec2> PressPoint(const InterfaceTargets& targets, Ref<Object> object);

struct Pressable {
    Ref<Object> object;
    Vec2 point;
};

/// All that would answer a press now.
std::vector<Pressable> Pressables();

}  // namespace zolvane::playtest
