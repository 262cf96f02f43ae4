/*
 * Slides the sell dock in and out, with each call ending the tween of the one before. Show moves
 * it in local space to an x that depends on the screen's shape, Hide in world space to just past
 * the camera's right edge.
 */
#include "ui_ingame/loot/loot_sell_zone.h"

#include "bag/items/item.h"
#include "foundation/boot/r.h"

namespace zolvane {

void LootSellZone::Show(Ref<Item> item) {
    Show(item->GetSellPrice());
}

void LootSellZone::Show(int price) {
    cost->SetText(ToText(price));
    currentTween.Kill();
    currentTween = Tween::LocalMoveX(movingDock, GetAnimPositionX(), 0.3f).Eased(Ease::OutCubic);
}

void LootSellZone::Hide(bool instant) {
    currentTween.Kill();
    const float offScreen = R::get->mainCamera->View().max.x + 1;
    if (instant) {
        movingDock->Translate({offScreen - movingDock->Position().x, 0, 0});
    } else {
        currentTween = Tween::MoveX(movingDock, offScreen, 0.4f);
    }
}

float LootSellZone::GetAnimPositionX(float screenRatio) const {
    // A ratio of 1.3333334 gives maxPosX, 1.28; one of 2.164251 gives minPosX, 0; 1.75 lies about
    // halfway, near 0.64.
    return Lerp(maxPosX, minPosX, InverseLerp(minRatio, maxRatio, screenRatio));
}

}  // namespace zolvane
