/*
 * Fills the loot strip with random items, lays them out in a line and empties it by sale or
 * reroll. SpawnItem puts each new item at the centre and appends it to currentLoot, and
 * RefreshPositions then sorts by x and slides the items apart, so a spawn needs a layout after it.
 * Entries of currentLoot may be empty after an item is destroyed, and SortLoot drops them before
 * anything is compared. The extra offers, namely video items and bag slots, are rolled separately
 * from the regular ones.
 */
#include "bag/loot/loot_zone.h"

#include "bag/grid/bag.h"
#include "bag/items/items_manager.h"
#include "bag/items/slot_loot_item.h"
#include "battle/field/chests.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/sorting_layers.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/stats_settings.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

constexpr int kItemsPerRoll = 3;
/// A paid shop with that many items has no room for one more behind a video.
constexpr int kFullShop = 4;
constexpr float kLineShare = 0.7f;
constexpr float kItemGap = 0.06f;
/// In a crowded tray items overlap, rather than get too small to pick up.
constexpr float kSmallestScale = 0.32f;
constexpr int kMaxWeaponDraws = 1000;

bool IsStory() {
    return !run::IsPvp() && !R::get->game->inSocialMode;
}

}  // namespace

void LootZone::Init() {
    // This only forgets the items and destroys none of them.
    currentLoot.clear();
    chestCont->SetActive(false);
    HideSellZone(true);
}

void LootZone::SpawnLoot(bool lucky, bool firstLoot) {
    bool hasWeapon = false;
    for (int i = 0; i < kItemsPerRoll; ++i) {
        bool isLuckyUpgrade = false;
        // Only the last of the three draws can be forced, and only when the first two gave no
        // weapon, so the other draws stay fully random.
        const bool mustBeWeapon = firstLoot && i == kItemsPerRoll - 1 && !hasWeapon;
        const Ref<Item> prefab = DrawItem(isLuckyUpgrade, lucky, false, mustBeWeapon);
        const Ref<Item> item = SpawnItem(prefab, false, RandomHeight(), angleOffset);
        if (isLuckyUpgrade) item->ShowLuckyItemDelay("Gameplay.Lucky");
        hasWeapon = hasWeapon || item->CheckIfWeapon();
    }
    if (!firstLoot) HandleRVLoot();
    RefreshPositions(false);
}

Ref<Item> LootZone::DrawItem(bool& isLuckyUpgrade, bool lucky, bool disableUpgrade, bool mustBeWeapon) const {
    Ref<Item> prefab;
    // The limit keeps a pool without weapons from looping forever; after 1000 draws the last
    // template is returned even if it is no weapon.
    for (int draw = 0; draw < kMaxWeaponDraws; ++draw) {
        prefab =
            R::get->itemsManager->GetRandomItem(isLuckyUpgrade, R::get->game->GetCurrentTier(), lucky, disableUpgrade);
        if (!mustBeWeapon || prefab->CheckIfWeapon()) break;
    }
    return prefab;
}

Ref<Item> LootZone::SpawnItem(Ref<Item> prefab, bool rvLocked, float y, float maxAngle) {
    // The item starts at x = 0 of itemsCont and is not laid out here. Items spawned in one go
    // therefore share the same x until the next RefreshPositions.
    const Ref<Item> item = Clone(prefab, itemsCont);
    item->Init(run::Battle()->hero, rvLocked);
    item->AddRandomQuirk();
    item->object->SetLocalPosition({0, y, 0});
    item->object->SetLocalRotation({0, 0, Random::Range(-maxAngle, maxAngle)});
    item->Pulse();
    currentLoot.push_back(item);
    return item;
}

bool LootZone::HoldsWeapon() const {
    return Any(currentLoot, [](const Ref<Item>& item) { return item && item->CheckIfWeapon(); });
}

bool LootZone::HandleRVLoot() {
    // The count covers all of currentLoot, so four items block the video offer before any chance
    // is rolled.
    if (RemoteConfigsLoader::PaidIGItems.usesPaidItems && Count(currentLoot) >= kFullShop) return false;
    // The stat is a percentage here: at 15, a roll of 0.10 becomes 10 and spawns the item, while
    // 0.15 becomes 15 and does not.
    if (Random::Value() * 100 >= R::get->stats->GetComputedFloat(StatType::ExtraItemChance, true, {}, 1)) return false;
    SpawnItem(R::get->itemsManager->GetRVLockedItem(run::PlayerBag()->currentItems), true, RandomHeight(), angleOffset);
    return true;
}

void LootZone::HandleSlotLoots() {
    // Bags that cannot be extended get no loose cells; instead the bag may offer one of its own
    // slots for unlocking.
    if (!run::HasExtendableBags()) {
        if (Random::Value() < RemoteConfigsLoader::UnlockSlotWithRVConfig.appearanceChance)
            run::PlayerBag()->SetRandomSlotToUnlock(false);
        return;
    }
    const bool videoSlotOnOffer =
        Any(currentLoot, [](const Ref<Item>& item) { return item.As<SlotLootItem>() && item->lockedBehindRV; });
    // No cell is offered once the bag has no initially locked slots left, before the first chapter
    // reaches its set wave, or while a video-locked cell already lies in the loot.
    if (run::PlayerBag()->initiallyLockedSlots.empty() || IsBeforeFirstExtraSlotWave() || videoSlotOnOffer) return;
    if (const Ref<Item> prefab = DrawSlotItem())
        SpawnItem(prefab, false, RandomHeight(), 0)->ShowLuckyItemDelay("Popup.ExtraSlot");
}

Ref<Item> LootZone::DrawSlotItem() const {
    const auto& config = RemoteConfigsLoader::BagExtensionConfig;
    const auto bags = R::get->GS->bagsSettings;
    // Checked before the chances, so the forced single cell appears even when the table per tier
    // is empty.
    if (ForcesPaidExtraSlot()) return bags->lootSlotPrefab;
    if (config.chancesOfDropPerTier.empty()) return {};

    // Tiers beyond the table use its last entry: tier 5 with three entries reads index min(5, 3) -
    // 1 = 2. Tiers count from 1.
    const float base = config.chancesOfDropPerTier.at(
        std::min(R::get->game->GetCurrentTier(), Count(config.chancesOfDropPerTier)) - 1);
    // Unlike the extra item chance, this one is a fraction from 0 to 1.
    if (Random::Value() > R::get->stats->GetComputedFloat(StatType::SlotDropChance, true, {}, base)) return {};
    if (Random::Value() > config.chancesForDoubleSlot) return bags->lootSlotPrefab;
    // Both orientations of the double cell are equally likely.
    return Random::Value() > 0.5f ? bags->lootSlot2x1Prefab : bags->lootSlot1x2Prefab;
}

void LootZone::SpawnRVSlotInBubble() {
    // There is no layout here, so the cell stays in the middle until the next RefreshPositions.
    SpawnItem(R::get->GS->bagsSettings->lootSlotPrefab, true, RandomHeight(), 0);
}

int LootZone::DisplayedWave() {
    // currentWave counts from 0 and the configured waves from 1, so a firstSlotDropWave of 3
    // matches currentWave 2.
    return R::get->game->currentWave + 1;
}

bool LootZone::IsStoryChapter1() {
    return IsStory() && R::get->currentLevelGlobal == 0;
}

bool LootZone::IsFirstEverLoot() const {
    return IsStory() && R::get->maxLevelGlobal == 0 && R::get->game->currentWave == 0 &&
           SaveManager::get->GetLevelAttempt(0) == 1 && !R::get->GS->firstEverLootItems.empty();
}

bool LootZone::ForcesPaidExtraSlot() const {
    const auto& config = RemoteConfigsLoader::BagExtensionConfig;
    return config.usesExtendableBags && config.forceFirstSlotOnChapter1 && IsStoryChapter1() &&
           DisplayedWave() == config.firstSlotDropWave;
}

bool LootZone::IsBeforeFirstExtraSlotWave() const {
    const auto& config = RemoteConfigsLoader::BagExtensionConfig;
    // This does not look at forceFirstSlotOnChapter1, so the early waves go without a bag
    // extension even when the set wave forces none.
    return config.usesExtendableBags && IsStoryChapter1() && DisplayedWave() < config.firstSlotDropWave;
}

void LootZone::SortLoot() {
    // Empty entries must go first, as the comparison reads the position of each item. The sort is
    // stable so that new items, which share one x, keep the order in which they were spawned.
    std::erase(currentLoot, Ref<Item>());
    std::stable_sort(currentLoot.begin(), currentLoot.end(), [](const Ref<Item>& a, const Ref<Item>& b) {
        return a->object->Position().x < b->object->Position().x;
    });
}

float LootZone::BackgroundWidth() const {
    return background->LocalBounds().Width();
}

void LootZone::RefreshPositions(bool) {
    SortLoot();
    for (int i = 0; i < Count(currentLoot); ++i) {
        const float y = currentLoot[i]->object->LocalPosition().y;
        // An item keeps its height while that is within yOffset, so a new layout moves it only
        // sideways. One dropped from further off gets a new random height.
        SlideIntoLine(currentLoot[i], i, Count(currentLoot), BackgroundWidth() * kLineShare,
                      std::abs(y) <= yOffset ? y : RandomHeight());
    }
}

float LootZone::ScaleOf(const Item&) const {
    return itemsScale;
}

float LootZone::FittedScaleOf(const Item& item) const {
    const Vec2 fit = (RoomFor(item) - kItemGap) / Vec2(item.GetWidth(), item.GetHeight());
    // The floor of 0.32 applies before the cap, so itemsScale wins if the two conflict. With room
    // 1.06 by 1.06, a 2 by 1 item fits at min(0.5, 1) = 0.5, and a 4 by 1 item would need 0.25 but
    // gets 0.32.
    return std::min(itemsScale, std::max(kSmallestScale, std::min(fit.x, fit.y)));
}

Vec2 LootZone::RoomFor(const Item& item) const {
    // Only items under the same parent share a line, so items in another container do not narrow
    // the room.
    const int inLine = CountIf(
        currentLoot, [&](const Ref<Item>& other) { return other && other->object->Parent() == item.object->Parent(); });
    // The second limit is for the ends of the line. On a background 10 wide the line ends at 3.5
    // from the middle, which leaves 1.5 to the edge, so an item centred there may be 3 wide. The
    // height leaves out yOffset above and below, as items stray by that much.
    return {std::min(Pitch(inLine, BackgroundWidth() * kLineShare), BackgroundWidth() * (1 - kLineShare)),
            background->LocalBounds().Height() - 2 * yOffset - kItemGap};
}

float LootZone::Pitch(int count, float lineWidth) {
    // The divisor is at least 2, so one or two items lie as close together as three would instead
    // of flying to the ends, and a single item causes no division by zero.
    return lineWidth / static_cast<float>(std::max(count - 1, 2));
}

void LootZone::SlideIntoLine(Ref<Item> item, int index, int count, float lineWidth, float y) {
    const float step = Pitch(count, lineWidth);
    // Centres the line on x = 0. With three items and a width of 4 the step is 2 and they lie at
    // -2, 0 and 2; with two items they lie at -1 and 1.
    item->SlideTo({step * static_cast<float>(index) - step * static_cast<float>(count - 1) / 2, y, 0});
    item->RefreshScale(/*animated=*/true);
}

void LootZone::Adopt(Ref<Item> item, Ref<Object> parent) {
    // An item that is put back may still be listed, and a second entry would take up a place in
    // the line.
    if (!Contains(currentLoot, item)) currentLoot.push_back(item);
    item->currentZone = ItemZoneType::Loot;
    item->object->SetParent(parent, Keep::World);
    item->TiltTo(Random::Range(-angleOffset, angleOffset), 0.3f);
}

void LootZone::AddItem(Ref<Item> item, bool) {
    Adopt(item, itemsCont);
    RefreshPositions(false);
}

void LootZone::RemoveItem(Ref<Item> item) {
    Remove(currentLoot, item);
    item->object->SetParent({}, Keep::World);
    RefreshPositions(false);
}

Sequence LootZone::Sell() {
    std::erase(currentLoot, Ref<Item>());
    const std::vector<Ref<Item>> leftovers(currentLoot.rbegin(), currentLoot.rend());
    // The list is emptied before the sale, which runs on its own copy from right to left.
    currentLoot.clear();
    for (const auto& item : leftovers) item->Sell();
    co_await (leftovers.empty() ? NextFrame() : Seconds(kSaleSeconds));
}

void LootZone::Reroll() {
    run::PlayerBag()->DestroyDraggingItems();
    for (const auto& item : std::exchange(currentLoot, {})) {
        if (item) item->object->Destroy();
    }
    SpawnLoot(false, false);
}

void LootZone::ShowSellZone(Ref<Item> item) {
    if (lootSellZone) lootSellZone->Show(item);
}

void LootZone::HideSellZone(bool instant) {
    if (lootSellZone) lootSellZone->Hide(instant);
}

void LootZone::ShowChest(ChestBattleType chestType) {
    const bool paid = RemoteConfigsLoader::PaidIGItems.usesPaidItems;
    const bool opensLoot = chestType == ChestBattleType::Base || chestType == ChestBattleType::Lucky;
    chestCont->SetActive(true);
    chestCont->SetLocalScale(0);
    if (paid) chestCont->SetLocalPosition({0, -1.4f, 0});
    Tween::Scale(chestCont, paid && opensLoot ? 0.5f : 1, 0.4f).Eased(Ease::OutBack).Unscaled();

    const std::string pulse = "LootChestPulse";
    // The pulse never ends by itself, so an earlier one is stopped, and the scale it left halfway
    // is reset, before a new one starts.
    Tweens(pulse).Kill();
    chest->object->SetActive(true);
    chest->object->SetLocalScale(1.75f);
    Tween::PunchScale(chest->object, 0.3f, 0.7f, 1).Loops(kEndless).Unscaled().Id(pulse);
    // Last, as a chest that opens by itself stops the pulse.
    chest->StartLoot(chestType);
}

int LootZone::WithGoldBonuses(int gold) {
    // The booster comes first, so the hero's stat works on the doubled amount: 10 coins enter it
    // as 20.
    if (R::get->boostersManager->HasActiveBooster(BoosterType::Banker)) gold *= 2;
    return run::IsPvp() ? gold : R::get->stats->GetComputedInt(StatType::GoldGain, true, {}, static_cast<float>(gold));
}

void LootZone::SpawnCurrency(bool isLucky) {
    // With paid items the coins of a wave come from PaidItemsLootZone::WaveSpawnCurrency instead.
    if (RemoteConfigsLoader::PaidIGItems.usesPaidItems) return;
    const auto& economy = RemoteConfigsLoader::EconomySettings;
    const auto bank = R::get->ui->menuBank;
    const Vec3 position = chest->object->Position();

    int gold = economy.GoldGainedPerWave;
    int soft = 0;
    if (isLucky) {
        bank->ShowPanel(CurrencyType::Soft);
        run::Battle()->ShowFloatingText(position + Vec3(0, 1, 0), Localization::GetTranslation("Gameplay.LuckyChest"),
                                        FloatingTextType::Luck);
        gold *= RoundToInt(Random::Range(1.4f, 1.5f));
        soft = economy.SoftCurrencyForLuckyWave;
        if (R::get->boostersManager->HasActiveBooster(BoosterType::SoftBet)) soft *= 2;
    }
    bank->ShowCurrencyFX(CurrencyType::Ingame, position, WithGoldBonuses(gold), false,
                         PlacementTransaction::NotSpecified, false);
    if (soft > 0)
        bank->ShowCurrencyFX(CurrencyType::Soft, position, soft, false, PlacementTransaction::InGameLuckyChest);
}

void LootZone::RefreshPrice() {
    for (const auto& item : currentLoot) {
        if (item) item->RefreshPrice();
    }
}

void LootZone::SetItemsLayer(bool inFrontOfBag) {
    itemsSortingGroup->sorting.layer = inFrontOfBag ? layers::kDefault : layers::kItems;
}

}  // namespace zolvane
