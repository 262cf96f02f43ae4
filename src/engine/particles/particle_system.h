#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class DrawList;
class SpriteRenderer;

/// How an emitter's particles look and move. Lengths are in world units in the world, and in pixels on a canvas, times
/// the emitter's own local scale. Each Vec2 is a range that a particle draws from.
struct ParticleStyle {
    Sprite sprite;
    /// Each particle takes a colour between these two.
    Color color;
    Color otherColor;
    bool additive = false;

    /// Particles given at once when it starts playing, and then each second.
    int burst = 0;
    float rate = 0;
    /// Seconds for which it emits, unless it loops.
    float duration = 0;
    bool loop = false;

    Vec2 lifetime{0.5f, 0.5f};
    /// The longer side of the picture.
    Vec2 size{0.2f, 0.2f};
    Vec2 speed;
    /// Degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 rotation;
    /// Degrees a second.
    Vec2 spin;
    /// Half the width and height of the box in which particles are born.
    Vec2 area;
    /// Downward acceleration.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Factors over the particle's life, from 0 to 1. Without points they are 1.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Particles move with the emitter rather than staying where they were born.
    bool followsEmitter = false;
    bool unscaledTime = false;

    JSON_FIELDS(sprite, color, otherColor, additive, burst, rate, duration, loop, lifetime, size, speed, direction,
                rotation, spin, area, gravity, drag, sizeOverLife, alphaOverLife, followsEmitter, unscaledTime);
};

/// Emits sprites: among the world's sprites, or in tree order when it is under a canvas. Its draws come from a
/// generator of its own, so looks never change the course of a game.
class ParticleSystem : public Component {
public:
    ParticleStyle style;
    Sorting sorting;
    bool playOnEnable = true;
    /// Destroys its object once the last particle is gone.
    bool destroyWhenDone = false;
    /// When set, particles are born within this sprite's bounds instead of `style.area`.
    Ref<SpriteRenderer> shape;

    /// When set, particles scatter, then fly to this object and end there. It may be changed in mid-flight.
    Ref<Object> attractor;
    /// Exactly once for each particle of an emitter with an attractor, even when the attractor is gone meanwhile.
    Event<> onParticleArrived;
    /// After the last particle of a play has ended.
    Event<> onLastParticle;

    /// Starts emitting, burst first.
    void Play();
    void Emit(int count);
    /// Stops emitting; the particles in flight go on.
    void Stop();
    /// Stops, and removes the particles without any event.
    void Clear();
    /// Emitting, or with particles in flight.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(flight.particles.size()); }

    /// `view` takes the emitter's world space to the screen.
    void Draw(DrawList& list, const Affine& view, float alpha) const;

protected:
    void OnEnable() override;
    /// Particles bound for an attractor wait to go on, since their arrival is counted on; the others go.
    void OnDisable() override;

private:
    void LateUpdate() override;
    DrawingRole Role() const override { return DrawingRole::Particles; }
    /// Carries the particles along with the emitter, if they follow it, and finds where new ones are born.
    void FollowEmitter(bool givingBirth);
    int TakeBirths(float seconds);
    void GiveBirth(int count);
    /// Returns how many particles arrived.
    int Advance(float seconds);

    struct Particle {
        /// Where it would be without an attractor.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        bool attracted = false;
    };

    /// The play in progress; a copy starts afresh.
    struct Flight {
        Flight() = default;
        Flight(const Flight&) {}
        bool emitting = false;
        /// Its end is still to be announced.
        bool unfinished = false;
        /// The origin was taken last frame, for particles that follow the emitter.
        bool followed = false;
        /// Births wait for the end of the frame, by when the emitter has been put in its place.
        float birthsDue = 0;
        int burstDue = 0;
        float elapsed = 0;
        std::vector<Particle> particles;
        /// World units to one of the style's.
        float unit = 1;
        /// Where the emitter was at the last birth, or last frame when its particles follow it.
        Vec2 origin;
        Vec2 target;
    };

    Flight flight;
};

}  // namespace engine
