#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
class Item;
class ItemSkinData;
struct ItemDescription;
struct StatLine;

/// The detail card of one item, with the numbers that it would really use. In a run it opens on a tap; the menu's
/// collection has one of its own, which can also switch between the item's skins.
class MenuItemTooltip : public Component {
public:
    void Init();
    /// `skinIndex` counts among the item's unlocked skins, and only matters in the menu.
    void Show(Ref<Item> shownItem, int skinIndex = 0);
    void Hide() { object->SetActive(false); }
    void OnClickBack();
    void OnClickVariantButton(int index) { Show(item, index); }
    void Cleanup();

    Ref<Object> cartel;
    Ref<Text> nameText;
    Ref<Text> levelText;
    /// By tier, from 1.
    std::vector<Ref<Object>> listRarityCartel;
    std::vector<Ref<Object>> listTagCartel;
    std::vector<Ref<Text>> listTagCartelText;

    Ref<Image> itemImage;
    /// Shows behind an item that merges no further.
    Ref<Object> glowParent;
    /// Each has a child "Unlocked" that holds an image "Item".
    Ref<Object> previousItemCont;
    Ref<Object> nextItemCont;
    std::vector<Ref<ButtonCool>> variantsButtons;
    Ref<Object> variantButtonsCont;
    Ref<Object> baseItemCont;
    Ref<Image> baseItemIcon;

    /// The parents of these two are the blocks that move and hide.
    Ref<Text> cooldownText;
    Ref<Text> mainStatValueText;
    Ref<Text> mainStatNameText;
    Ref<Text> targetingString;
    Ref<Object> statsCont;
    /// The template of a line, with the children "StatName", "StatValue", "StatDescription" and "Separator".
    Ref<Object> statRef;

    Ref<Object> quirkInfoParent;
    Ref<Text> quirkInfoText;
    /// With the children "Background" and "Background_outline".
    Ref<Object> quirkTag;

private:
    Shared<ItemSkinData> ChooseSkin(int skinIndex) const;
    void ShowPicture(Shared<ItemSkinData> skin);
    void ShowNeighbour(Ref<Object> cont, Ref<Item> neighbour);
    void ShowTitle();
    void ShowTags();
    void ShowEffects(const ItemDescription& description);
    void AddLine(const StatLine& line);
    void RefreshQuirk();
    void AdjustSize();

    Ref<Item> item;
    std::vector<Ref<Object>> listStats;
    std::vector<Shared<ItemSkinData>> unlockedItemSkins;
};

/// Covers its parent, and starts hidden.
Ref<MenuItemTooltip> BuildMenuItemTooltip();

}  // namespace zolvane
