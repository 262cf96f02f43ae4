/*
 * Runs the loot strip as a shop, where currentLoot holds both the offers and the bought items,
 * told apart by IsOffer and IsBought and laid out in two lines under two parents. In a story run
 * the bought stock survives from wave to wave: CloseStoryShop hides it, and SpawnLoot shows it
 * again and adds new offers. In PvP the bought items are sold when the shop closes, and isLocked
 * instead keeps the offers for one more round. Saved stock comes back hidden through RestoreStash
 * and appears with the next SpawnLoot.
 */
#include "bag/loot/paid_items_loot_zone.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "bag/loot/temporary_zone.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/effects/effects.h"
#include "foundation/save/run_save.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_ingame/pvp/lock_button.h"
#include "ui_ingame/pvp/pvp_end_transition_screen.h"
#include "ui_ingame/pvp/pvp_in_game_menu.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_reroll.h"

namespace zolvane {

namespace {

constexpr int kStoryOffers = 3;

// Where things stand in a story run. The bag moves up to make room for the stock and the offers.
constexpr float kStoryZoneY = -2;
constexpr float kStoryOffersHiddenY = -5;
constexpr float kStockY = 0.85f;
constexpr float kStockHiddenY = -1.15f;
constexpr float kBagZoneY = 3;
constexpr float kBagY = -1.6f;
constexpr float kBlindsDrop = 7.75f;
constexpr float kStockLineOffset = 0.35f;
constexpr float kOfferLineOffset = -0.28f;
constexpr float kWidestStockLine = 3.5f;
constexpr float kStockLineInset = 0.6f;

/// Of the stock, and of the drawer that stands for it in PvP.
constexpr float kBoughtLineHeight = 1;

float ViewTop() {
    return R::get->mainCamera->View().max.y;
}

/// Tall items stray and tilt less.
float ForHeightOf(Ref<Item> item, float amount) {
    // With a tilt of 15 degrees, an item three cells tall gets at most 5.
    return amount / static_cast<float>(item->GetHeight());
}

bool IsBought(const Ref<Item>& item) {
    // A purchased item that is still behind a video counts as an offer. Together with IsOffer this
    // puts each existing item in exactly one group, and an empty entry in neither.
    return item && item->purchased && !item->lockedBehindRV;
}

bool IsOffer(const Ref<Item>& item) {
    return item && !IsBought(item);
}

}  // namespace

void PaidItemsLootZone::Init() {
    LootZone::Init();
    ResetLayoutAnimPos(true);
    pvpDrawer->SetActive(run::IsPvp());
    storeBlindsParent->SetActive(!run::IsPvp());
    tempZone->Init();
    // In a story run the flag is what makes SpawnLoot show the stock again, so it stays set for
    // the whole run.
    if (run::IsPaidStory()) isLocked = true;
}

void PaidItemsLootZone::OnDisable() {
    // Not when the scene is going.
    if (R::get && R::get->mainCamera && !object->IsActiveSelf()) ResetLayoutAnimPos(true);
}

float PaidItemsLootZone::LayoutAnimInitialPosY() const {
    return run::IsPaidStory() ? kStoryOffersHiddenY : layoutAnimInitialPosY;
}

void PaidItemsLootZone::ResetLayoutAnimPos(bool firstLoot) {
    if (run::IsPaidStory()) object->SetLocalPosition({0, kStoryZoneY, 0});
    // The running slide has to be stopped first, or it would overwrite the position set on the
    // next line.
    layoutAnim.Kill();
    itemsLayoutAnim->SetLocalY(LayoutAnimInitialPosY());
    if (firstLoot) {
        Tweens(storeBlindsParent).Kill();
        storeBlindsParent->SetPosition(
            {storeBlindsParent->Position().x, ViewTop(), storeBlindsVisuals->object->Position().z});
    }
    if (const auto hero = run::Battle()->hero) hero->ShowUI();
}

void PaidItemsLootZone::SpawnLoot(bool lucky, bool firstLoot) {
    // The fixed first items replace the random draw only once, and the reroll button is hidden
    // with them.
    const bool useRandom = !(firstLoot && IsFirstEverLoot());
    ResetLayoutAnimPos(firstLoot);
    storeBlindsVisuals->sprite = lucky ? luckyBlindsSprite : regularBlindsSprite;
    layoutAnim =
        Tween::LocalMoveY(itemsLayoutAnim, 0, layoutAnimDuration / 2).Eased(Ease::OutBack).Delay(layoutAnimDelay / 2);
    if (!run::IsPvp()) OpenStoryShop(firstLoot);
    if (!useRandom) run::Hud()->ButtonRerollLoot()->object->SetActive(false);

    // ShowKeptItems uses each entry without a check, so the empty ones are dropped before it runs.
    std::erase(currentLoot, Ref<Item>());
    if (isLocked && !currentLoot.empty()) {
        ShowKeptItems();
        // A PvP lock lasts for one shop: the kept items are the whole offer, with nothing new
        // drawn. A story run goes on from here and draws new offers beside its stock.
        if (run::IsPvp()) {
            isLocked = false;
            return;
        }
    }

    SpawnOffers(lucky, useRandom);
    // The first wave offers neither video items nor bag slots.
    if (R::get->game->currentWave != 0) {
        HandleRVLoot();
        HandleSlotLoots();
    }
    RefreshPositions(false);
}

void PaidItemsLootZone::OpenStoryShop(bool firstLoot) {
    // CloseStoryShop may still be sliding the stock down, and the end of that slide hides the
    // items, so it is stopped before the stock is put back in place.
    Tweens(purchasedItemCont).Kill();
    purchasedItemCont->SetLocalY(kStockY);
    if (firstLoot) {
        Tween::MoveY(storeBlindsParent, ViewTop() - kBlindsDrop, layoutAnimDuration).Delay(layoutAnimDuration);
    }
    const float seconds = firstLoot ? layoutAnimDuration : layoutAnimDuration / 2;
    Tween::LocalMoveY(R::get->game->bagZone->object, kBagZoneY, seconds);
    Tween::LocalMoveY(run::PlayerBag()->object, kBagY, seconds);
    run::StatCards()->TweenToPaidItemsShop();
    run::Battle()->hero->HideUI();
    run::Hud()->ShowStoryModePaidItemsLoot();
    if (firstLoot) tempZone->Show();
}

void PaidItemsLootZone::ShowKeptItems() {
    for (const auto& item : currentLoot) {
        item->object->SetActive(true);
        item->RefreshPrice();
        if (!item->purchased) item->Pulse();
    }
}

void PaidItemsLootZone::SpawnOffers(bool lucky, bool useRandom) {
    const int count = run::IsPvp() ? R::get->game->pvpManager->settings->itemsCount : kStoryOffers;
    for (int i = 0; i < count; ++i) {
        // HoldsWeapon sees everything in currentLoot, so a weapon among the bought items also
        // lifts the demand. The demand holds for rerolls in the first wave too.
        const bool mustBeWeapon = i == count - 1 && R::get->game->currentWave == 0 && !HoldsWeapon();
        // The fixed list must hold at least as many items as there are offers, as at() throws past
        // its end.
        const Ref<Item> prefab = useRandom ? DrawOffer(lucky, mustBeWeapon) : R::get->GS->firstEverLootItems.at(i);
        // Even places start below the middle and odd ones above it, so neighbours are staggered.
        // The layout keeps such a height only if it lies in the range of its line.
        const float stray = Random::Range(0.0f, ForHeightOf(prefab, yOffset));
        SpawnItem(prefab, false, i % 2 == 0 ? -stray : stray, ForHeightOf(prefab, angleOffset));
    }
}

Ref<Item> PaidItemsLootZone::DrawOffer(bool lucky, bool mustBeWeapon) const {
    // Reading the flag clears it, so it affects one offer at most. If that offer must be a weapon
    // and the draw is none, the flag is still spent and the ordinary draw follows.
    if (std::exchange(R::get->game->pvpManager->forceLastTierUpgradeItem, false)) {
        const Ref<Item> prefab = R::get->itemsManager->GetRandomItemOfTier(R::get->game->GetCurrentTier());
        if (!mustBeWeapon || prefab->CheckIfWeapon()) return prefab;
    }
    bool isLuckyUpgrade = false;
    return DrawItem(isLuckyUpgrade, lucky, true, mustBeWeapon);
}

void PaidItemsLootZone::RefreshPositions(bool afterMerge) {
    SortLoot();
    PositionsForList(Where(currentLoot, IsBought), run::IsPvp() ? 0 : kStockLineOffset, purchasedItemCont);
    // After a merge only the bought line closes up, and the offers stay where they are.
    if (!afterMerge) PositionsForList(Where(currentLoot, IsOffer), run::IsPvp() ? 0 : kOfferLineOffset, itemsCont);
}

float PaidItemsLootZone::BoughtLineWidth(int count) const {
    if (run::IsPvp()) return BackgroundWidth() * widthBackgroundSize;
    // In a story run the line grows with the stock up to a limit: two items get 2 - 0.6 = 1.4, and
    // five get 3.5 - 0.6 = 2.9. No items gives a negative width, which is not used, as
    // PositionsForList then has nothing to place.
    return std::min(static_cast<float>(count), kWidestStockLine) - kStockLineInset;
}

float PaidItemsLootZone::ScaleOf(const Item& item) const {
    return FittedScaleOf(item);
}

Vec2 PaidItemsLootZone::RoomFor(const Item& item) const {
    if (!item.purchased) return LootZone::RoomFor(item);
    const int count = CountIf(currentLoot, IsBought);
    // A single bought item has no neighbour to keep clear of, so it may use the whole background
    // width.
    return {count > 1 ? Pitch(count, BoughtLineWidth(count)) : BackgroundWidth(), kBoughtLineHeight};
}

void PaidItemsLootZone::PositionsForList(const std::vector<Ref<Item>>& line, float lineOffset, Ref<Object> parent) {
    const int count = Count(line);
    const float width = parent == purchasedItemCont ? BoughtLineWidth(count) : BackgroundWidth() * widthBackgroundSize;
    for (int i = 0; i < count; ++i) {
        const Ref<Item> item = line[i];
        // Keeping the world position lets a freshly bought item slide over from where it lies.
        // This comes before y is read below, which has to be local to the new parent.
        if (item->object->Parent() != parent) item->object->SetParent(parent, Keep::World);
        // A positive lineOffset lowers the line. For an item one cell tall, with yOffset 0.4 and
        // the stock offset 0.35, the range is -0.75 to 0.05. For the first item the upper end is
        // -0.35, so it never lies above the middle of its line.
        const float low = -ForHeightOf(item, yOffset) - lineOffset;
        const float high = (i == 0 ? 0 : ForHeightOf(item, yOffset)) - lineOffset;
        const float y = item->object->LocalPosition().y;
        SlideIntoLine(item, i, count, width, y >= low && y <= high ? y : Random::Range(low, high));
    }
}

void PaidItemsLootZone::AddItem(Ref<Item> item, bool afterMerge) {
    Adopt(item, item->purchased ? purchasedItemCont : itemsCont);
    RefreshPositions(afterMerge);
}

void PaidItemsLootZone::RemoveItem(Ref<Item> item) {
    Remove(currentLoot, item);
    item->object->SetParent({}, Keep::World);
    // In a story run the others keep their places and leave the gap open, while in PvP they close
    // up at once.
    if (run::IsPvp()) RefreshPositions(false);
}

std::vector<Ref<Item>> PaidItemsLootZone::GetStashedItems() const {
    // Stock that is hidden for a battle is left out.
    return Where(currentLoot, [](const Ref<Item>& item) { return IsBought(item) && item->object->IsActiveSelf(); });
}

bool PaidItemsLootZone::MustKeepSellZoneVisible() const {
    // When the temporary zone has no room at all, the sell zone stays up outside battle as long as
    // bought items are in view.
    return run::IsPaidStory() && tempZone->MaxNbOfItems() <= 0 && R::get->game->phase != GamePhase::Battle &&
           !GetStashedItems().empty();
}

void PaidItemsLootZone::HideSellZone(bool instant) {
    // Only an instant hide is unconditional; any other request is decided anew by
    // RefreshSellZoneVisibility.
    if (instant) {
        LootZone::HideSellZone(true);
    } else {
        RefreshSellZoneVisibility();
    }
}

void PaidItemsLootZone::RefreshSellZoneVisibility() {
    if (!MustKeepSellZoneVisible()) {
        // Names the base method on purpose, as the override would call this method again without
        // end.
        LootZone::HideSellZone(false);
        return;
    }
    int worth = 0;
    for (const auto& item : GetStashedItems()) worth += item->GetSellPrice();
    lootSellZone->Show(worth);
}

Sequence PaidItemsLootZone::Sell() {
    return run::IsPvp() ? ClosePvpShop() : CloseStoryShop();
}

Sequence PaidItemsLootZone::ClosePvpShop() {
    // Asked before the loop, because afterwards the sold items can no longer tell whether there is
    // a sale to wait for.
    const bool sells = Any(currentLoot, IsBought);
    for (const auto& item : CopyOf(currentLoot)) {
        if (!item) continue;
        if (IsBought(item)) {
            item->Sell();
        } else if (isLocked) {
            // Locked offers are only switched off and stay in currentLoot, where the next
            // SpawnLoot finds them.
            item->object->SetActive(false);
        } else {
            item->object->Destroy();
        }
    }
    std::erase(currentLoot, Ref<Item>());
    co_await (sells ? Seconds(kSaleSeconds) : NextFrame());
}

Sequence PaidItemsLootZone::CloseStoryShop() {
    // The stock is not sold here. It slides out of view and is switched off only at the end, so
    // that it stays visible on the way.
    Tween::LocalMoveY(purchasedItemCont, kStockHiddenY, 1.4f).OnComplete([this] {
        for (const auto& item : GetStashedItems()) item->object->SetActive(false);
    });
    const auto offers = Where(currentLoot, IsOffer);
    // The offers leave the list at once, although each is destroyed only when its burst ends, so
    // code that runs in between does not count them.
    currentLoot = Where(currentLoot, IsBought);
    for (const auto& item : offers) Burst(item);
    co_await (offers.empty() ? NextFrame() : Seconds(shopItemExplosionHoldDuration));
}

void PaidItemsLootZone::Burst(Ref<Item> item) {
    // The random delay spreads the bursts, and the last one ends within 0.1 + 0.149 = 0.249
    // seconds.
    Tween::Scale(item->object, 0, 0.149f).Eased(Ease::InBack).Delay(Random::Range(0.0f, 0.1f)).OnComplete([item] {
        Effects::Play("shop_item_burst", item->object->Position());
        item->object->Destroy();
    });
}

void PaidItemsLootZone::Reroll() {
    if (run::IsPvp()) run::Hud()->pvpInGameMenu->pvpLockButton->AnimateLockButton();
    Run(RerollSequence());
}

Sequence PaidItemsLootZone::RerollSequence() {
    const auto reroll = run::IsPvp() ? run::Hud()->pvpInGameMenu->buttonReroll : run::Hud()->ButtonRerollLoot();
    // On a tween, so that the button comes back even when a battle cuts this sequence short.
    reroll->button->interactable = false;
    // Counted from the start of the reroll, this covers the slide out and 0.8 seconds more.
    After(layoutAnimDuration / 2 + 0.8f, [reroll] { reroll->button->interactable = true; });

    layoutAnim.Kill();
    layoutAnim =
        Tween::LocalMoveY(itemsLayoutAnim, LayoutAnimInitialPosY(), layoutAnimDuration / 2).Eased(Ease::InBack);
    co_await Seconds(layoutAnimDuration / 2);
    // A battle may have started during the wait, and then the offers must not be replaced.
    if (R::get->game->phase != GamePhase::Loot) co_return;

    // What the player has picked up in the meantime goes only if it is one of the offers.
    if (Any(run::PlayerBag()->draggingItems, IsOffer)) run::PlayerBag()->DestroyDraggingItems();
    for (const auto& item : Where(currentLoot, IsOffer)) item->object->Destroy();
    // What the PvP lock keeps is an offer, and that has just been given up.
    const bool lockKept = std::exchange(isLocked, false);
    // The lock has to be off during this call. In PvP, any bought items left in the list would
    // otherwise pass for a kept shop, and no new offers would be drawn.
    SpawnLoot(false, false);
    // A story run needs the flag back, or its stock would not be shown again at the next wave.
    isLocked = lockKept;
}

std::vector<BagSaveItem> PaidItemsLootZone::GetStashState() const {
    std::vector<BagSaveItem> state;
    if (!run::IsPaidStory()) return state;
    // Unlike GetStashedItems this includes hidden items, so a save made during a battle still
    // holds the stock.
    for (const auto& item : Where(currentLoot, IsBought)) state.push_back(item->GetSaveState());
    return state;
}

void PaidItemsLootZone::RestoreStash(const std::vector<BagSaveItem>& savedItems) {
    if (!run::IsPaidStory()) return;
    for (const BagSaveItem& saved : savedItems) {
        const Ref<Item> prefab = run::Catalogue()->GetItemLevel(saved.itemName, saved.itemID);
        if (!prefab) {
            // An unknown item is skipped and the rest of the stock is still restored.
            Log::Error("Can't restore {}: there is no such item", saved.itemName);
            continue;
        }
        const Ref<Item> item = Clone(prefab, purchasedItemCont);
        item->object->SetLocalPosition(saved.Position());
        item->Init(run::Battle()->hero, false);
        item->SetPurchased();
        item->RestoreQuirk(saved);
        // Stays hidden until SpawnLoot calls ShowKeptItems, which relies on isLocked being set for
        // story runs.
        item->object->SetActive(false);
        currentLoot.push_back(item);
    }
    tempZone->UpdateItemCount();
}

std::optional<int> PaidItemsLootZone::StoryWaveCoins() {
    const int wave = R::get->game->currentWave + 1;
    if (!R::get->game->inSocialMode) {
        const int waveCount = R::get->levelManager->level->data->maxWave();
        // The last wave of a level pays nothing, and the caller takes the empty result as no
        // payment. Social mode skips this and the overrides, and always uses the formula.
        if (wave == waveCount) return std::nullopt;
        if (R::get->levelManager->HasOverridesForRewardsForThisNumberOfWaves(waveCount)) {
            const auto rewards =
                std::ranges::find(R::get->GS->rawWaveRewardsRoot->Data, waveCount, &RawWaveRewards::Waves)->WavesDict();
            // The entry is taken by its place in the map and not by its key, so wave 1 reads the
            // second one. Waves past the end fall through to the formula.
            if (wave < Count(rewards)) return std::next(rewards.begin(), wave)->second;
        }
    }
    const auto& config = RemoteConfigsLoader::PaidIGItems;
    // With an increase of 2, a base of 10 and a maximum of 15, wave 1 pays 12, and wave 3 would
    // pay 16 but is cut to 15.
    return std::min(config.goldIncreasePerRound * wave + config.baseRewardPerRound, config.maxRewardPerRound);
}

void PaidItemsLootZone::WaveSpawnCurrency(bool animated) {
    const std::optional<int> coins = run::IsPvp() ? R::get->game->pvpManager->GetRoundCurrency() : StoryWaveCoins();
    if (!coins) return;
    const int amount = WithGoldBonuses(*coins);
    // Without the animation the coins are credited directly, with the same bonuses.
    if (!animated) {
        R::get->economyManager->AddCurrency(CurrencyType::Ingame, amount, PlacementTransaction::NotSpecified, false);
        return;
    }
    const Vec3 from = run::IsPvp() ? R::get->ui->pvpTransitionScreen->continueButton->Position()
                                   : run::Battle()->lastEnemyKilledPosition;
    R::get->ui->menuBank->ShowCurrencyFX(CurrencyType::Ingame, from, amount, run::IsPvp(),
                                         PlacementTransaction::NotSpecified, false);
}

void PaidItemsLootZone::AnimateBlindsUp() {
    // The drop started by OpenStoryShop may still be waiting or running, and would pull the blinds
    // down again.
    Tweens(storeBlindsParent).Kill();
    Tween::MoveY(storeBlindsParent, ViewTop(), 0.7f);
}

}  // namespace zolvane
