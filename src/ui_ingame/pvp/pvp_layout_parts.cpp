/*
 * Gives layout nodes an entrance animation: both helpers describe a single step, and Entering puts
 * it on the node's UIAnimation and hands the node back for chaining.
 */
#include "ui_ingame/pvp/pvp_layout_parts.h"

#include "ui_ingame/widgets/ui_animation.h"

namespace zolvane {

namespace {

Node Entering(const Node& node, AnimatedProperties step, float seconds, float delay) {
    return node.With<UIAnimation>([&](UIAnimation& animation) {
        animation.Delay = delay;
        animation.Duration = seconds;
        animation.IgnoreTimeScale = true;
        animation.Animations = {step};
    });
}

}  // namespace

Node PoppingIn(const Node& node, float seconds, float delay) {
    return Entering(node, {.type = AnimationType::Scale, .end = Vec3(1), .ease = Ease::OutBack}, seconds, delay);
}

Node SlidingIn(const Node& node, float fromX) {
    // The resting place is read now, so the node must already be positioned. One at 268 with fromX
    // 600 starts at 868 and comes back to 268.
    const Vec3 place(node.object->AnchoredPosition(), 0);
    const Vec3 start = place + Vec3(fromX, 0, 0);
    return Entering(node, {.type = AnimationType::Position, .start = start, .end = place, .ease = Ease::OutBack}, 0.4f,
                    0);
}

}  // namespace zolvane
