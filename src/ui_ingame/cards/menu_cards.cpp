#include "ui_ingame/cards/menu_cards.h"

#include "bag/combat/item_battle.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/items/item_cpu.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/stats/stats_settings.h"
#include "ui_ingame/cards/card_ps.h"

namespace zolvane {
namespace {

constexpr float kViewChangeSeconds = 0.7f;
constexpr float kBaseBagRows = 3;

// The three totals go together, as damage, healing and shield.

Vec3 RatesOf(Ref<Item> item) {
    const StatsSettings& stats = *R::get->stats;
    return {stats.GetItemDPS(item), stats.GetItemHPS(item), stats.GetItemDefPS(item)};
}

Vec3 BagRates() {
    const StatsSettings& stats = *R::get->stats;
    return {stats.GetDPS(), stats.GetHPS(), stats.GetDefPS()};
}

/// What an item would add to a bag that has lost `displaced`.
Vec3 GainFrom(Ref<Item> item, Vec3 displaced) {
    const Ref<ItemBattleBase> battle = item->itemBattle;
    if (Contains(item->tags, ItemTag::Food)) {
        const Vec3 share{battle->GetItemBuffMultiplierDPS(), battle->GetItemBuffMultiplierHPS(),
                         battle->GetItemBuffMultiplierDefPS()};
        return (BagRates() - displaced) * share;
    }
    if (const Ref<ItemBattleCPU> cpu = battle.As<ItemBattleCPU>()) {
        const Ref<ItemCPU> self = item.As<ItemCPU>();
        return {cpu->GetDPSImpact(self), cpu->GetHPSImpact(self), cpu->GetDefPSImpact(self)};
    }
    return RatesOf(item);
}

/// How much the foods among `displaced` multiply every item of the bag by, per stat: 1 where none of them buffs it.
Vec3 BuffsLeaving(const std::vector<Ref<Item>>& displaced) {
    Vec3 factor{1, 1, 1};
    for (const Ref<Item>& other : displaced) {
        if (!Contains(other->tags, ItemTag::Food)) continue;
        const Ref<ItemBattleBase> battle = other->itemBattle;
        factor *= Vec3{1 + battle->GetItemBuffMultiplierDPS(), 1 + battle->GetItemBuffMultiplierHPS(),
                       1 + battle->GetItemBuffMultiplierDefPS()};
    }
    return factor;
}

float BagRows() {
    return static_cast<float>(R::get->game->bagZone->bag->activeHeight);
}

}  // namespace

void MenuCards::Init() {
    cards = {cardDPS, cardHPS, cardDefPS};
    ForceInitCards();
}

void MenuCards::ForceInitCards() {
    for (const Ref<CardPS>& card : cards) card->Init();
}

void MenuCards::Refresh(bool silent) {
    for (const Ref<CardPS>& card : cards) card->Refresh(silent);
}

void MenuCards::PreviewItem(Ref<Item> item, const std::vector<Ref<Item>>& itemsOver, bool itemMerge) {
    Vec3 displaced;
    for (const Ref<Item>& other : itemsOver) displaced += RatesOf(other);
    const Vec3 gain = GainFrom(item, displaced);
    Vec3 change = gain - displaced;
    // A food that leaves takes its buff off everything that stays and off the item that comes in.
    const Vec3 leaving = BuffsLeaving(itemsOver);
    const Vec3 total = BagRates();
    for (int axis = 0; axis < 3; ++axis) {
        if (leaving[axis] != 1)
            change[axis] = (total[axis] - displaced[axis] + gain[axis]) / leaving[axis] - total[axis];
    }
    cardDPS->PreviewValue(change.x, itemMerge);
    cardHPS->PreviewValue(change.y, itemMerge);
    cardDefPS->PreviewValue(change.z, itemMerge);
}

void MenuCards::HidePreviews() {
    for (const Ref<CardPS>& card : cards) card->HidePreviewValue();
}

void MenuCards::TweenToBattle() {
    FollowView(BagRows() * 80 - 955);
    if (!run::IsPaidStory()) return;

    // The paid shop had pushed the bag up.
    const Ref<BagZone> bagZone = R::get->game->bagZone;
    Tween::LocalMoveY(bagZone->object, 0, 0.55f);
    Tween::LocalMoveY(bagZone->bag->object, 0, 0.55f);
    R::get->game->pvpLootZone->AnimateBlindsUp();
}

void MenuCards::TweenToLoot() {
    FollowView(BagRows() * 105 - 330);
}

void MenuCards::TweenToShop() {
    FollowView(-178);
}

void MenuCards::TweenToPvp() {
    FollowView(210);
}

void MenuCards::TweenToPaidItemsShop() {
    TweenToWorldY((BagRows() - kBaseBagRows) * 0.5f * 0.7f + 1.25f, 0.4f);
}

Tween MenuCards::TweenToWorldY(float y, float seconds) {
    return SlideTo(y * kPixelsPerUnit, seconds);
}

float MenuCards::WorldBottom() const {
    return R::get->mainCamera->ScreenToWorld(cardDPS->object->WorldRect().min).y;
}

void MenuCards::FollowView(float y) {
    SlideTo(y, kViewChangeSeconds).Eased(Ease::InOutQuad);
}

// The latest move wins, even when an earlier one would have lasted longer.
Tween MenuCards::SlideTo(float y, float seconds) {
    Tweens(cardsCont).Kill();
    return Tween::LocalMoveY(cardsCont, y, seconds);
}

}  // namespace zolvane
