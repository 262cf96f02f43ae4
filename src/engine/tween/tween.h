#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class CanvasGroup;
class Drawable;
class Object;

namespace detail {
class TweenState;
}

NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);
inline constexpr int kEndless = -1;

/// How a rotation reaches its end: by the shorter way, or through every degree named, past 360 if need be.
enum class Turn { Shortest, Full };

/// A handle to a value that changes over time. Tweens start by themselves on the next tween step, take their starting
/// value when their delay is over, run on inactive objects, and end silently with their target.
///
///     Tween::Scale(cont, 0.9f, 0.15f).Eased(Ease::InBack).Unscaled().Id(id).OnComplete([this] { Close(); });
///
/// A callback may capture `this` when the target is the component, its object or a descendant; otherwise wrap it in
/// Weak. The handle tests false once the tween has ended, and every call on it then does nothing.
class Tween {
public:
    Tween() = default;
    /// In a clone the copy is empty.
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    // An object's placement; the target is the object.
    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveX(Ref<Object> object, float to, float seconds);
    static Tween MoveY(Ref<Object> object, float to, float seconds);
    static Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Object> object, float to, float seconds);
    static Tween LocalMoveY(Ref<Object> object, float to, float seconds);
    static Tween AnchoredMove(Ref<Object> object, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Ref<Object> object, float to, float seconds);
    static Tween AnchoredMoveY(Ref<Object> object, float to, float seconds);
    static Tween SizeDelta(Ref<Object> object, Vec2 to, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, float to, float seconds);
    static Tween ScaleX(Ref<Object> object, float to, float seconds);
    static Tween ScaleY(Ref<Object> object, float to, float seconds);
    static Tween Rotate(Ref<Object> object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Ref<Object> object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
    /// Travels to a point in `jumps` arcs of the given height. An ease shapes the travel; it is Linear by default.
    static Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);

    // Punches swing a local value out and back, `vibrato` times a second; `elasticity` is how far past the rest they
    // swing. Shakes throw it about. Neither leaves it displaced, even when killed or overlapping.
    static Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Ref<Object> object, float punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);

    // Sprites, images, texts and groups; the target is the component.
    static Tween Fade(Ref<Drawable> drawable, float alpha, float seconds);
    static Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
    static Tween Tint(Ref<Drawable> drawable, Color to, float seconds);

    /// Any number, through a setter. It ends with `owner`, its target.
    static Tween Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(Ref<Entity> owner, std::function<float()> get, float to, float seconds,
                       std::function<void(float)> set);
    /// A float member of a component: `Tween::Field(image, &Image::fillAmount, 1, 0.3f)`.
    template <class T, class Base>
    static Tween Field(Ref<T> owner, float Base::* field, float to, float seconds) {
        // The tween reads and writes the field only while the owner, its target, lives.
        T* const target = owner.Get();
        return FloatAt(owner, target ? &(target->*field) : nullptr, to, seconds);
    }
    /// A delayed call; Component::After is the short form.
    static Tween After(Ref<Entity> owner, float seconds, Action action);

    /// An empty timeline, to be filled in the same frame. It takes over the tweens given to it: they follow its clock
    /// and loops, and answer only to its id and target.
    static Tween Timeline(Ref<Entity> owner);
    const Tween& Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    const Tween& Join(const Tween& tween) const;
    const Tween& Insert(float atSeconds, const Tween& tween) const;
    const Tween& AppendInterval(float seconds) const;
    const Tween& AppendCallback(Action action) const;
    const Tween& InsertCallback(float atSeconds, Action action) const;

    // Settings.
    /// OutQuad unless set; timelines and jumps are Linear.
    const Tween& Eased(Ease ease, float overshoot = kDefaultOvershoot) const;
    const Tween& Eased(Curve curve) const;
    const Tween& Delay(float seconds) const;
    /// `count` may be kEndless.
    const Tween& Loops(int count, LoopType type = LoopType::Restart) const;
    /// Follows real time, so it plays while the game is paused.
    const Tween& Unscaled(bool unscaled = true) const;
    const Tween& Id(std::string_view id) const;
    /// Jumps to the given end at once, and plays back to the present value.
    const Tween& From() const;
    /// The given end is an offset from the starting value.
    const Tween& Relative() const;
    const Tween& OnStart(Action action) const;
    const Tween& OnUpdate(Action action) const;
    /// At the end of each loop.
    const Tween& OnStepComplete(Action action) const;
    const Tween& OnComplete(Action action) const;

    explicit operator bool() const;
    bool IsPlaying() const;
    void Kill() const;
    /// Jumps to the end, calls OnComplete and ends. An endless tween has no end, and is killed.
    void Complete() const;
    void CompleteSilently() const;
    const Tween& Pause() const;
    const Tween& Resume() const;

private:
    friend class detail::TweenState;

    /// Field's float, where it lies.
    static Tween FloatAt(Ref<Entity> owner, float* value, float to, float seconds);

    /// The tween, read only while its place in the table of tweens still holds the generation that it had when the
    /// handle was made: a weak reference cost an atomic count for every handle made, copied and dropped, and the
    /// launches of a battle's bursts waited on them.
    detail::TweenState* pointer = nullptr;
    std::uint32_t place = 0;
    std::uint32_t generation = 0;
};

/// Found by id or target, nearly always a few at most.
using TweenList = std::vector<Tween, PoolAllocator<Tween>>;

/// All the tweens with an id, or with a target: `Tweens(ID + "walk").Pause()`, `Tweens(object).Kill()`.
/// An object and its components are different targets.
class Tweens {
public:
    explicit Tweens(const std::string& id);
    explicit Tweens(Ref<Entity> target);
    /// Every tween there is.
    static Tweens All();

    bool Any() const { return !tweens.empty(); }
    void Kill() const;
    void Complete() const;
    void CompleteSilently() const;
    void Pause() const;
    void Resume() const;

private:
    Tweens() = default;

    TweenList tweens;
};

/// A tween id that is one entity's own: the prefix and its instance number.
std::string TweenId(std::string_view prefix, Ref<Entity> entity);

}  // namespace engine
