/*
 * Applies the effects that change an item's own hero or side, gain coins, or freeze and slow an
 * enemy. Apart from the payout at the end of a wave, they run from `OnAnimationEnd`, which the
 * item's battle side calls when a projectile lands, or at once with neither projectile nor target.
 * Amounts start from the action's shared record; freeze, gold, heal and shield add the skin bonus
 * set at `Init`.
 */
#include "bag/actions/support_actions.h"

#include "bag/combat/item_battle.h"
#include "bag/combat/items_buffs_manager.h"
#include "bag/combat/throwable.h"
#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/items_settings.h"

namespace zolvane {

namespace {

/// A buff for the next item is taken to reach one use in this many.
constexpr float kUsesPerNextItemBuff = 10;

}  // namespace

// Each side has its own manager, so the player's stacks and the opponent's are kept apart.
Ref<ItemsBuffsManager> ActionBuff::Buffs() const {
    return IsPlayers() ? run::Battle()->itemsBuffsManager : run::Battle()->opponentItemsBuffsManager;
}

std::string ActionBuff::GetID() const {
    return parentItem->itemName_key;
}

bool ActionBuff::TryStartAction(Ref<Enemy>) {
    return Buffs()->CanAddStack(this);
}

void ActionBuff::OnAnimationEnd(Ref<Enemy>) {
    switch (ActionData()->durationType) {
        case BuffDurationType::Wave: Buffs()->AddStack(this); break;
        case BuffDurationType::NextItem: Buffs()->AddNextItemBuff(this); break;
        case BuffDurationType::Seconds: Buffs()->AddTimedBuff(this); break;
    }
}

// For a wave, 10 points with 5 stacks on a 4 second cooldown give 10 * 5 / 100 / 4 = 0.125. For
// the next item, 50 points on a 5 second cooldown give 0.5 / 10 / 5 = 0.01. The cooldown is a
// divisor and must not be zero.
float ActionBuff::GetDisplayStatMultiplier() const {
    const auto data = ActionData();
    const float cooldown = parentItem->GetMaxCooldown();
    const float boost = data->statBoostValue / 100;
    if (data->durationType == BuffDurationType::NextItem) return boost / kUsesPerNextItemBuff / cooldown;
    if (data->durationType == BuffDurationType::Wave)
        return data->statBoostValue * static_cast<float>(data->maxStacks) / 100 / cooldown;
    const bool alwaysOn = data->buffDuration >= cooldown;
    return alwaysOn ? boost : boost / ((cooldown - data->buffDuration) / cooldown);
}

void ActionCursed::OnAnimationEnd(Ref<Enemy>) {
    const float share = ActionData()->playerLifeDamagePercentage / 100;
    OwnHero()->CurseHit(OwnHero()->GetComputedFloat(StatType::LessCursed, parentItem, share), parentItem);
    // The stack bonus is asked for first, so that call is made even for an immediate effect; only
    // the mark needs a projectile.
    if (run::Battle()->ItemsBuffConsumeStackBonus(IsPlayers(), StatType::LessCursed) && throwable)
        throwable->SetBoosted(true);
}

void ActionFreeze::OnAnimationEnd(Ref<Enemy> target) {
    // The target may have died or vanished during the flight.
    if (IsAlive(target)) target->Freeze(GetFreezeDuration(), parentItem);
}

void ActionSlow::OnAnimationEnd(Ref<Enemy> target) {
    if (IsAlive(target)) target->Slow();
}

float ActionSlow::GetMainStatValue() const {
    return run::Catalogue()->slowMultiplier;
}

void ActionGold::OnAnimationEnd(Ref<Enemy> target) {
    // There is one wallet, and it is the player's.
    if (RemoteConfigsLoader::PaidIGItems.usesPaidItems || !IsPlayers()) return;
    if (!target) {
        run::Battle()->GainGold(GetGoldAmount(), parentItem, false);
    } else if (target->ShouldGiveMoneyOnGoldActionHit()) {
        run::Battle()->GainGold(GetGoldAmount(), target);
    }
}

void ActionGold::GiveGoldOnWaveEnd() {
    Run(PayWave());
}

Sequence ActionGold::PayWave() {
    co_await Seconds(Random::Range(0.1f, 0.35f));
    // This toss ends in `OnAnimationEnd` too, which pays nothing while paid items are in use; the
    // coins come from the call below.
    parentItem->itemBattle.As<ItemBattle>()->StartSelfAnimation();
    parentItem->DoUsingItemAnimation();
    run::Battle()->GainGold(GetGoldAmount(), parentItem, true);
}

void ActionHeal::OnAnimationEnd(Ref<Enemy>) {
    run::PlaySound("objets_vie");
    OwnHero()->Heal(static_cast<float>(GetHealPercent()));
}

void ActionShield::OnAnimationEnd(Ref<Enemy>) {
    // A projectile thrown at an enemy can land after the battle has stopped.
    if (!run::Battle()->isOn) return;
    run::PlaySound("objets_defense");
    OwnHero()->Shield(GetShieldAmount(), parentItem);
}

}  // namespace zolvane
