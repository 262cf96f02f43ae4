#pragma once

#include "battle/run/run_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class ChestBattle;
class Item;
class LootSellZone;

/// The strip below the bag where items are offered between waves. This one is the free loot: a chest pays coins and
/// three items, and what the player leaves is sold when the battle starts. Reach it through `GameManager::LootZone`,
/// which may give the paid one.
class LootZone : public Component {
public:
    Ref<Object> itemsCont;
    /// Its width is what the items are spread over.
    Ref<SpriteRenderer> background;
    Ref<ChestBattle> chest;
    Ref<Object> chestCont;
    /// Optional.
    Ref<LootSellZone> lootSellZone;
    Ref<SortingGroup> itemsSortingGroup;
    /// How far items lie askew, in degrees, and off the middle line.
    float angleOffset = 15;
    float yOffset = 0.4f;
    float itemsScale = 0.7f;
    float sellItemsScale = 0.5f;

    /// From left to right. An item destroyed elsewhere leaves an empty entry until the next layout.
    std::vector<Ref<Item>> currentLoot;

    virtual void Init();
    /// `firstLoot` is false for a reroll and for the loot after a PvP round.
    virtual void SpawnLoot(bool lucky, bool firstLoot);
    virtual void RefreshPositions(bool afterMerge);
    virtual void AddItem(Ref<Item> item, bool afterMerge);
    virtual void RemoveItem(Ref<Item> item);
    /// Clears the zone for the battle.
    virtual Sequence Sell();
    virtual void Reroll();
    virtual void ShowSellZone(Ref<Item> item);
    virtual void HideSellZone(bool instant);
    /// The scale of an item that lies in the zone.
    virtual float ScaleOf(const Item& item) const;

    void ShowChest(ChestBattleType chestType);
    void SpawnCurrency(bool isLucky);
    void SpawnRVSlotInBubble();
    void RefreshPrice();
    void SetItemsLayer(bool inFrontOfBag);

    bool IsFirstEverLoot() const;
    /// The first chapter brings in bag extensions at a set wave, and offers none for a video until then.
    bool BlocksRVExtraSlot() const { return IsBeforeFirstExtraSlotWave() || ForcesPaidExtraSlot(); }

protected:
    /// Time for the coins of a sale to fly.
    static constexpr float kSaleSeconds = 0.75f;

    /// May add an item that is locked behind a video, and says whether it did.
    bool HandleRVLoot();
    void HandleSlotLoots();
    /// Gives a template; `mustBeWeapon` draws until it is one.
    Ref<Item> DrawItem(bool& isLuckyUpgrade, bool lucky, bool disableUpgrade, bool mustBeWeapon) const;
    /// Adds a new item at a height, with a tilt of up to `maxAngle`.
    Ref<Item> SpawnItem(Ref<Item> prefab, bool rvLocked, float y, float maxAngle);
    void Adopt(Ref<Item> item, Ref<Object> parent);
    bool HoldsWeapon() const;
    /// Forgets the destroyed items, and orders the others as they lie.
    void SortLoot();
    float BackgroundWidth() const;
    /// `itemsScale`, or less for an item that would not fit the room that it has.
    float FittedScaleOf(const Item& item) const;
    /// What an item has to itself where it lies.
    virtual Vec2 RoomFor(const Item& item) const;
    /// From one item of a line to the next.
    static float Pitch(int count, float lineWidth);
    /// Slides the item of that index to its place in a line, and fits it there.
    static void SlideIntoLine(Ref<Item> item, int index, int count, float lineWidth, float y);
    /// With the Banker booster and, outside PvP, the hero's stat.
    static int WithGoldBonuses(int gold);

private:
    static int DisplayedWave();
    static bool IsStoryChapter1();
    bool ForcesPaidExtraSlot() const;
    bool IsBeforeFirstExtraSlotWave() const;
    Ref<Item> DrawSlotItem() const;
    float RandomHeight() const { return Random::Range(-yOffset, yOffset); }
};

}  // namespace zolvane
