#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Item;

/// The dock that slides in from the right while an item is dragged, and shows what dropping it there would pay.
class LootSellZone : public Component {
public:
    Ref<Text> cost;
    Ref<Object> movingDock;
    /// The dock's local x when shown, on the widest screens and on the tallest; the ratios are height to width.
    float maxPosX = 1.28f;
    float minPosX = 0;
    float minRatio = 1.3333334f;
    float maxRatio = 2.164251f;

    void Show(Ref<Item> item);
    void Show(int price);
    void Hide(bool instant);
    float GetAnimPositionX() const { return GetAnimPositionX(Screen::Height() / Screen::Width()); }
    float GetAnimPositionX(float screenRatio) const;

private:
    Tween currentTween;
};

/// How much of the dock is seen, in world units, around its origin.
inline constexpr Vec2 kSellDockSize{0.9f, 1.3f};

/// In the world: place it with its origin at x 1.86, half a dock inside the narrowest screen's right edge. It has no
/// collider; the owner adds what a drop looks for to `movingDock`.
Ref<LootSellZone> BuildLootSellZone();

}  // namespace zolvane
