#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The stock of the paid shop: an offer dropped here is bought and kept for later. It shows how many items wait, and
/// more than it holds keep the battle from starting.
class TemporaryZone : public Component {
public:
    Ref<Object> temporaryZoneGraph;
    Ref<SpriteRenderer> zoneOutline;
    Ref<Text> buyText;
    Ref<Text> maxNumberText;
    /// Enabled only during a drag.
    Ref<BoxCollider> collider;

    void Init();
    int MaxNbOfItems() const { return maxNbOfItemsInTempZone; }
    bool ShowsGraphics() const { return maxNbOfItemsInTempZone > 0; }
    bool isOverloaded() const { return StockedCount() > maxNbOfItemsInTempZone; }
    void UpdateItemCount();

    void Show();
    void Hide();
    void GetHovered();
    void GetUnhovered();
    void OnItemDragStart() { collider->SetEnabled(true); }
    void OnItemDragEnd() { collider->SetEnabled(false); }

private:
    static int StockedCount();
    void RefreshGraphics() { temporaryZoneGraph->SetActive(ShowsGraphics()); }
    std::array<Ref<Drawable>, 3> FadingParts() const { return {zoneOutline, buyText, maxNumberText}; }

    int maxNbOfItemsInTempZone = 4;
    Color originalColor;
};

}  // namespace zolvane
