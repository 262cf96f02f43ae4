#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_state.h"

// Punches and shakes.

namespace engine {
namespace {

using detail::TweenState;

enum class Channel { Position, Scale, Rotation };

/// Leads a local value through a list of offsets and back to none.
///
/// It adds its offset to whatever the value is, so that wobbles stack and leave no drift. When something else has set
/// the value since the last frame, that is taken as the new rest.
class Wobble : public TweenState {
public:
    /// Nearly every wobble is one of a walk's punches, with one or two swings before the last: those are kept in the
    /// tween itself, so that a step reads nothing outside it and a launch makes and frees nothing more, hundreds of
    /// times in a battle's frame. Longer lists are kept apart.
    class Offsets {
    public:
        void push_back(Vec3 offset) {
            if (count < kFew) {
                few[count] = offset;
            } else {
                if (count == kFew) more.assign(few.begin(), few.end());
                more.push_back(offset);
            }
            ++count;
        }
        Vec3& back() { return count <= kFew ? few[count - 1] : more.back(); }
        std::size_t size() const { return count; }
        const Vec3* data() const { return count <= kFew ? few.data() : more.data(); }
        const Vec3& operator[](std::size_t index) const { return data()[index]; }

    private:
        static constexpr std::uint32_t kFew = 2;
        std::array<Vec3, kFew> few{};
        std::vector<Vec3, PoolAllocator<Vec3>> more;
        std::uint32_t count = 0;
    };

    Wobble(Ref<Object> object, Channel channel, Offsets offsets, bool slowsDown)
        : object(object),
          channel(channel),
          offsets(std::move(offsets)),
          swings(static_cast<float>(this->offsets.size() + 1)),
          slowsDown(slowsDown) {}

private:
    /// What all the wobbles of one value share.
    struct Sum {
        Vec3 rest;
        Vec3 offset;
        Vec3 written;
        int moving = 0;
    };

    void Begin() override {
        Wobble* joined = nullptr;
        for (const Tween& tween : WithTarget(object)) {
            auto* other = dynamic_cast<Wobble*>(Of(tween));
            if (other && other->channel == channel && other->sum) joined = other;
        }
        if (!joined) {
            own = {Read(*object), Vec3{}, Read(*object)};
            sum = &own;
            return;
        }
        // The one joined moves what it kept to itself where both keep it, from now on.
        if (!joined->shared) {
            joined->shared = std::allocate_shared<Sum>(PoolAllocator<Sum>(), *joined->sum);
            joined->sum = joined->shared.get();
        }
        shared = joined->shared;
        sum = shared.get();
    }

    void Apply(float progress, bool) override { SetOffset(OffsetAt(progress)); }

    void Interrupt() override {
        if (object) SetOffset({});
    }

    Vec3 OffsetAt(float progress) const {
        if (progress <= 0 || progress >= 1) return {};
        // Slowing down, the n-th swing takes n times as long as the first.
        float swung = progress * swings;
        if (slowsDown) {
            const float steps = progress * swings * (swings + 1) / 2;
            const float whole = std::floor((std::sqrt(1 + 8 * steps) - 1) / 2);
            swung = whole + (steps - whole * (whole + 1) / 2) / (whole + 1);
        }
        const auto index = std::min(static_cast<std::size_t>(swung), offsets.size());
        const Vec3 from = index == 0 ? Vec3{} : offsets[index - 1];
        const Vec3 to = index == offsets.size() ? Vec3{} : offsets[index];
        return Lerp(from, to, detail::EaseAt(Ease::OutQuad, swung - static_cast<float>(index), kDefaultOvershoot));
    }

    void SetOffset(Vec3 next) {
        // Looked up once: a wobble reads its value twice and writes it once in every frame.
        Object& target = *object;
        const Vec3 present = Read(target);
        for (int axis = 0; axis < 3; ++axis) {
            if (present[axis] != sum->written[axis]) sum->rest[axis] = present[axis];
        }
        sum->moving += (next != Vec3{}) - (offset != Vec3{});
        sum->offset = sum->moving == 0 ? Vec3{} : sum->offset + next - offset;
        offset = next;
        Write(target, sum->rest + sum->offset);
        sum->written = Read(target);
    }

    Vec3 Read(const Object& target) const {
        switch (channel) {
            case Channel::Position: return target.LocalPosition();
            case Channel::Scale: return target.LocalScale();
            default: return target.LocalRotation();
        }
    }

    void Write(Object& target, Vec3 value) const {
        switch (channel) {
            case Channel::Position: return target.SetLocalPosition(value);
            case Channel::Scale: return target.SetLocalScale(value);
            default: return target.SetLocalRotation(value);
        }
    }

    Ref<Object> object;
    Channel channel;
    Offsets offsets;
    /// With the last, back to rest.
    float swings;
    bool slowsDown;
    Vec3 offset;
    /// Its own, or the one that it shares with the others of its value.
    Sum* sum = nullptr;
    /// Kept in the tween while no other wobble of its value runs with it, as nearly none does: kept apart, each step
    /// read another line and each launch made another block.
    Sum own;
    std::shared_ptr<Sum> shared;
};

/// The last swing, which is not listed, is the one back to rest.
int SwingCount(int vibrato, float seconds) {
    return Clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
}

Tween Punch(Ref<Object> object, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    Wobble::Offsets offsets;
    for (int swing = 0; swing < swings - 1; ++swing) {
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        offsets.push_back(punch * strength * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    const auto wobble = TweenState::Make<Wobble>(object, channel, std::move(offsets), true);
    return TweenState::Launch(wobble, object, seconds).Eased(Ease::Linear);
}

Tween Shake(Ref<Object> object, Channel channel, Vec3 strength, float seconds, int vibrato, float randomness,
            bool fadeOut) {
    const int swings = SwingCount(vibrato, seconds);
    Wobble::Offsets offsets;
    float degrees = Random::Range(0.0f, 360.0f);
    for (int swing = 0; swing < swings - 1; ++swing) {
        degrees += 180 + Random::Range(-randomness, randomness);
        const float fade = fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        const float radians = degrees * kDegreesToRadians;
        offsets.push_back(strength * fade * Vec3{std::cos(radians), std::sin(radians), swing % 2 == 0 ? 1 : -1});
        // Depth orders the drawing: shaking it would only make things flicker.
        if (channel == Channel::Position) offsets.back().z = 0;
    }
    const auto wobble = TweenState::Make<Wobble>(object, channel, std::move(offsets), fadeOut);
    return TweenState::Launch(wobble, object, seconds).Eased(Ease::Linear);
}

}  // namespace

Tween Tween::PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Channel::Position, punch, seconds, vibrato, elasticity);
}
Tween Tween::PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Channel::Scale, punch, seconds, vibrato, elasticity);
}
Tween Tween::PunchScale(Ref<Object> object, float punch, float seconds, int vibrato, float elasticity) {
    return PunchScale(object, Vec3(punch), seconds, vibrato, elasticity);
}
Tween Tween::PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Channel::Rotation, punch, seconds, vibrato, elasticity);
}
Tween Tween::ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(object, Channel::Position, strength, seconds, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(object, Channel::Rotation, strength, seconds, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, Channel::Scale, strength, seconds, vibrato, randomness, fadeOut);
}

}  // namespace engine
