#pragma once

#include "bag/items/item.h"
#include "foundation/prelude.h"

namespace zolvane {

/// One or two bag cells offered as loot, where bags are extendable. Dropped next to the bag it becomes part of it.
/// It has no battle side and no skin.
class SlotLootItem : public Item {
public:
    Ref<SpriteRenderer> slotBG;
    std::vector<Ref<SpriteRenderer>> slotsSpacesVisuals;
    Ref<SpriteRenderer> redMask;

    void Init(Ref<Hero> source, bool rvLocked) override;
    void SetUpSkin() override {}
    void RefreshScale(bool animated) override;
    bool CheckIfWeapon() const override { return false; }

    int GetPurchasePrice() const override;
    bool Purchase() override;
    void RefreshPrice() override;

    void OnReleased() override;
    void SetOnDrag(bool fromMerge) override;
    void EndDrag(bool fromSlotUnlock, bool beforeDeleting) override;
    void OnPlacedInBag() override;
    void OnRemovedFromBag() override {}
    void ResetMergeState() override { okToMerge = false; }

protected:
    void OnDrag() override;
    void StartSlotUnlock() override;
    void DoCanNotPurchaseFeedback() override;
    Sequence DoShakeForSeconds(float time) override;

private:
    void Attach(bool fromSlotUnlock);
};

}  // namespace zolvane
