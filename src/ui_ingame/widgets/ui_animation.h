#pragma once

#include "foundation/prelude.h"

namespace zolvane {

enum class AnimationType { Scale, Position, Fade, Rotate, PunchScale, PunchRotation, PunchPosition };

/// One step of a UIAnimation: `{.type = AnimationType::Scale, .start = Vec3(1), .end = Vec3(1.2f)}`.
struct AnimatedProperties {
    AnimationType type = AnimationType::Scale;
    /// A scale, an anchored position, Euler angles, or an alpha in x. For a punch, `end` is its strength.
    Vec3 start{};
    Vec3 end{};
    Ease ease = Ease::OutQuad;
    /// Those of the last step hold for the whole animation.
    int loopCount = 1;
    LoopType loopType = LoopType::Restart;
    /// A pause after the step.
    float loopDelay = 0;
    bool useShortestRotation = false;
    int punchVibration = 10;
    float punchElasticity = 1;
};

/// Plays its steps, one after another, each time it is enabled. To replay it, disable it and enable it again.
class UIAnimation : public Component {
public:
    float Delay = 0;
    /// Of each step.
    float Duration = 1;
    bool IgnoreTimeScale = false;
    std::vector<AnimatedProperties> Animations;
    Event<> OnStart;
    /// After `Delay` + `Duration` game seconds.
    Event<> OnComplete;

    void ForceDisable();

private:
    void OnEnable() override;
    void OnDisable() override { ForceDisable(); }
    Tween BeginStep(const AnimatedProperties& step);
    Tween BeginFade(const AnimatedProperties& step);

    Tween sequence;
    Tween startTimer;
    Tween completionTimer;
};

// Endless idle motions for layouts, on real time. Place the node first.
Node Bobbing(const Node& node, float height = 15, float seconds = 1, float delay = 0);
Node Breathing(const Node& node, float scale = 1.06f, float seconds = 0.8f);
Node Swaying(const Node& node, float degrees = 5, float seconds = 1.2f);

}  // namespace zolvane
