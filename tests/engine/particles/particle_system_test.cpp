/*
 * Drives a particle emitter through simulated frames and checks what its listeners, its particle
 * count and the drawn vertices report. The fixture sets up a small burst and counts arrivals and
 * ends; a test then changes the style, calls Play and steps the engine. Tests about position build
 * a frame with a renderer and take the middle of a particle's quad, so they need a camera in the
 * scene.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/test_pictures.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/node.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    // Play is left to the tests, so that they can change the style first. Lifetimes spread over
    // half a second to one second, which the waiting times below rely on.
    Particles() {
        ResetFaultCount();
        emitter = Object::Create("Emitter", Scenes::Root())->Add<ParticleSystem>();
        emitter->Clear();
        emitter->playOnEnable = false;
        emitter->style = {.sprite = Sprite("test/disc"), .burst = 10, .lifetime = {0.5f, 1}, .speed = {0, 1}};
        emitter->onParticleArrived.Add([this] { ++arrivals; });
        emitter->onLastParticle.Add([this] { ++ends; });
    }
    // A fault reported at any point fails the test, even when its own expectations hold.
    ~Particles() override { EXPECT_EQ(FaultCount(), 0); }

    // Rounds because seconds * 100 need not be whole in floating point: 0.2 must give 20 frames,
    // and cutting off could give one less.
    void RunFor(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 100); ++frame) engine.Step(0.01f);
    }

    // Members are built in this order and destroyed in reverse, so the pictures are there before
    // the engine and outlast it.
    TestPictures pictures;
    Engine engine;
    Ref<ParticleSystem> emitter;
    int arrivals = 0;
    int ends = 0;
};

TEST_F(Particles, GivesItsBurstAndRateThenEndsOnce) {
    emitter->style.lifetime = {2, 2};
    // In half a second the rate gives 10.5 particles, of which 10 are whole; with the burst of 10
    // that makes 20. Living 2 seconds, none has gone after the first.
    emitter->style.rate = 21;
    emitter->style.duration = 0.5f;
    emitter->destroyWhenDone = true;
    emitter->Play();
    RunFor(1);
    EXPECT_EQ(emitter->ParticleCount(), 20);

    // Three unscaled seconds would outlast the particles, so an unchanged count shows that they
    // age in scaled time.
    Time::scale = 0;
    RunFor(3);
    EXPECT_EQ(emitter->ParticleCount(), 20);
    Time::scale = 1;
    RunFor(3);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(ends, 1);
    // There is no attractor here, so particles that end do not count as arrived.
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Particles, EachArrivesExactlyOnceWhateverHappensOnTheWay) {
    // Each mishap strikes after 0.2 seconds, when all ten particles are still in flight, as the
    // shortest life is 0.5.
    const Action mishaps[] = {
        [] {},
        [&] { emitter->Stop(); },
        [&] { emitter->attractor->Destroy(); },
        [&] { emitter->object->Clone(Scenes::Root()); },
        [&] {
            emitter->object->SetActive(false);
            RunFor(2);
            emitter->object->SetActive(true);
        },
    };
    for (const Action& mishap : mishaps) {
        arrivals = ends = 0;
        // Made anew for each round, because one of the mishaps destroys it.
        emitter->attractor = Object::Create("Counter", Scenes::Root());
        emitter->Play();
        RunFor(0.2f);
        mishap();
        RunFor(2);
        EXPECT_EQ(arrivals, 10);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Particles, FlyFromTheWorldToAPlaceOnTheCanvas) {
    Node("Camera").With<Camera>().At(0, 3).Under(Scenes::Root());
    OverlayCanvas("Hud")
        .Holds({Node("Counter").CenterAt(Anchor::BottomLeft, 900, 2200).As(emitter->attractor)})
        .Under(Scenes::Root());
    emitter->style.burst = 1;
    emitter->Play();

    Renderer renderer;
    Vec2 lastSeen;
    // The short step keeps the last position seen within 2 milliseconds of the arrival.
    for (RunFor(0.01f); emitter->IsPlaying(); engine.Step(0.002f)) {
        const auto& corners = renderer.Build(0.1f).Vertices();
        ASSERT_EQ(corners.size(), 4u);
        lastSeen = (corners[0].position + corners[2].position) / 2.f;
    }
    EXPECT_LT(Distance(lastSeen, Vec2(900, 2200)), 30);
}

TEST_F(Particles, AListenerMayDestroyTheEmitter) {
    emitter->attractor = Scenes::Root();
    emitter->style.lifetime = {0.1f, 0.1f};
    // All ten particles live equally long, yet the nine after the first must not be reported once
    // the emitter is gone.
    emitter->onParticleArrived.Add([this] { emitter->object->Destroy(); });
    emitter->Play();
    RunFor(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Particles, AreBornWhereTheEmitterIsAndGoWithItOnlyWhenTheyFollowIt) {
    Node("Camera").With<Camera>().At(0, 3).Under(Scenes::Root());
    const Ref<Camera> camera = Camera::Main();
    // Replaces the fixture's whole style. A life of 10 seconds keeps the particles of a one-second
    // run alive to be measured.
    emitter->style = {.sprite = Sprite("test/disc"), .rate = 20, .loop = true, .lifetime = {10, 10}};
    Renderer renderer;
    for (const bool follows : {false, true}) {
        emitter->Clear();
        emitter->style.followsEmitter = follows;
        emitter->object->SetPosition({0, 3, 0});
        emitter->Play();
        // A unit in a second, with a particle every twentieth of it.
        for (int frame = 0; frame < 100; ++frame) {
            emitter->object->Translate({0.01f, 0, 0});
            engine.Step(0.01f);
        }
        const float start = camera->WorldToScreen({0, 3, 0}).x;
        const float end = camera->WorldToScreen(emitter->object->Position()).x;
        const float birthSpacing = (end - start) / 20;

        const auto& corners = renderer.Build(1).Vertices();
        ASSERT_EQ(corners.size(), 4u * emitter->ParticleCount());
        std::vector<float> seen;
        for (size_t i = 0; i < corners.size(); i += 4)
            seen.push_back((corners[i].position.x + corners[i + 2].position.x) / 2);
        const auto [left, right] = std::ranges::minmax(seen);
        // Left behind, the newest particle is near the emitter and the oldest near the start, give
        // or take one and a half birth spacings. Taken along, both ends of the row are at the
        // emitter.
        EXPECT_NEAR(right, end, follows ? 0.01f : 1.5f * birthSpacing) << follows;
        EXPECT_NEAR(left, follows ? end : start, follows ? 0.01f : 1.5f * birthSpacing) << follows;
    }
}

TEST_F(Particles, ThatStartToFollowInFlightTakeOnlyTheEmittersLaterSteps) {
    Node("Camera").With<Camera>().At(0, 3).Under(Scenes::Root());
    const Ref<Camera> camera = Camera::Main();
    emitter->style = {.sprite = Sprite("test/disc"), .burst = 1, .lifetime = {10, 10}};
    emitter->object->SetPosition({0, 3, 0});
    emitter->Play();
    RunFor(0.1f);
    // Left behind while nothing is born, then taken along.
    emitter->object->SetPosition({2, 3, 0});
    RunFor(0.1f);
    emitter->style.followsEmitter = true;
    RunFor(0.1f);
    emitter->object->Translate({0.5f, 0, 0});
    RunFor(0.1f);

    Renderer renderer;
    const auto& corners = renderer.Build(1).Vertices();
    ASSERT_EQ(corners.size(), 4u);
    // Born at 0, the particle ignores the jump to 2 and takes only the later step of 0.5. Catching
    // up would have put it at 2.5.
    EXPECT_NEAR((corners[0].position.x + corners[2].position.x) / 2, camera->WorldToScreen({0.5f, 3, 0}).x, 0.01f);
}

}  // namespace
}  // namespace engine
