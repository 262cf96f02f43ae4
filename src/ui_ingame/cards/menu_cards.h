#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CardPS;
class Item;

/// The three cards that say what the player's bag deals, heals and shields in a second. They preview what a drop would
/// change, and move with the view so that they stay just above the bag.
class MenuCards : public Component {
public:
    Ref<CardPS> cardDPS;
    Ref<CardPS> cardHPS;
    Ref<CardPS> cardDefPS;
    Ref<Object> cardsCont;

    void Init();
    void ForceInitCards();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void Refresh(bool silent = false);

    /// `itemsOver` are the bag's items that the dragged one would push out.
    void PreviewItem(Ref<Item> item, const std::vector<Ref<Item>>& itemsOver, bool itemMerge);
    void HidePreviews();

    void TweenToBattle();
    void TweenToLoot();
    void TweenToShop();
    void TweenToPvp();
    void TweenToPaidItemsShop();
    /// Moves `cardsCont`, which is on the canvas, to where that height of the world is seen in the loot view.
    Tween TweenToWorldY(float y, float seconds);
    /// The height of the world at which the cards' lower edge is seen. They cover whatever the world draws above it.
    float WorldBottom() const;

private:
    Tween SlideTo(float y, float seconds);
    void FollowView(float y);

    std::vector<Ref<CardPS>> cards;
};

Ref<MenuCards> BuildMenuCards();

}  // namespace zolvane
