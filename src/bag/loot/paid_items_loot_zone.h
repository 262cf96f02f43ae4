#pragma once

#include "bag/loot/loot_zone.h"
#include "foundation/prelude.h"

namespace zolvane {

class TemporaryZone;
struct BagSaveItem;

/// The loot as a shop, in PvP and in story runs where items are paid for. Offers cost run coins, which come once a
/// wave. In a story run, bought items that are not in the bag wait in a stock from wave to wave; in PvP the player may
/// lock the offer to meet it again after the round.
class PaidItemsLootZone : public LootZone {
public:
    /// Holds the bought items.
    Ref<Object> purchasedItemCont;
    /// Slides the offer in and out.
    Ref<Object> itemsLayoutAnim;
    Ref<Object> pvpDrawer;
    Ref<TemporaryZone> tempZone;
    Ref<Object> storeBlindsParent;
    Ref<SpriteRenderer> storeBlindsVisuals;
    Sprite regularBlindsSprite;
    Sprite luckyBlindsSprite;
    float shopItemExplosionHoldDuration = 0.35f;
    /// The share of the background that a line of offers takes.
    float widthBackgroundSize = 0.7f;
    float layoutAnimInitialPosY = -2;
    float layoutAnimDelay = 0.5f;
    float layoutAnimDuration = 0.5f;
    /// Keeps what lies here over the battle. The PvP lock button sets it; in a story run it always holds.
    bool isLocked = false;

    void Init() override;
    void SpawnLoot(bool lucky, bool firstLoot) override;
    void RefreshPositions(bool afterMerge) override;
    void AddItem(Ref<Item> item, bool afterMerge) override;
    void RemoveItem(Ref<Item> item) override;
    Sequence Sell() override;
    void Reroll() override;
    void HideSellZone(bool instant) override;

    /// Pays the coins of a wave or round.
    void WaveSpawnCurrency(bool animated);
    void AnimateBlindsUp();
    std::vector<Ref<Item>> GetStashedItems() const;
    /// Without a stock, bought items can only be placed or sold, and the dock stays to say so.
    bool MustKeepSellZoneVisible() const;
    void RefreshSellZoneVisibility();

    // The run's save; story runs only.
    std::vector<BagSaveItem> GetStashState() const;
    void RestoreStash(const std::vector<BagSaveItem>& savedItems);

private:
    void OnDisable() override;
    /// `itemsScale`, or less for an item that would reach its neighbours or over the tray's edge: four offers and
    /// their prices share the tray, and the stock is low.
    float ScaleOf(const Item& item) const override;
    Vec2 RoomFor(const Item& item) const override;

    float LayoutAnimInitialPosY() const;
    void ResetLayoutAnimPos(bool firstLoot);
    void OpenStoryShop(bool firstLoot);
    void ShowKeptItems();
    void SpawnOffers(bool lucky, bool useRandom);
    Ref<Item> DrawOffer(bool lucky, bool mustBeWeapon) const;
    float BoughtLineWidth(int count) const;
    void PositionsForList(const std::vector<Ref<Item>>& line, float lineOffset, Ref<Object> parent);
    Sequence ClosePvpShop();
    Sequence CloseStoryShop();
    static void Burst(Ref<Item> item);
    Sequence RerollSequence();
    /// Nothing after the last wave.
    static std::optional<int> StoryWaveCoins();

    Tween layoutAnim;
};

}  // namespace zolvane
