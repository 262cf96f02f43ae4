/*
 * Turns drags, wheel notches and a frame-by-frame glide into one number, the content's anchored
 * position along the chosen axis. Changes made here go through SetOffset, and the allowed span is
 * worked out afresh by Limits at each use. During a drag OnDrag sets the offset and LateUpdate
 * only measures its speed; once the drag ends, LateUpdate has Glide coast on at that speed and
 * bring the content back within its limits.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The share of its speed that a glide keeps after one second.
constexpr float kGlideRetention = 0.135f;
// In pixels a second. The decay alone never reaches zero, so a slower glide is stopped outright.
constexpr float kStandstillSpeed = 8;
/// How quickly, per second, content that is past an end comes back.
constexpr float kSpringRate = 14;
/// The furthest that content can be pulled past an end.
constexpr float kMaxStretch = 300;
constexpr float kWheelStep = 200;

}  // namespace

float ScrollView::Offset() const {
    return content->AnchoredPosition()[axis == Axis::Vertical];
}

void ScrollView::SetOffset(float offset) {
    // Glide calls this every frame, even at rest; listeners hear only of real moves.
    if (offset == Offset()) return;
    Vec2 position = content->AnchoredPosition();
    position[axis == Axis::Vertical] = offset;
    content->SetAnchoredPosition(position);
    onScrolled();
}

ScrollView::Range ScrollView::Limits() const {
    const int index = axis == Axis::Vertical;
    const Rect view = object->LocalRect();
    const Rect held = content->LocalToParent().Apply(content->LocalRect());
    // The offset at which the low edges meet. With a view of 0 to 100 and content of 0 to 300 at
    // offset 0, this is 0 and the high edges meet at -200, so the range is -200 to 0.
    const float showingLowEnd = Offset() + view.min[index] - held.min[index];
    const float showingHighEnd = Offset() + view.max[index] - held.max[index];
    if (showingHighEnd <= showingLowEnd) return {showingHighEnd, showingLowEnd};
    // Content smaller than the view rests where its pivot says.
    const float rest = Lerp(showingLowEnd, showingHighEnd, content->Pivot()[index]);
    return {rest, rest};
}

float ScrollView::NormalizedPosition() const {
    const Range range = Limits();
    return range.high - range.low < 0.01f ? 0 : (range.high - Offset()) / (range.high - range.low);
}

void ScrollView::SetNormalizedPosition(float position) {
    const Range range = Limits();
    StopMovement();
    SetOffset(range.high + (range.low - range.high) * position);
}

void ScrollView::ScrollByWheel(float notches) {
    const Range range = Limits();
    StopMovement();
    SetOffset(Clamp(Offset() - notches * kWheelStep, range.low, range.high));
}

float ScrollView::PointerAlongAxis(const PointerEvent& event) const {
    return object->ToLocal(Vec3(event.position, 0))[axis == Axis::Vertical];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    lastOffset = Offset();
    grabDistance = Offset() - PointerAlongAxis(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Range range = Limits();
    const float wanted = PointerAlongAxis(event) + grabDistance;
    const float allowed = Clamp(wanted, range.low, range.high);
    const float excess = wanted - allowed;
    // Past an end the pull is damped: 600 too far shows as 600 * 300 / 1200 = 150, and the stretch
    // stays below kMaxStretch.
    SetOffset(elastic ? allowed + excess * kMaxStretch / (std::abs(excess) + 2 * kMaxStretch) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        // Holding the pointer still before letting go draws the velocity towards 0, so the content
        // isn't flung.
        const float speed = (Offset() - std::exchange(lastOffset, Offset())) / seconds;
        velocity = inertia ? Lerp(velocity, speed, seconds * 20) : 0;
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const Range range = Limits();
    float offset = Offset() + velocity * seconds;
    velocity = std::abs(velocity) < kStandstillSpeed ? 0 : velocity * std::pow(kGlideRetention, seconds);

    const float allowed = Clamp(offset, range.low, range.high);
    if (offset != allowed) {
        // The exponent makes the pull back independent of the frame rate. Without elastic, 0 puts
        // the content on its end and stops it in one step.
        const float kept = elastic ? std::exp(-kSpringRate * seconds) : 0;
        const float excess = Clamp(offset - allowed, -kMaxStretch, kMaxStretch) * kept;
        velocity *= kept * kept;
        offset = std::abs(excess) < 0.5f ? allowed : allowed + excess;
    }
    SetOffset(offset);
}

}  // namespace engine
