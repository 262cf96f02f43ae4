/*
 * Answers the wardrobe's questions about skins of heroes, items and the bag: whether one is
 * unlocked, equipped or for sale, and what to say when it is not. Hero skins pass these on to
 * their CharacterData, while item and bag skins read and write the SaveManager directly. The skin
 * objects hold no unlocked or equipped state, so a change shows at the next query. The base class
 * picks the message by unlock method and leaves the wording for the Other method to each kind of
 * skin.
 */
#include "foundation/stats/skin_data.h"

#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/asset_references.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

namespace {

std::string UnavailableMessage(const SkinData& skin) {
    return Format(Localization::GetTranslation("Wardrobe.GenericUnavailable"), skin.GetCosmeticName());
}

}  // namespace

std::string SkinBonus::GetStatBonusText() const {
    if (!HasStatBonus()) return Localization::GetTranslation("Wardrobe.NoStatBonus");
    const Shared<StatData> stat = GameAssets::Stats()->GetStat(type);
    // A gain of 5 on a percent stat reads as the stat's name followed by "+5%".
    return Localization::GetTranslation(stat->fullName_key) + "+" + ToText(valueGain) + (stat->isPercent ? "%" : "");
}

std::string SkinData::GetNotUnlockableMessage() const {
    switch (unlockMethod) {
        case SkinUnlockMethod::InIAPPack: return Localization::GetTranslation("Wardrobe.WaitForPack");
        // Deliberately empty: callers get no message for this method.
        case SkinUnlockMethod::RVs: return {};
        case SkinUnlockMethod::Other: return GetOtherUnlockMethodNotUnlockableMessage();
        // Skins sold for a currency end here, as does any value without a case of its own.
        default: return UnavailableMessage(*this);
    }
}

// Heroes

void CharacterSkinData::Fields(JsonFields& f) {
    SkinData::Fields(f);
    f("spine", spine);
    f("SpineSkinName", SpineSkinName);
    ReadNamed(f, "gameplayFX", gameplayFX, GameAssets::Effect);
    // The portrait is not a field of its own but follows from the rig name, so this must come
    // after spine and SpineSkinName have been read.
    if (f.IsReading()) portrait = Sprite(GetRigName());
}

std::string CharacterSkinData::GetRigName() const {
    return SpineSkinName.empty() ? spine : spine + "@" + SpineSkinName;
}

Sprite CharacterSkinData::GetHeadPortrait() const {
    return Sprite(GetRigName() + ":head");
}

bool CharacterSkinData::IsUnlocked() const {
    // Both must hold: a skin that is already owned stays locked as long as its hero is.
    return characterData->IsUnlocked() && characterData->IsSkinUnlocked(ID);
}

bool CharacterSkinData::IsEquipped() const {
    // The hero's data may name a current skin even while the hero is locked, and that one must not
    // show as equipped.
    return characterData->IsUnlocked() && characterData->GetCurrentEquippedSkinID() == ID;
}

void CharacterSkinData::Unlock() const {
    characterData->UnlockSpecialSkin(ID);
}

void CharacterSkinData::Equip() const {
    characterData->EquipSkin(ID);
}

bool CharacterSkinData::IsPurchasable() const {
    // Only the hero matters here; price and unlock method are not looked at.
    return characterData->IsUnlocked();
}

std::string CharacterSkinData::GetNotUnlockableMessage() const {
    // A locked hero comes before the unlock method, since no skin of that hero can be bought until
    // then.
    return characterData->IsUnlocked() ? SkinData::GetNotUnlockableMessage()
                                       : Localization::GetTranslation("Heroes.CharacterLocked");
}

std::string CharacterSkinData::GetOtherUnlockMethodNotUnlockableMessage() const {
    return Localization::GetTranslation("Wardrobe.UpgradeTheCharacter");
}

std::string CharacterSkinData::GetCosmeticName() const {
    return Localization::GetTranslation("Cosmetic.Skin");
}

// Items

Ref<Item> ItemSkinData::BaseItem() const {
    // Looked up at each call. The methods below use the result without a check, so parentItemID
    // must name an existing item.
    return GameAssets::Items()->GetItemByBaseItemID(parentItemID);
}

bool ItemSkinData::IsBaseSkin() const {
    // Compares addresses, not IDs: a copy of the base skin would not count as the base skin.
    return BaseItem()->fallbackBaseSkin.Get() == this;
}

bool ItemSkinData::IsUnlocked() const {
    // The base skin needs no entry in the save, so a new player has it from the start.
    return SaveManager::get->GetHasUnlockedItemSkin(ID) || IsBaseSkin();
}

bool ItemSkinData::IsEquipped() const {
    return SaveManager::get->GetEquippedItemSkinID(parentItemID) == ID;
}

void ItemSkinData::Unlock() const {
    SaveManager::get->SetHasUnlockedItemSkin(ID, true);
}

void ItemSkinData::Equip() const {
    // Saved under the parent item, so each item has one equipped skin and a new one replaces the
    // old.
    SaveManager::get->SetEquippedItemSkinID(parentItemID, ID);
}

bool ItemSkinData::IsPurchasable() const {
    return !R::get->itemsManager->IsItemLocked(parentItemID);
}

std::string ItemSkinData::GetOtherUnlockMethodNotUnlockableMessage() const {
    return UnavailableMessage(*this);
}

std::string ItemSkinData::GetCosmeticName() const {
    return Localization::GetTranslation("Cosmetic.Variant");
}

float ItemSkinData::GetMainStatFlatBonus() const {
    if (bonusType != ItemSkinBonusType::MainAction || IsBaseSkin()) return 0;
    // A bonus that rounds to 0 is raised to 1, so that the skin still gives something: 10% of 4 is
    // 0.4 and becomes 1, while 10% of 32 is 3.2 and becomes 3.
    return static_cast<float>(std::max(1, RoundToInt(mainStatBonusPercent / 100 * BaseItem()->GetMainStatValue())));
}

float ItemSkinData::GetMainStatPercentBonus() const {
    return bonusType == ItemSkinBonusType::MainAction ? mainStatBonusPercent : 0;
}

float ItemSkinData::GetCooldownFlatBonus() const {
    // Left unrounded, unlike the main stat: 10% of a 3 second cooldown is 0.3 seconds. The amount
    // is positive and stands for the time taken off.
    return bonusType == ItemSkinBonusType::Cooldown ? cooldownReductionPercent / 100 * BaseItem()->maxCooldown : 0;
}

float ItemSkinData::GetCooldownPercentBonus() const {
    return bonusType == ItemSkinBonusType::Cooldown ? cooldownReductionPercent : 0;
}

// Bags

bool BagSkinData::IsUnlocked() const {
    // The save alone decides, with no exception for a base skin as items have.
    return SaveManager::get->GetHasUnlockedBagSkin(ID);
}

bool BagSkinData::IsEquipped() const {
    return SaveManager::get->GetEquippedBagSkinID() == ID;
}

void BagSkinData::Unlock() const {
    SaveManager::get->SetHasUnlockedBagSkin(ID, true);
}

void BagSkinData::Equip() const {
    // One ID for the whole save, since there is a single bag to dress.
    SaveManager::get->SetEquippedBagSkinID(ID);
}

std::string BagSkinData::GetOtherUnlockMethodNotUnlockableMessage() const {
    // Filled in like every other skin's, so that the player never reads the bare "{0}".
    return UnavailableMessage(*this);
}

std::string BagSkinData::GetCosmeticName() const {
    return Localization::GetTranslation("Cosmetic.Skin");
}

}  // namespace zolvane
