#include <cmath>

#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas.h"

// After the engine headers, which configure glm.
#include <glm/vec4.hpp>

// Tweens that take a value from where it is to a given end.

namespace engine {
namespace {

using detail::TweenState;

template <class T>
class ValueTween : public TweenState {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to)
        : get(std::move(get)), set(std::move(set)), to(to) {}

    void Reverse() override {
        const T present = get();
        from = std::exchange(relative, false) ? present + to : to;
        to = present;
        hasStartingValue = true;
        set(from);
    }

protected:
    void Begin() override {
        if (!hasStartingValue) from = get();
        if (relative) to += from;
    }

    T At(float progress) const { return progress == 1 ? to : from + (to - from) * progress; }
    void Apply(float progress, bool) override { set(At(progress)); }

    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T to;
    bool hasStartingValue = false;
};

class ShortestTurn : public ValueTween<Vec3> {
public:
    using ValueTween::ValueTween;

private:
    void Begin() override {
        ValueTween::Begin();
        if (relative) return;
        // The start is moved by whole turns, so that the end stays the very angle that was asked for.
        for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - std::remainder(to[axis] - from[axis], 360.0f);
    }
};

class JumpTween : public ValueTween<Vec3> {
public:
    using ValueTween::ValueTween;

    float height = 0;
    int jumps = 1;

private:
    void Apply(float progress, bool) override {
        const float hops = progress * static_cast<float>(jumps);
        const float inHop = hops - std::floor(hops);
        set(At(progress) + Vec3{0, 4 * height * inHop * (1 - inHop), 0});
    }
};

class DelayedCall : public TweenState {
public:
    DelayedCall() { idle = true; }

private:
    void Apply(float, bool) override {}
};

/// `get` and `set` may hold a plain pointer to the target: a tween reads and writes only while its target lives. A
/// std::function keeps only what is trivially copied in its own room, which a Ref is not, and each tween took two
/// blocks from the heap for them.
template <class T, class Kind = ValueTween<T>, class Get, class Set>
Tween Animate(Ref<Entity> target, Get get, Set set, T to, float seconds) {
    return TweenState::Launch(TweenState::Make<Kind>(std::move(get), std::move(set), to), target, seconds);
}

/// One of the ways to read and write an object's placement.
template <class T>
struct Property {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec3> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Vec3> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};
constexpr Property<Vec2> kAnchoredPosition{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Object::SizeDelta, &Object::SetSizeDelta};

template <auto& property, class T, class Kind = ValueTween<T>>
Tween Whole(Ref<Object> object, T to, float seconds) {
    Object* const target = object.Get();
    return Animate<T, Kind>(
        object, [target] { return (target->*property.get)(); }, [target](T value) { (target->*property.set)(value); },
        to, seconds);
}

template <auto& property, int axis>
Tween OneAxis(Ref<Object> object, float to, float seconds) {
    Object* const target = object.Get();
    const auto set = [target](float value) {
        auto whole = (target->*property.get)();
        whole[axis] = value;
        (target->*property.set)(whole);
    };
    return Animate<float>(object, [target] { return (target->*property.get)()[axis]; }, set, to, seconds);
}

template <auto& property>
Tween Turning(Ref<Object> object, Vec3 to, float seconds, Turn turn) {
    return turn == Turn::Shortest ? Whole<property, Vec3, ShortestTurn>(object, to, seconds)
                                  : Whole<property>(object, to, seconds);
}

template <auto& property>
Tween Jumping(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    const Tween tween = Whole<property, Vec3, JumpTween>(object, to, seconds).Eased(Ease::Linear);
    auto& jump = static_cast<JumpTween&>(*TweenState::Of(tween));
    jump.height = height;
    jump.jumps = jumps < 1 ? 1 : jumps;
    return tween;
}

glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return Whole<kPosition>(object, to, seconds);
}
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
    Drawable* const target = drawable.Get();
    return Animate<float>(
        drawable, [target] { return target->color.a; }, [target](float value) { target->color.a = value; }, alpha,
        seconds);
}

Tween Tween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Field(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tween::Tint(Ref<Drawable> drawable, Color to, float seconds) {
    Drawable* const target = drawable.Get();
    return Animate<glm::vec4>(
        drawable, [target] { return Channels(target->color); },
        [target](glm::vec4 value) { target->color = {value.x, value.y, value.z, value.w}; }, Channels(to), seconds);
}

Tween Tween::Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Animate<float>(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Value(Ref<Entity> owner, std::function<float()> get, float to, float seconds,
                   std::function<void(float)> set) {
    return Animate<float>(owner, std::move(get), std::move(set), to, seconds);
}

Tween Tween::After(Ref<Entity> owner, float seconds, Action action) {
    return TweenState::Launch(TweenState::Make<DelayedCall>(), owner, seconds).OnComplete(std::move(action));
}

}  // namespace engine
