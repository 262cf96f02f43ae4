#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class CharacterData;
class Item;
class ScalableBag;

NAMED_ENUM(SkinUnlockMethod, Currency, InIAPPack, RVs, Other = 100);
NAMED_ENUM(ItemSkinBonusType, MainAction, Cooldown);

struct SkinBonus {
    StatType type = StatType::Damage;
    float valueGain = 0;

    float GetStatBonus(StatType stat) const { return stat == type ? valueGain : 0; }
    bool HasStatBonus() const { return valueGain != 0; }
    std::string GetStatBonusText() const;

    JSON_FIELDS(type, valueGain);
};

/// A look for a hero, an item or the bag. The wardrobe treats all three alike through this interface.
class SkinData {
public:
    virtual ~SkinData() = default;

    virtual Sprite GetIconForUI() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsEquipped() const = 0;
    virtual void Unlock() const = 0;
    virtual void Equip() const = 0;
    virtual bool IsPurchasable() const = 0;
    /// Tells the player how to get a skin that cannot be bought right now.
    virtual std::string GetNotUnlockableMessage() const;
    virtual std::string GetOtherUnlockMethodNotUnlockableMessage() const = 0;
    virtual std::string GetCosmeticName() const = 0;

    JSON_FIELDS(ID, fullName_key, skinBonus, unlockMethod, unlockCost, unlockCurrency);

    std::string ID;
    std::string fullName_key;
    SkinBonus skinBonus;
    SkinUnlockMethod unlockMethod = SkinUnlockMethod::Currency;
    int unlockCost = 0;
    CurrencyType unlockCurrency = CurrencyType::Soft;
};

class CharacterSkinData : public SkinData {
public:
    Sprite GetIconForUI() const override { return portrait; }
    bool IsUnlocked() const override;
    bool IsEquipped() const override;
    void Unlock() const override;
    void Equip() const override;
    bool IsPurchasable() const override;
    std::string GetNotUnlockableMessage() const override;
    std::string GetOtherUnlockMethodNotUnlockableMessage() const override;
    std::string GetCosmeticName() const override;

    /// The rig in this skin's variant, such as "heroes/chara1@skin2".
    std::string GetRigName() const;
    /// The head alone, for rows and badges.
    Sprite GetHeadPortrait() const;

    void Fields(JsonFields& f);

    Shared<CharacterData> characterData;
    Sprite portrait;            // the whole figure
    std::string spine;          // the hero's rig
    std::string SpineSkinName;  // its variant; empty for the base skin
    Ref<Object> gameplayFX;     // shown on the fighting hero; most skins have none
};

/// A variant of one item, which makes it a little stronger or faster.
class ItemSkinData : public SkinData {
public:
    Sprite GetIconForUI() const override { return portraits.at(0); }
    bool IsUnlocked() const override;
    bool IsEquipped() const override;
    void Unlock() const override;
    void Equip() const override;
    bool IsPurchasable() const override;
    std::string GetOtherUnlockMethodNotUnlockableMessage() const override;
    std::string GetCosmeticName() const override;

    float GetMainStatFlatBonus() const;
    float GetMainStatPercentBonus() const;
    float GetCooldownFlatBonus() const;
    float GetCooldownPercentBonus() const;

    JSON_FIELDS_WITH_BASE(SkinData, parentItemID, portraits, bonusType, mainStatBonusPercent, cooldownReductionPercent);

    std::string parentItemID;
    std::vector<Sprite> portraits;  // by item level
    ItemSkinBonusType bonusType = ItemSkinBonusType::MainAction;
    float mainStatBonusPercent = 0;
    float cooldownReductionPercent = 0;

private:
    Ref<Item> BaseItem() const;
    bool IsBaseSkin() const;
};

class BagSkinData : public SkinData {
public:
    Sprite GetIconForUI() const override { return bagBackgrounds.at(0); }
    bool IsUnlocked() const override;
    bool IsEquipped() const override;
    void Unlock() const override;
    void Equip() const override;
    bool IsPurchasable() const override { return true; }
    std::string GetOtherUnlockMethodNotUnlockableMessage() const override;
    std::string GetCosmeticName() const override;

    JSON_FIELDS_WITH_BASE(SkinData, palette, bagBackgrounds, slotsColor, lootSlotsMainColor, lootSlotsSewingColor);

    std::string palette;  // the variant in which the bag's pictures are drawn; empty for plain leather
    std::vector<Sprite> bagBackgrounds;
    Color slotsColor;
    Color lootSlotsMainColor;
    Color lootSlotsSewingColor;
    Ref<ScalableBag> bagPrefab;
};

}  // namespace zolvane
