/*
 * Sets up an item for its side and keeps its look, scale, quirk and links to CPUs up to date. Init
 * binds the item to a hero and bag first, then derives skin, tags, badge, lock and price, and
 * Update stays idle until that is done. A starting item is placed by InitStartingItem and claims
 * the cells beneath it a physics step later. Its shape is given by listSlots, from which its
 * width, height, weight tag and badge position follow.
 */
#include "bag/items/item.h"

#include "bag/actions/item_action.h"
#include "bag/combat/item_battle.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/bag_zone.h"
#include "bag/grid/scalable_bag.h"
#include "bag/items/item_cpu.h"
#include "bag/items/items_manager.h"
#include "bag/loot/loot_zone.h"
#include "bag/quirks/quirk.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/run_save.h"
#include "foundation/services/fx.h"
#include "foundation/services/localization.h"
#include "foundation/stats/skin_data.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/skins/items_skins_manager.h"
#include "ui_ingame/cards/menu_cards.h"

namespace zolvane {

namespace {

constexpr int kHeavyAboveCells = 3;
constexpr float kScaleSeconds = 0.2f;
constexpr float kBadgeInset = 0.175f;
constexpr float kRarityParticlesPerCell = 0.5f;

// Counts the different coordinates along one axis, so an L of three cells measures 2 by 2. Values
// are compared exactly, and cells of one column must therefore share the very same x.
int CountDistinct(const std::vector<Ref<ItemSlot>>& cells, int axis) {
    std::set<float> values;
    for (const auto& cell : cells) values.insert(cell->object->LocalPosition()[axis]);
    return Count(values);
}

}  // namespace

// The order matters: the skin depends on the side, the tags on itemBattle, and the price is
// refreshed after the video lock, which may clear `purchased`. An exception from the skin or the
// battle part is logged and the remaining steps still run.
void Item::Init(Ref<Hero> source, bool rvLocked) {
    BindToSide(source);
    rarityTier = run::Catalogue()->GetItemRarityTier(tier);
    try {
        SetUpSkin();
        itemBattle->Init(this);
    } catch (const std::exception& error) {
        Log::Error("Error caught at the start of {}'s init.\n{}", itemName_key, error.what());
    }
    SetRarityTier(rarityTier);
    SetUpTags();
    PlaceLevelBadge();
    RefreshComputedCooldown();
    SetUpVideoLock(rvLocked);
    RefreshPrice();
    RefreshScale(false);
    isInit = true;
}

void Item::BindToSide(Ref<Hero> source) {
    const auto zone = R::get->game->bagZone;
    heroSource = source;
    bagSource = source->isPlayer ? zone->bag : zone->opponentBag;
    currentBagSlots.clear();
    object->name = ID;
}

bool Item::BelongsToPlayer() const {
    return heroSource && heroSource->isPlayer;
}

void Item::SetUpSkin() {
    const auto skins = R::get->itemsManager->skinsManager;
    // The player's skin is looked up by item, the opponent's also by the strength in the enemy's
    // PvP save.
    currentSkin = BelongsToPlayer() ? skins->GetPlayerEquippedItemSkin(baseItemID)
                                    : skins->GetOpponentEquippedItemSkin(
                                          this, R::get->game->pvpManager->enemyConfig->pvpSave->strength);
    for (const auto& picture : {shadowSprite, fillBaseSpriteRenderer, spriteRenderer}) {
        // Levels count from 0 here. One without a portrait makes at() throw, which Init catches.
        picture->sprite = currentSkin->portraits.at(level);
    }
}

void Item::SetUpTags() {
    // Replaces the list before adding to it, so calling this again leaves no duplicates.
    tags = itemBattle->GetTags();
    // Three cells are not yet heavy, four are.
    if (Count(listSlots) > kHeavyAboveCells) tags.push_back(ItemTag::Heavy);
    if (isAGun) tags.push_back(ItemTag::Firearm);
}

void Item::SetRarityTier(ItemRarityTier rarity) {
    for (const auto& [fxTier, fx] : fxs) {
        if (fxTier != rarity) continue;
        fx->Show();
        for (const auto& particles : fx->GetChildrenFXs()) {
            // Larger items give off more particles: one cell halves the rate and four cells double
            // it. The factor applies to the current rate, so each further call multiplies it
            // again.
            particles->style.rate *= static_cast<float>(Count(listSlots)) * kRarityParticlesPerCell;
        }
    }
}

void Item::PlaceLevelBadge() {
    // Compares by row first and by column within the lowest row, which always yields a real cell
    // of the item, even for an L shape. At least one cell is required.
    const auto lowerLeft = std::ranges::min(listSlots, {}, [](const Ref<ItemSlot>& cell) {
        const Vec3 position = cell->object->LocalPosition();
        return std::pair(position.y, position.x);
    });
    levelText->SetText(ToText(level + 1));
    levelCartel->SetLocalPosition(lowerLeft->object->LocalPosition() - Vec3(kBadgeInset, kBadgeInset, 0));
    levelCartel->SetActive(false);
}

void Item::SetUpVideoLock(bool rvLocked) {
    const bool asTag = RemoteConfigsLoader::NewRVItemsVisuals.usesRVTagInsteadOfBubble;
    const bool premium = run::HasPremium();
    lockedBehindRV = rvLocked;
    if (rvLocked) {
        purchased = false;
        shopPriceTag->SetActive(false);
    }
    // Bubble and tag exclude each other, and an item that is not locked shows neither.
    RVLockBubble->SetActive(rvLocked && !asTag);
    rvTag->SetActive(rvLocked && asTag);
    premiumFreeText->object->SetActive(premium);
    rvTagVideoIcon->SetActive(!premium);
    const bool videosLeft = R::get->game->rvLockedItemThisGame < RemoteConfigsLoader::HCFocus.freeRVUnlock;
    // In PvP premium does not hide the icon on the bubble, while the one on the tag depends on
    // premium alone.
    RVLockVideoIcon->SetActive((run::IsPvp() || !premium) && videosLeft);
}

void Item::RefreshScale(bool animated) {
    // The cases are tried in order, so an item about to be sold takes the selling scale wherever
    // it is, and always with a tween.
    if (okToSell) {
        ScaleTo(run::Loot()->sellItemsScale, true);
    } else if (IsLoose()) {
        // A loose item has no bag above it to inherit a scale from, so it copies the bag's. Inside
        // the bag, 1 has the same effect.
        ScaleTo(run::PlayerBag()->object->LocalScale().x, animated);
        ScaleTags(1);
    } else if (currentZone == ItemZoneType::Bag) {
        ScaleTo(1, animated);
    } else {
        const float scale = run::Loot()->ScaleOf(*this);
        ScaleTo(scale, animated);
        // The tags of an item that had to shrink stay as readable as the others.
        ScaleTags(run::Loot()->itemsScale / scale);
    }
}

void Item::ScaleTags(float scale) {
    shopPriceTag->SetLocalScale(scale);
    rvTag->SetLocalScale(scale);
}

bool Item::IsLoose() const {
    return !object->Parent() || object->Parent() == Scenes::Root();
}

void Item::ScaleTo(float scale, bool animated) {
    // A tween still running would overwrite the new scale.
    scaleTween.Kill();
    if (animated) {
        scaleTween = Tween::Scale(object, scale, kScaleSeconds);
    } else {
        object->SetLocalScale(scale);
    }
}

void Item::InitStartingItem(bool isFromRestore) {
    if (!isFromRestore) {
        const float margin = run::PlayerBag()->bagVisual->margins.x;
        // Puts the item's middle half its size from the container's origin: with a margin of 0.45,
        // an item of 2 by 1 goes to (1.225, 0.5). A restored item keeps its saved position.
        object->SetLocalPosition(Vec3(Vec2(GetWidth(), GetHeight()) / 2.0f + Vec2(margin / 2, 0), 0));
    }
    // On a tween, which unlike a sequence also runs while the opponent's bag is hidden.
    After(Time::kPhysicsStep, [this] { TakeCellsUnder(); }).Unscaled();
}

void Item::TakeCellsUnder() {
    currentBagSlots.clear();
    for (const auto& cell : listSlots) {
        // Cells of the item that lie over no slot are left out, so the list may be shorter than
        // listSlots.
        if (const auto slot = bagSource->SlotAt(cell->object->Position())) currentBagSlots.push_back(slot);
    }
    // Set ahead of the pins' update, because CheckForCPUFX shows the connection effect only on an
    // item that may be placed.
    okToPlace = true;
    bagSource->AddItem(this, currentBagSlots, true);
    bagSource->UpdateCPUItemsPins();
    run::StatCards()->ForceInitCards();
}

void Item::Update() {
    if (!isInit) return;
    // A drag takes precedence over a press. Both are still handled while the item is frozen, but
    // its cooldown and click delay stand still.
    if (onDrag) {
        OnDrag();
    } else if (onMouseDown) {
        UpdatePress();
    }
    if (frozen) {
        UpdateFrozen();
    } else if (onBattle && !R::get->game->playerDead) {
        HandleCooldown();
        timeUntilCanClick -= Time::Delta();
    }
}

int Item::GetWidth() const {
    return CountDistinct(listSlots, 0);
}

int Item::GetHeight() const {
    return CountDistinct(listSlots, 1);
}

bool Item::IsFreezing() const {
    return itemBattle->GetMainActionType() == ActionType::Freeze;
}

bool Item::CheckIfWeapon() const {
    return itemBattle->CheckIfWeapon();
}

float Item::GetMainStatValue() const {
    const ActionType main = itemBattle->GetMainActionType();
    // Takes the first action of the main type, or yields 0 if there is none.
    const auto action = FindFirst(itemBattle->GetActions(), [main](const auto& each) { return each->type == main; });
    return action ? action->GetMainStatValue() : 0;
}

Ref<Item> Item::TopLevel() {
    // Follows the chain of upgrades to its last item, which is this one if it has no upgrade. The
    // chain must not lead back to itself.
    return upgrade ? upgrade->TopLevel() : Ref<Item>(this);
}

void Item::AddQuirk(Shared<Quirk> q) {
    quirk = q;
    // An empty quirk is stored as well, but leaves the sprites as they are.
    if (!quirk) return;
    quirk->config->effectOnSprite.ApplyTo(spriteRenderer);
    quirk->config->effectOnSprite.ApplyTo(fillBaseSpriteRenderer);
}

void Item::AddRandomQuirk() {
    if (!run::IsPvp() || !itemBattle || !itemBattle->CanHaveQuirk()) return;
    const auto settings = R::get->quirkSettings;
    // With a chance of 0.2, a roll of 0.15 goes on and a roll of 0.2 stops.
    if (Random::Value() >= settings->appearChance) return;
    if (const auto config = settings->GetRandomQuirk()) AddQuirk(MakeShared<Quirk>(config));
}

void Item::RestoreQuirk(const BagSaveItem& saved) {
    const auto config = R::get->quirkSettings->GetConfig(saved.quirkType);
    if (!config) return;
    AddQuirk(MakeShared<Quirk>(config));
    // Set on the new quirk once AddQuirk has stored it. A type without a config leaves the item's
    // quirk unchanged.
    quirk->Level = saved.quirkLevel;
}

void Item::LevelUpQuirk() {
    if (!quirk) return;
    if (quirk->GrowsInDamage()) {
        // A parameter of 0.125 is shown as +12.5, followed by a percent sign if the config asks
        // for one.
        const std::string gain = ToText(quirk->config->floatParameter * 100, "0.##");
        run::Battle()->ShowFloatingText(object->Position(), "+" + gain + (quirk->config->usePercentForLoca ? "%" : ""),
                                        FloatingTextType::Normal);
    }
    ++quirk->Level;
    contTween.Kill();
    contTween = Tween::PunchScale(cont, 0.4f, 0.2f);
    run::StatCards()->Refresh();
}

void Item::ConnectToCPU(Ref<ItemCPU> cpu) {
    // Each CPU is listed once, however often it connects, and the effect stays until the last one
    // is gone.
    if (!Contains(connectedCPUs, cpu)) connectedCPUs.push_back(cpu);
    CheckForCPUFX();
}

void Item::DisconnectFromCPU(Ref<ItemCPU> cpu) {
    Remove(connectedCPUs, cpu);
    CheckForCPUFX();
}

void Item::CheckForCPUFX() {
    if (connectedToCPUFX) connectedToCPUFX->SetActive(okToPlace && !connectedCPUs.empty());
}

BagSaveItem Item::GetSaveState() const {
    // The position is relative to the parent, which for an item in the bag is what RestoreItem
    // expects. The empty braces stand for the pin directions, which GetBagState fills in for a
    // CPU.
    return {
        ID, object->LocalPosition(), itemName_key, {}, quirk ? quirk->type : QuirkType::None, quirk ? quirk->Level : 0};
}

void Item::Pulse() {
    const std::string id = TweenId("ItemPulse", object);
    // Completing the earlier pulse returns cont to its resting scale, so that quick pulses do not
    // build on each other.
    Tweens(id).Complete();
    Tween::PunchScale(cont, 0.15f, 0.4f, 1).Id(id);
}

void Item::ShowLuckyItemDelay(std::string locaKey) {
    // The key is copied into the callback, as the parameter is gone by the time it runs.
    After(0.4f, [this, locaKey] {
        run::PlaySound("lucky_armes");
        run::Battle()->ShowFloatingText(object->Position() + Vec3(0, 0.6f, 0), Localization::GetTranslation(locaKey),
                                        FloatingTextType::Luck);
    }).Unscaled();
}

void Item::DoBoostedItemFeedback() {
    boostedFeedbackFX->Hide();
    boostedFeedbackFX->Show();
}

void Item::DoCurseInBagFX() {
    // Switching it off first makes the effect start again if it is still on.
    curseInBagFX->SetActive(false);
    curseInBagFX->SetActive(true);
}

}  // namespace zolvane
