#pragma once

#include "foundation/prelude.h"

#include "ui_menu/collection/collection_card.h"
#include "ui_menu/collection/collection_tab.h"

namespace zolvane {

class Item;
class MenuItemTooltip;

/// One merge level of one item. Having had it in the bag earns gems, once; after that a tap shows its details.
class MainMenuCollectionItem : public CollectionCard {
public:
    Ref<Text> rewardText;
    /// A pip for each of the item's skins.
    std::vector<Ref<Image>> skinsUnlockedIcons;
    Color skinUnlockedColor;
    Color skinLockedColor;

    void Init(Ref<Item> shownItem);
    void OnClick() override;
    bool IsRewardWaiting() const { return playedWith && !discovered; }
    /// Marks the reward as taken, and gives the gems that the caller owes for it.
    int TakeReward();

    bool playedWith = false;
    /// The reward was taken.
    bool discovered = false;

private:
    void Refresh();
    void RefreshSkinPips();
    int Reward() const;

    Ref<Item> item;
};

/// Every item, at each of its merge levels.
class MainMenuCollectionItemTab : public MainMenuCollectionTab {
public:
    Ref<MainMenuCollectionItem> collectionItemPrefab;
    Ref<MenuItemTooltip> menuItemTooltip;

    void Init() override;
    void CollectReward(Ref<MainMenuCollectionItem> card);
    void OnCollectAllClick() override;

private:
    Completion GetCompletion() const override;
    bool IsAnyRewardWaiting() const override;
    void Pay(int gems, Ref<Object> from);

    std::vector<Ref<MainMenuCollectionItem>> cards;
};

}  // namespace zolvane
