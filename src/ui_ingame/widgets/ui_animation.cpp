/*
 * Turns a list of animation steps into one tween timeline, and builds endless idle motions on top
 * of it. Enabling clears the last run, raises OnStart, starts the completion timer and builds the
 * timeline, for which each step puts the object at its start value. A delay pauses the timeline
 * until a timer resumes it. The idle builders share Oscillating, which sets up a single step that
 * repeats for ever.
 */
#include "ui_ingame/widgets/ui_animation.h"

namespace zolvane {
namespace {

Node Oscillating(const Node& node, AnimationType type, Vec3 start, Vec3 end, float seconds, float delay = 0) {
    return node.With<UIAnimation>([&](UIAnimation& animation) {
        animation.Delay = delay;
        animation.Duration = seconds;
        animation.IgnoreTimeScale = true;
        // Yoyo runs back the way it came, so the motion repeats without a jump. One leg takes
        // `seconds`, a full cycle twice that.
        animation.Animations = {{type, start, end, Ease::InOutQuad, kEndless, LoopType::Yoyo}};
    });
}

}  // namespace

void UIAnimation::OnEnable() {
    ForceDisable();
    OnStart();
    completionTimer.Kill();
    completionTimer = After(Delay + Duration, [this] { OnComplete(); });

    sequence = Tween::Timeline(this).Unscaled(IgnoreTimeScale);
    for (const AnimatedProperties& step : Animations) {
        // A fade on an object with nothing to fade gives an empty tween; the step then adds just
        // its pause.
        if (const Tween tween = BeginStep(step)) sequence.Append(tween.Eased(step.ease));
        sequence.AppendInterval(step.loopDelay).Loops(step.loopCount, step.loopType);
    }
    if (Delay > 0) {
        // Start values were applied while the timeline was built, so the object waits out the
        // delay in its start pose.
        sequence.Pause();
        startTimer = After(Delay, [this] { sequence.Resume(); }).Unscaled();
    }
}

void UIAnimation::ForceDisable() {
    startTimer.Kill();
    sequence.Kill();
}

Tween UIAnimation::BeginStep(const AnimatedProperties& step) {
    switch (step.type) {
        case AnimationType::Scale: object->SetLocalScale(step.start); return Tween::Scale(object, step.end, Duration);
        case AnimationType::Position:
            object->SetAnchoredPosition(step.start);
            return Tween::AnchoredMove(object, step.end, Duration);
        case AnimationType::Fade: return BeginFade(step);
        case AnimationType::Rotate:
            object->SetLocalRotation(step.start);
            return Tween::LocalRotate(object, step.end, Duration,
                                      step.useShortestRotation ? Turn::Shortest : Turn::Full);
        case AnimationType::PunchScale:
            object->SetLocalScale(step.start);
            return Tween::PunchScale(object, step.end, Duration, step.punchVibration, step.punchElasticity);
        case AnimationType::PunchRotation:
            object->SetLocalRotation(step.start);
            return Tween::PunchRotation(object, step.end, Duration, step.punchVibration, step.punchElasticity);
        case AnimationType::PunchPosition:
            object->SetAnchoredPosition(step.start);
            return Tween::PunchPosition(object, step.end, Duration, step.punchVibration, step.punchElasticity);
    }
    return {};
}

Tween UIAnimation::BeginFade(const AnimatedProperties& step) {
    // A CanvasGroup wins over a Drawable when the object has both. Either way only the x of start
    // and end is read.
    if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) {
        group->alpha = step.start.x;
        return Tween::Fade(group, step.end.x, Duration);
    }
    if (const Ref<Drawable> drawable = object->Get<Drawable>()) {
        drawable->SetAlpha(step.start.x);
        return Tween::Fade(drawable, step.end.x, Duration);
    }
    return {};
}

Node Bobbing(const Node& node, float height, float seconds, float delay) {
    // The position at this moment becomes one end of the motion: with a height of 15, y runs
    // between rest and rest + 15.
    const Vec3 rest(node.object->AnchoredPosition(), 0);
    return Oscillating(node, AnimationType::Position, rest, rest + Vec3(0, height, 0), seconds, delay);
}

Node Breathing(const Node& node, float scale, float seconds) {
    const Vec3 rest = node.object->LocalScale();
    return Oscillating(node, AnimationType::Scale, rest, rest * scale, seconds);
}

Node Swaying(const Node& node, float degrees, float seconds) {
    // The current rotation is the middle of the motion, not its end: 5 degrees swings from 5 below
    // it to 5 above.
    const Vec3 rest = node.object->LocalRotation();
    const Vec3 swing(0, 0, degrees);
    return Oscillating(node, AnimationType::Rotate, rest - swing, rest + swing, seconds);
}

}  // namespace zolvane
