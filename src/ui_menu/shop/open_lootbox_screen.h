#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

class ButtonPurchase;
class GearInstance;
class GearVisualShiny;

/// Stages the opening of a lootbox whose gear is already the player's: the chest drops in, a tap opens it, the piece
/// rises out, and a button offers one more. The menu has one of these for each kind of lootbox.
class MainMenuOpenLootboxScreen : public Component {
public:
    LootboxType lootboxType = LootboxType::Silver;
    Ref<Image> overlay;
    /// Sets the chest off from the overlay.
    Ref<Image> spotlight;
    // The two stages.
    Ref<Object> lootboxCont;
    Ref<Object> lootboxOpenedCont;
    Ref<Image> closedLootbox;
    Ref<Image> openLootbox;
    Ref<Text> tapText;
    Ref<GearVisualShiny> gearVisual;
    /// Holds the piece and its rays, which rise together.
    Ref<CanvasGroup> gearVisualCanvasGroup;
    Ref<Text> gearNameText;
    Ref<ButtonPurchase> oneMoreButton;
    Ref<Object> backButton;
    float baseAlphaBackground = 0.9f;

    void Init();
    void Show(Shared<GearInstance> instance, bool fromOneMore);
    void Hide();
    void OnTap();
    void ClickBackButton();

private:
    void CloseChest(bool fromOneMore);
    void PriceOneMore();
    Sequence DropIn(bool fromOneMore);
    Sequence Open();
    void OnOneMorePurchase();
    void OnOneMoreFail();

    bool okToTap = false;
    // Where the layout put them.
    float chestY = 0;
    float gearY = 0;
};

Ref<MainMenuOpenLootboxScreen> BuildOpenLootboxScreen(LootboxType type);

}  // namespace zolvane
