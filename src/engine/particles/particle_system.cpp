#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/artwork.h"
#include "engine/render/camera.h"
#include "engine/render/shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The share of its life for which an attracted particle scatters freely.
constexpr float kScatterShare = 0.3f;

float Roll() {
    static RandomGenerator generator(1);
    return generator.Value();
}

float RollWithin(Vec2 range) {
    return Lerp(range.x, range.y, Roll());
}

// How far an attracted particle has left its own course for the attractor. It gathers speed to the end.
float PullAt(float life) {
    const float t = InverseLerp(kScatterShare, 1, life);
    return t * t;
}

bool IsOnOverlay(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    return canvas && canvas->space == Canvas::Space::Overlay;
}

// Where `target` is seen, in the world space of `viewer`: coins fly from the battlefield to a counter, for one.
Vec2 PositionSeenFrom(const Object& viewer, const Object& target) {
    const Vec3 position = target.Position();
    const Ref<Camera> camera = Camera::Main();
    const bool viewerOnOverlay = IsOnOverlay(viewer);
    if (!camera || viewerOnOverlay == IsOnOverlay(target)) return Vec2(position);
    return viewerOnOverlay ? camera->WorldToScreen(position) : Vec2(camera->ScreenToWorld(Vec2(position)));
}

// The object's turning and mirroring, without its scale.
Affine OrientationOf(const Object& object) {
    const Affine toWorld = object.LocalToWorld();
    const Vec2 stretch = StretchOf(toWorld);
    if (stretch.x <= 0 || stretch.y <= 0) return {};
    return {toWorld.xAxis / stretch.x, toWorld.yAxis / stretch.y};
}

float UnitOf(const Object& emitter) {
    const Ref<Canvas> canvas = emitter.GetInParents<Canvas>();
    const bool onWorldCanvas = canvas && canvas->space == Canvas::Space::World;
    return std::abs(emitter.LocalScale().x * (onWorldCanvas ? canvas->object->WorldScale().x : 1));
}

}  // namespace

void ParticleSystem::Play() {
    flight.emitting = true;
    flight.elapsed = 0;
    flight.burstDue = style.burst;
}

void ParticleSystem::Emit(int count) {
    flight.birthsDue += static_cast<float>(std::max(count, 0));
}

void ParticleSystem::Stop() {
    flight.emitting = false;
    flight.burstDue = 0;
}

void ParticleSystem::Clear() {
    Stop();
    flight.birthsDue = 0;
    flight.particles.clear();
    flight.unfinished = false;
}

bool ParticleSystem::IsPlaying() const {
    return flight.emitting || flight.birthsDue >= 1 || !flight.particles.empty();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    std::erase_if(flight.particles, [](const Particle& particle) { return !particle.attracted; });
    if (attractor) Emit(flight.burstDue);
    Stop();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying() && !flight.unfinished) return;
    const float seconds = style.unscaledTime ? Time::RealDelta() : Time::Delta();
    const int births = TakeBirths(seconds);
    FollowEmitter(births > 0);
    const int arrivals = Advance(seconds);
    GiveBirth(births);
    flight.unfinished = IsPlaying();

    // Listeners may play it again, or destroy it.
    const bool ended = !flight.unfinished;
    for (int i = 0; i < arrivals && !IsDestroyed(); ++i) onParticleArrived();
    if (ended && !IsDestroyed()) onLastParticle();
    if (ended && destroyWhenDone && !IsDestroyed() && !IsPlaying()) object->Destroy();
}

void ParticleSystem::FollowEmitter(bool givingBirth) {
    // Finding the emitter's place walks up the tree, and most emitters only need it for the particles that they give.
    if (style.followsEmitter || givingBirth) {
        const Vec2 origin(object->Position());
        // Until it followed last frame, the origin kept may be from a birth long ago, and is no measure of a step.
        if (style.followsEmitter && flight.followed) {
            for (Particle& particle : flight.particles) particle.position += origin - flight.origin;
        }
        flight.origin = origin;
    }
    flight.followed = style.followsEmitter;
    if (attractor) flight.target = PositionSeenFrom(*object, *attractor);
}

int ParticleSystem::TakeBirths(float seconds) {
    if (flight.emitting) {
        const float emittedFor = style.loop ? seconds : Clamp(style.duration - flight.elapsed, 0.f, seconds);
        flight.birthsDue += style.rate * emittedFor;
        flight.elapsed += seconds;
        if (flight.elapsed >= style.duration && !style.loop) flight.emitting = false;
        if (flight.elapsed >= style.duration && style.loop && style.duration > 0) {
            flight.elapsed -= style.duration;
            flight.burstDue += style.burst;
        }
    }
    const int whole = FloorToInt(flight.birthsDue);
    flight.birthsDue -= static_cast<float>(whole);
    return whole + std::exchange(flight.burstDue, 0);
}

void ParticleSystem::GiveBirth(int count) {
    if (count <= 0) return;
    flight.unit = UnitOf(*object);
    const Affine orientation = OrientationOf(*object);
    const Affine toNursery =
        shape ? shape->object->LocalToWorld() : Placed(flight.origin, Vec2(flight.unit)) * orientation;
    const Rect nursery = shape ? shape->LocalBounds() : Rect{-style.area, style.area};
    // An attractor that was set and is gone already still owes its arrivals.
    const bool attracted = attractor.Key() != 0;
    if (attracted && !attractor && flight.particles.empty()) flight.target = flight.origin;

    for (int i = 0; i < count; ++i) {
        const float radians = RollWithin(style.direction) * kDegreesToRadians;
        flight.particles.push_back({
            .position = toNursery.Apply(nursery.At({Roll(), Roll()})),
            .velocity =
                orientation.Apply({std::cos(radians), std::sin(radians)}) * RollWithin(style.speed) * flight.unit,
            .color = Lerp(style.color, style.otherColor, Roll()),
            .lifetime = RollWithin(style.lifetime),
            .size = RollWithin(style.size) * flight.unit,
            .rotation = RollWithin(style.rotation),
            .spin = RollWithin(style.spin),
            .attracted = attracted,
        });
    }
}

int ParticleSystem::Advance(float seconds) {
    const float slowing = std::max(0.f, 1 - style.drag * seconds);
    const bool attracting = static_cast<bool>(attractor);
    // Taken once: the compiler cannot tell that moving a particle leaves the emitter's settings as they are.
    const float fall = style.gravity * flight.unit * seconds;
    int arrivals = 0;
    for (Particle& particle : flight.particles) {
        particle.attracted |= attracting;
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (particle.attracted && particle.age >= particle.lifetime) ++arrivals;
    }
    std::erase_if(flight.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return arrivals;
}

void ParticleSystem::Draw(DrawList& list, const Affine& view, float alpha) const {
    const Artwork* artwork = style.sprite.GetArtwork();
    if (!artwork) return;
    const float side = std::max(artwork->size.x, artwork->size.y);
    // Taken once: the compiler cannot tell that drawing a particle leaves the emitter as it is.
    const Vec2 target = flight.target;
    const bool sized = !style.sizeOverLife.points.empty();
    const bool faded = !style.alphaOverLife.points.empty();
    Paint paint{.additive = style.additive};
    for (const Particle& particle : flight.particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const Vec2 position = Between(particle.position, target, particle.attracted ? PullAt(life) : 0);
        const float scale = particle.size * (sized ? style.sizeOverLife.Evaluate(life) : 1) / side;
        paint.tint =
            particle.color.WithAlpha(particle.color.a * (faded ? style.alphaOverLife.Evaluate(life) : 1) * alpha);
        DrawArtwork(list, view * Placed(position, Vec2(scale), particle.rotation), *artwork, paint);
    }
}

}  // namespace engine
