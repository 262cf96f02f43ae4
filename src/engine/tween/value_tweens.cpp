/*
 * Makes the tweens that carry a value to a given end, and the delayed call that carries none. A
 * factory such as Move picks an access type, which reads and writes one value, and Animate wraps
 * it in a ValueTween and launches that. TweenState then drives it through two overrides: Begin
 * settles the two ends and Apply turns progress into a write. ShortestTurn changes just the start
 * and JumpTween just the write. The accesses hold plain pointers or a caller's functions, so the
 * target given to Launch must be what keeps the value alive.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas.h"

// After the engine headers, which configure glm.
#include <glm/vec4.hpp>

// Tweens that take a value from where it is to a given end.

namespace engine {
namespace {

using detail::TweenState;

/// How a tween reads and writes its value: `T Get() const` and `void Set(T) const`. The engine's own values are reached
/// directly, as each running tween writes its value in every frame; a caller's setter goes through a std::function.
template <class T, class Access>
class ValueTween : public TweenState {
public:
    ValueTween(Access access, T to) : access(std::move(access)), to(to) {}

    // Swaps the ends. With 4 present and 10 given it plays from 10 to 4; were the 10 relative,
    // from 14 to 4. The flag is cleared on the way, or Begin would add the start to the end once
    // more.
    void Reverse() override {
        const T present = access.Get();
        from = std::exchange(relative, false) ? present + to : to;
        to = present;
        hasStartingValue = true;
        // Written at once, so that the value does not wait at what is now its end until the first
        // step.
        access.Set(from);
    }

protected:
    void Begin() override {
        // After Reverse the start is already known, and `to` holds the value that was present
        // then.
        if (!hasStartingValue) from = access.Get();
        // From here on `to` is absolute: an offset of 2 from 3 ends at 5. The flag stays set, as
        // ShortestTurn looks at it next.
        if (relative) to += from;
    }

    // Progress 1 gives `to` itself, which the sum may miss by a rounding error. Past 1 the line
    // goes on: from 0 to 10, progress 1.5 gives 15.
    T At(float progress) const { return progress == 1 ? to : from + (to - from) * progress; }
    void Apply(float progress, bool) override { access.Set(At(progress)); }

    Access access;
    T from{};
    T to;
    bool hasStartingValue = false;
};

// Turns each axis by half a turn at most, unless relative. From 350 to 10 the difference is -340,
// whose remainder is 20, so the start becomes -10 and the angle rises by 20.
template <class Access>
class ShortestTurn : public ValueTween<Vec3, Access> {
public:
    using ValueTween<Vec3, Access>::ValueTween;

private:
    void Begin() override {
        ValueTween<Vec3, Access>::Begin();
        // A relative turn is an amount to turn by, so 720 still goes round twice.
        if (this->relative) return;
        // The start is moved by whole turns, so that the end stays the very angle that was asked for.
        for (int axis = 0; axis < 3; ++axis) {
            this->from[axis] = this->to[axis] - std::remainder(this->to[axis] - this->from[axis], 360.0f);
        }
    }
};

// Adds hops to the straight way: within one, 4 * x * (1 - x) rises from 0 to 1 at the middle and
// falls back to 0. With 2 jumps, progress 0.25 is 0.5 hops, the top of the first; at progress 1
// the lift is 0, so it lands on the end.
template <class Access>
class JumpTween : public ValueTween<Vec3, Access> {
public:
    using ValueTween<Vec3, Access>::ValueTween;

    float height = 0;
    int jumps = 1;

private:
    void Apply(float progress, bool) override {
        const float hops = progress * static_cast<float>(jumps);
        const float inHop = hops - std::floor(hops);
        this->access.Set(this->At(progress) + Vec3{0, 4 * height * inHop * (1 - inHop), 0});
    }
};

class DelayedCall : public TweenState {
public:
    // Set while it is made, so that it is known before Launch gets the tween.
    DelayedCall() { idle = true; }

private:
    void Apply(float, bool) override {}
};

/// A caller's functions.
struct Through {
    float Get() const { return get(); }
    void Set(float value) const { set(value); }

    std::function<float()> get;
    std::function<void(float)> set;
};

/// A caller's setter, from a given start.
struct FromThrough {
    // The given start, whatever the setter has done since: reversed, the tween ends there.
    float Get() const { return from; }
    void Set(float value) const { set(value); }

    float from;
    std::function<void(float)> set;
};

/// A float where it lies. It is written only while the target that holds it lives.
struct InPlace {
    float Get() const { return *value; }
    void Set(float value) const { *this->value = value; }

    float* value;
};

/// One of the ways to read and write an object's placement.
template <class T>
struct Property {
    // Both must match the object's methods exactly: a setter taking a const reference would not
    // convert to this type.
    T (Object::*get)() const;
    void (Object::*set)(T);
};

// Passed to the templates below by reference, so that each makes access types of its own, with the
// methods fixed at compile time and just the object's pointer to store.
constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec3> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Vec3> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};
constexpr Property<Vec2> kAnchoredPosition{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Object::SizeDelta, &Object::SetSizeDelta};

/// The whole of an object's placement property. A plain pointer: a tween reads and writes only while its target lives.
template <auto& property>
struct Placed {
    using Value = decltype((std::declval<const Object&>().*property.get)());

    Value Get() const { return (target->*property.get)(); }
    void Set(Value value) const { (target->*property.set)(value); }

    Object* target;
};

/// One axis of it.
template <auto& property, int axis>
struct OnAxis {
    float Get() const { return (target->*property.get)()[axis]; }
    // Reads the whole anew at each write and changes one axis, so that a MoveX and a MoveY can run
    // on one object together. Writing x as 4 where the position is now (3, 5, 0) gives (4, 5, 0).
    void Set(float value) const {
        auto whole = (target->*property.get)();
        whole[axis] = value;
        (target->*property.set)(whole);
    }

    Object* target;
};

/// A value tween of whatever its access reads.
template <class Access>
using Plain = ValueTween<decltype(std::declval<const Access&>().Get()), Access>;

// Kind is named by the caller, while the other two types are deduced. Its constructor must take
// the access and the end, in that order.
template <class Kind, class Access, class T>
Tween Animate(Ref<Entity> target, Access access, T to, float seconds) {
    return TweenState::Launch(TweenState::Make<Kind>(std::move(access), to), target, seconds);
}

// The end's type comes from the property's getter, so a Vec2 property takes a Vec2.
template <auto& property, template <class> class Kind = Plain>
Tween Whole(Ref<Object> object, typename Placed<property>::Value to, float seconds) {
    return Animate<Kind<Placed<property>>>(object, Placed<property>{object.Get()}, to, seconds);
}

template <auto& property, int axis>
Tween OneAxis(Ref<Object> object, float to, float seconds) {
    return Animate<Plain<OnAxis<property, axis>>>(object, OnAxis<property, axis>{object.Get()}, to, seconds);
}

// Without Shortest the angles are blended as plain numbers: from 0 to 720 is two full turns, where
// the shortest turn has nowhere to go.
template <auto& property>
Tween Turning(Ref<Object> object, Vec3 to, float seconds, Turn turn) {
    return turn == Turn::Shortest ? Whole<property, ShortestTurn>(object, to, seconds)
                                  : Whole<property>(object, to, seconds);
}

// Linear, so that the hops take equal times: an ease acts on the hops as well as on the way.
template <auto& property>
Tween Jumping(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    const Tween tween = Whole<property, JumpTween>(object, to, seconds).Eased(Ease::Linear);
    auto& jump = static_cast<JumpTween<Placed<property>>&>(*TweenState::Of(tween));
    jump.height = height;
    // With 0 jumps the hops would stay at 0 and the move would be flat.
    jump.jumps = jumps < 1 ? 1 : jumps;
    return tween;
}

// Tints are blended as a glm::vec4, for the +, - and * that ValueTween needs of its type.
glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

struct Alpha {
    float Get() const { return target->color.a; }
    void Set(float value) const { target->color.a = value; }

    Drawable* target;
};

// Writes alpha along with the color, so a Fade running on the same drawable competes with it in
// every frame.
struct Tinted {
    glm::vec4 Get() const { return Channels(target->color); }
    void Set(glm::vec4 value) const { target->color = {value.x, value.y, value.z, value.w}; }

    Drawable* target;
};

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return Whole<kPosition>(object, to, seconds);
}
// Axis 0 is x and axis 1 is y, here and in the other single-axis tweens.
Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis<kPosition, 0>(object, to, seconds);
}
Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis<kPosition, 1>(object, to, seconds);
}
Tween Tween::LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return Whole<kLocalPosition>(object, to, seconds);
}
Tween Tween::LocalMoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis<kLocalPosition, 0>(object, to, seconds);
}
Tween Tween::LocalMoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis<kLocalPosition, 1>(object, to, seconds);
}
Tween Tween::AnchoredMove(Ref<Object> object, Vec2 to, float seconds) {
    return Whole<kAnchoredPosition>(object, to, seconds);
}
Tween Tween::AnchoredMoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis<kAnchoredPosition, 0>(object, to, seconds);
}
Tween Tween::AnchoredMoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis<kAnchoredPosition, 1>(object, to, seconds);
}
Tween Tween::SizeDelta(Ref<Object> object, Vec2 to, float seconds) {
    return Whole<kSizeDelta>(object, to, seconds);
}
Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Whole<kScale>(object, to, seconds);
}
Tween Tween::Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
Tween Tween::ScaleX(Ref<Object> object, float to, float seconds) {
    return OneAxis<kScale, 0>(object, to, seconds);
}
Tween Tween::ScaleY(Ref<Object> object, float to, float seconds) {
    return OneAxis<kScale, 1>(object, to, seconds);
}
Tween Tween::Rotate(Ref<Object> object, Vec3 to, float seconds, Turn turn) {
    return Turning<kRotation>(object, to, seconds, turn);
}
Tween Tween::LocalRotate(Ref<Object> object, Vec3 to, float seconds, Turn turn) {
    return Turning<kLocalRotation>(object, to, seconds, turn);
}
Tween Tween::Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    return Jumping<kPosition>(object, to, height, jumps, seconds);
}
Tween Tween::LocalJump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    return Jumping<kLocalPosition>(object, to, height, jumps, seconds);
}

Tween Tween::Fade(Ref<Drawable> drawable, float alpha, float seconds) {
    return Animate<Plain<Alpha>>(drawable, Alpha{drawable.Get()}, alpha, seconds);
}

Tween Tween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Field(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tween::Tint(Ref<Drawable> drawable, Color to, float seconds) {
    return Animate<Plain<Tinted>>(drawable, Tinted{drawable.Get()}, Channels(to), seconds);
}

// The start is fixed here, and nothing is read back from the caller.
Tween Tween::Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Animate<Plain<FromThrough>>(owner, FromThrough{from, std::move(set)}, to, seconds);
}

// The getter is called as the tween begins, or on Reverse, and not here.
Tween Tween::Value(Ref<Entity> owner, std::function<float()> get, float to, float seconds,
                   std::function<void(float)> set) {
    return Animate<Plain<Through>>(owner, Through{std::move(get), std::move(set)}, to, seconds);
}

// `value` must lie in something that lives as long as `owner`, as the tween watches the owner and
// not the memory.
Tween Tween::FloatAt(Ref<Entity> owner, float* value, float to, float seconds) {
    return Animate<Plain<InPlace>>(owner, InPlace{value}, to, seconds);
}

Tween Tween::After(Ref<Entity> owner, float seconds, Action action) {
    // Given its call before it is launched: set through the handle, the tween was looked up again and the call moved
    // twice more.
    auto call = TweenState::Make<DelayedCall>();
    call->onComplete = std::move(action);
    // The wait is the tween's duration and not its delay, and the action is called as it
    // completes.
    return TweenState::Launch(std::move(call), owner, seconds);
}

}  // namespace engine
