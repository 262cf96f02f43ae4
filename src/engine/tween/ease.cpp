/*
 * Forwards to the inline eases, so that callers need only ease.h.
 */
#include "engine/tween/ease.h"

#include "engine/tween/easing.h"

namespace engine {

float Evaluate(Ease ease, float t, float overshoot) {
    return detail::EaseAt(ease, t, overshoot);
}

}  // namespace engine
