#pragma once

#include "bag/items/item_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class Bag;
class BagSlot;
class FX;
class Hero;
class ItemBattleBase;
class ItemCPU;
class ItemSkinData;
class Quirk;
struct BagSaveItem;

/// Marks one cell of an item's shape.
class ItemSlot : public Component {};

struct FXByRarityTier {
    ItemRarityTier tier = ItemRarityTier::Common;
    Ref<FX> fx;
};

/// One item at one merge level: its shape, where it lies, its price, skin, quirk and video lock. The catalogue holds a
/// template for each level, and every item in play is a clone of one. What it does in a wave is up to `itemBattle`.
///
/// Dragging is in item_drag.cpp, the cooldown and freezing in item_cooldown.cpp, buying and selling in item_trade.cpp.
class Item : public Component, public WorldPressListener {
public:
    // What the catalogue says.
    /// Of this level: "sword", "sword2", "sword3".
    std::string ID;
    /// Shared by all levels and skins.
    std::string baseItemID;
    /// The text key of its name, by which saves and the catalogue know it too.
    std::string itemName_key;
    std::string description_key;
    float maxCooldown = 0;
    /// From 1.
    int tier = 1;
    /// From 0 to 2.
    int level = 0;
    bool isAGun = false;
    /// The template of the next level; empty at the top.
    Ref<Item> upgrade;
    int storyModePrice = 0;
    int pvpModePrice = 0;
    Shared<ItemSkinData> fallbackBaseSkin;
    // How menus show its picture.
    bool forceWardrobeRotation = false;
    float uiScaleFactor = 1;
    Vec3 forcedWardrobeRotation;

    // Its parts.
    Ref<ItemBattleBase> itemBattle;
    std::vector<Ref<ItemSlot>> listSlots;
    Ref<Object> slotsCont;
    LayerMask bagLayer = kDropLayer;
    /// Holds the pictures; it is what punches and shakes move.
    Ref<Object> cont;
    /// The picture, which fills from the bottom as the cooldown runs, over its dim copy `fillBaseSpriteRenderer`.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> fillBaseSpriteRenderer;
    Ref<SpriteRenderer> shadowSprite;
    Ref<SortingGroup> sortingGroup;
    Ref<Object> levelCartel;
    Ref<Text> levelText;
    Ref<Object> shopPriceTag;
    Ref<Text> shopPriceText;
    Ref<Object> RVLockBubble;
    Ref<Object> RVLockVideoIcon;
    Ref<Object> rvTag;
    Ref<Object> rvTagVideoIcon;
    Ref<Text> premiumFreeText;
    Ref<FX> RVUnlockFX;
    Ref<FX> frozenTapTapFX;
    Ref<FX> frozenShatterFX;
    Ref<FX> mergeFX;
    Ref<FX> boostedFeedbackFX;
    Ref<Object> frozenFX;
    Ref<Object> curseInBagFX;
    Ref<Object> connectedToCPUFX;
    std::vector<FXByRarityTier> fxs;

    // Its state in a run.
    Ref<Hero> heroSource;
    Ref<Bag> bagSource;
    ItemZoneType currentZone = ItemZoneType::Loot;
    ItemRarityTier rarityTier = ItemRarityTier::Common;
    std::vector<ItemTag> tags;
    Shared<ItemSkinData> currentSkin;
    Shared<Quirk> quirk;
    std::vector<Ref<ItemCPU>> connectedCPUs;
    /// The cells that it covers, or would cover if it were dropped now.
    std::vector<Ref<BagSlot>> currentBagSlots;
    bool isInit = false;
    bool purchased = false;
    bool lockedBehindRV = false;
    bool frozen = false;
    bool onDrag = false;
    bool onBattle = false;
    // What a drop would do now.
    bool okToPlace = false;
    bool okToMerge = false;
    bool okToSell = false;
    Ref<Item> mergeableItem;
    /// Seconds elapsed, out of `computedCooldown`.
    float cooldown = 0;
    float computedCooldown = 0;

    // Setting up.
    virtual void Init(Ref<Hero> source, bool rvLocked);
    /// Takes the cells under it at the next physics step. Unless restored, it first moves to the bag's lower left.
    virtual void InitStartingItem(bool isFromRestore);
    virtual void SetUpSkin();
    virtual void SetUpTags();
    virtual void RefreshScale(bool animated);

    // What it is. These also answer for a template.
    int GetWidth() const;
    int GetHeight() const;
    int GetRarity() const { return tier; }
    bool IsHeavy() const { return Contains(tags, ItemTag::Heavy); }
    bool IsFreezing() const;
    virtual bool CheckIfWeapon() const;
    float GetMainStatValue() const;
    /// The template at the end of its upgrade chain; itself at the top level.
    Ref<Item> TopLevel();
    const std::vector<Ref<BagSlot>>& GetCurrentBagSlots() const { return currentBagSlots; }
    void ForceCurrentBagSlots(std::vector<Ref<BagSlot>> slots) { currentBagSlots = std::move(slots); }

    // Quirks and CPUs.
    void AddQuirk(Shared<Quirk> q);
    /// In PvP only, and by chance.
    void AddRandomQuirk();
    void RestoreQuirk(const BagSaveItem& saved);
    void LevelUpQuirk();
    void ConnectToCPU(Ref<ItemCPU> cpu);
    void DisconnectFromCPU(Ref<ItemCPU> cpu);
    void CheckForCPUFX();
    /// Its record for the run's save, without a CPU's pins.
    BagSaveItem GetSaveState() const;

    // Buying and selling.
    virtual int GetPurchasePrice() const;
    int GetSellPrice() const;
    bool CanBePurchased() const;
    /// Whether it is the player's afterwards.
    virtual bool Purchase();
    void SetPurchased();
    virtual void RefreshPrice();
    void Sell();

    // The video lock. The offer's popup answers with one of the last two.
    void OnTryUnlockRV();
    void RVUnlock();
    void FailRVUnlock();

    // Dragging.
    void OnPressed() override;
    void OnReleased() override;
    virtual void SetOnDrag(bool fromMerge);
    /// `fromSlotUnlock`: the offer of a locked cell has been answered. `beforeDeleting` forbids placing it.
    virtual void EndDrag(bool fromSlotUnlock, bool beforeDeleting);
    virtual void SendToLootZone(bool afterMerge);
    virtual void OnPlacedInBag();
    virtual void OnRemovedFromBag();
    /// Frees the cells that it covers.
    void EmptyBagSlots();
    void SetOnMergeState();
    virtual void ResetMergeState();
    /// Trembles, as an item that a drop would displace.
    void SetOnShake();
    void StopShake();
    // Its moves in the loot; a new one replaces the last.
    void SlideTo(Vec3 localPosition);
    void TiltTo(float degrees, float seconds);

    // In a wave.
    virtual void StartBattle();
    void EndBattle();
    virtual void RefreshComputedCooldown();
    /// Before the hero's stats. Without a skin, the one that it wears.
    float GetMaxCooldown(bool ignoreCPUs = false, Ref<ItemCPU> cpuToIgnore = {}, Shared<ItemSkinData> skin = {}) const;
    void Freeze();
    void Unfreeze(bool fromTap);

    // Feedback.
    void Pulse();
    void ShowLuckyItemDelay(std::string locaKey);
    void DoUsingItemAnimation();
    void DoBoostedItemFeedback();
    void DoCurseInBagFX();

protected:
    /// One frame of a drag.
    virtual void OnDrag();
    virtual void StartSlotUnlock();
    virtual void HandleCooldown();
    virtual void DoCanNotPurchaseFeedback();
    virtual Sequence DoShakeForSeconds(float time);

    bool BelongsToPlayer() const;
    void BindToSide(Ref<Hero> source);
    void SetUpVideoLock(bool rvLocked);
    /// Neither in the bag nor in the loot.
    bool IsLoose() const;
    void ShowPrice(bool shown, Color affordableColor);
    void ScaleTo(float scale, bool animated);
    void ScaleTags(float scale);
    /// The shown cell of its bag that a cell of the shape would be dropped on, if any.
    Ref<BagSlot> SlotUnder(Ref<ItemSlot> cell) const;
    void FollowPointer();
    void ResetCoveredSlots();
    /// Ends the press, and says whether its release still means anything.
    bool ReleasePress();
    void BeginDrop(bool beforeDeleting);
    bool DropNeedsVideo() const;
    bool CoversOfferedSlot() const;
    void ReturnToLoot();
    void PutDown();
    static void RefreshStock();

private:
    void Update() override;

    void SetRarityTier(ItemRarityTier rarity);
    void PlaceLevelBadge();
    void TakeCellsUnder();
    Shared<ItemSkinData> WornSkin() const;

    void UpdatePress();
    Sequence DelayBeforeDrag();
    void OnTapped();
    /// The collider that a cell of the shape lies on, if any.
    Ref<Object> ProbeUnder(Ref<ItemSlot> cell) const;
    /// Gives the items that a drop would displace.
    std::vector<Ref<Item>> ScanUnderCells();
    void PreviewPlacement(const std::vector<Ref<Item>>& displaced);
    void UpdateMergePartner();
    void SetOnSellState();
    void Drop(bool fromSlotUnlock);

    Sequence UseSequence();
    void ShowCooldown(float progress);
    void UpdateFrozen();
    void DoTapOnFrozenItem();

    bool onMouseDown = false;
    Vec2 mousePositionOnDown;
    SequenceHandle delayBeforeDragCO;
    bool okDelayToDrag = false;
    bool failedToDrag = false;
    bool hoveringTempZone = false;
    bool hoveringSellZone = false;
    bool previouslyHoveringBuyInTempZone = false;
    bool onShake = false;
    Tween scaleTween;
    Tween slideTween;
    Tween tiltTween;
    Tween contTween;

    bool okToAction = false;
    int frozenTapsCounter = 0;
    float frozenTimer = 0;
    /// Game seconds for which taps are ignored, so that the last taps of a thaw do not open the item's card.
    float timeUntilCanClick = 0;
};

}  // namespace zolvane
