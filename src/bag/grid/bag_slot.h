#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Bag;
class Item;

/// One cell of the bag's grid. A locked cell is unseen; while it is on offer, or shown as a
/// place where the bag could grow, it has a stitched outline.
class BagSlot : public Component, public WorldPressListener {
public:
    Ref<SpriteRenderer> activeBackground;
    /// Holds the outline and the video icon.
    Ref<Object> RVLockedCont;
    std::vector<Ref<SpriteRenderer>> sewings;
    Ref<SpriteRenderer> RVIcon;
    Ref<Object> FxSlotUnlock;

    int x = 0;
    int y = 0;
    Ref<Bag> bagSource;
    Ref<Item> currentItem;
    /// Items may lie on it. An offered cell counts, and stays so after the offer has lapsed and hidden it.
    bool active = false;
    /// Opened during the run, or shown as a place to grow.
    bool visible = false;
    /// On offer for a rewarded video.
    bool isRVLocked = false;

    void Init(int column, int row, Ref<Bag> bag);
    void SetActive(bool value);

    bool IsFree() const { return !currentItem; }
    void SetItem(Ref<Item> item) { currentItem = item; }
    void RemoveItem() { currentItem = {}; }
    /// Sends the item on it, if any, back to the loot.
    void TryEmpty(bool skipPsUpdate);

    void ResetBackground();
    void HighlightGreen() { Highlight(kGreen); }
    void HighlightYellow() { Highlight(kYellow); }
    void HighlightRed() { Highlight(kRed); }

    void SetToRVUnlock();
    /// Opens it for the rest of the run, and records that for the save.
    void SlotUnlock(bool fromRV);
    void HideIfNotRVUnlocked();
    void ShowPreviewForExtension();
    void HidePreviewForExtension();

    void OnPressed() override;

private:
    void Highlight(Color color);
    void SetRVLocked(bool value);
    /// Brings back a cell that a lapsed offer has hidden.
    void Reveal();
};

}  // namespace zolvane
