#pragma once

#include "engine/input/input.h"

namespace engine {

/// Moves `content`, its child, within its own rectangle: by drag with inertia and springy ends, and by the wheel.
/// It takes only drags along its axis, so vertical lists nest in a horizontal pager.
class ScrollView : public Component, public DragListener {
public:
    explicit ScrollView(Axis axis) : axis(axis) {}

    Axis axis;
    Ref<Object> content;
    bool inertia = true;
    /// When false the content stops dead at its ends.
    bool elastic = true;
    /// In pixels a second.
    float velocity = 0;
    Event<> onScrolled;

    /// 0 shows the left or the bottom end of the content, 1 the right or the top.
    float NormalizedPosition() const;
    /// Also stops any glide.
    void SetNormalizedPosition(float position);
    void StopMovement() { velocity = 0; }
    bool IsDragging() const { return dragging; }
    void ScrollByWheel(float notches);

    bool TakesDrag(Axis direction) const override { return direction == axis; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    /// The content's lowest and highest allowed offset.
    struct Range {
        float low;
        float high;
    };

    void LateUpdate() override;
    void Glide(float seconds);
    Range Limits() const;
    float Offset() const;
    void SetOffset(float offset);
    float PointerAlongAxis(const PointerEvent& event) const;

    bool dragging = false;
    float grabDistance = 0;
    float lastOffset = 0;
};

}  // namespace engine
