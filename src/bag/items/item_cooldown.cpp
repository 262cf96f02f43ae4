/*
 * Times an item's uses in a wave and handles its freezing. StartBattle sets the clock,
 * HandleCooldown fills it and starts UseSequence when it is full, and EndBattle stops it.
 * `okToAction` is the latch between them: it is off while a use plays out, so that a clock that is
 * still full does not start a second one. Freezing has its own timer and count of taps, and
 * whichever runs out first leads to Unfreeze.
 */
#include "bag/combat/item_battle.h"
#include "bag/grid/bag.h"
#include "bag/items/item.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/fx.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

namespace {

/// Items start a wave up to this far into their cooldown, so that they do not all act at once.
constexpr float kMaxHeadStart = 0.75f;
constexpr float kUseStepSeconds = 0.2f;
constexpr float kTapGuardSeconds = 1;

}  // namespace

void Item::StartBattle() {
    onBattle = true;
    okToAction = true;
    levelCartel->SetActive(false);
    // With a cooldown of 4 s the start lies between 0 and 3 s, so the first use falls due 1 to 4 s
    // later. `computedCooldown` must be up to date by now.
    cooldown = Random::Range(0.0f, computedCooldown * kMaxHeadStart);
}

void Item::EndBattle() {
    onBattle = false;
    okToAction = false;
    cooldown = 1;
    ShowCooldown(1);
    Unfreeze(false);
}

void Item::HandleCooldown() {
    const bool paysAtWaveEnd =
        RemoteConfigsLoader::PaidIGItems.usesPaidItems && itemBattle->GetMainActionType() == ActionType::Gold;
    if (paysAtWaveEnd) return;

    if (cooldown >= computedCooldown) {
        if (okToAction) Run(UseSequence());
        RefreshComputedCooldown();
    } else {
        cooldown += Time::Delta();
    }
    // The use may have ended the wave.
    if (onBattle) ShowCooldown(cooldown / computedCooldown);
}

Sequence Item::UseSequence() {
    okToAction = false;
    // A use that fails must not leave the item spent for the rest of the wave.
    bool acted = false;
    Guard("the use of an item", [&] { acted = itemBattle->TryActions(); });
    if (acted) {
        DoUsingItemAnimation();
    } else {
        Tween::ShakeRotation(cont, {0, 0, 10}, 0.45f);
    }
    co_await Seconds(kUseStepSeconds);
    // The clock stays full until here, which shows the whole picture for 0.2 s. A cooldown of 2 s
    // thus gives a use about every 2.2 s.
    cooldown = 0;
    co_await Seconds(kUseStepSeconds);
    okToAction = true;
}

void Item::DoUsingItemAnimation() {
    contTween.Kill();
    contTween = Tween::PunchScale(cont, 0.15f, 0.45f, 1);
}

void Item::ShowCooldown(float progress) {
    spriteRenderer->fillAmount = Clamp01(progress);
    fillBaseSpriteRenderer->SetEnabled(progress < 1);
}

void Item::RefreshComputedCooldown() {
    computedCooldown = heroSource->GetComputedFloat(StatType::AtkSpeed, this, GetMaxCooldown());
}

Shared<ItemSkinData> Item::WornSkin() const {
    return currentSkin ? currentSkin : fallbackBaseSkin;
}

float Item::GetMaxCooldown(bool ignoreCPUs, Ref<ItemCPU> cpuToIgnore, Shared<ItemSkinData> skin) const {
    const float fromSkin = (skin ? skin : WornSkin())->GetCooldownFlatBonus();
    const float fromCPUs = ignoreCPUs ? 0 : itemBattle->GetCPUBoost(CPUBoostType::Cooldown, cpuToIgnore);
    // The bonuses are seconds taken off: 3 s less 0.5 for the skin and 0.8 for the CPUs is 1.7 s.
    // `minCooldown` is the floor, however much they add up to.
    return std::max(run::Catalogue()->minCooldown, maxCooldown - fromSkin - fromCPUs);
}

void Item::Freeze() {
    frozen = true;
    frozenTimer = 0;
    frozenTapsCounter = run::Catalogue()->tapsToUnfreezeItem;
    frozenFX->SetActive(true);
    frozenShatterFX->Hide();
    if (BelongsToPlayer()) frozenTapTapFX->Show();
    bagSource->OnItemFrozen();
}

// EndBattle calls this for items that are not frozen too, so each step has to bear that.
void Item::Unfreeze(bool fromTap) {
    frozen = false;
    frozenFX->SetActive(false);
    frozenTapTapFX->Hide();
    bagSource->OnItemUnfrozen();
    timeUntilCanClick = fromTap ? kTapGuardSeconds : 0;
    if (fromTap) frozenShatterFX->Show();
}

void Item::UpdateFrozen() {
    const auto settings = run::Catalogue();
    frozenTimer += Time::Delta();
    // Time running out is treated like the last tap, for the shatter effect and for the guard
    // against taps still under way.
    if (frozenTimer >= (BelongsToPlayer() ? settings->maxItemFrozenDuration : settings->OpponentFrozenDuration))
        Unfreeze(true);
}

void Item::DoTapOnFrozenItem() {
    const std::string id = "FrozenTapShake";
    // Brings the last shake to its end first, so that quick taps do not add up to a lasting tilt.
    Tweens(id).Complete();
    Tween::ShakeRotation(object, {0, 0, 15}, 0.3f, 2).Id(id);
    if (--frozenTapsCounter <= 0) Unfreeze(true);
}

}  // namespace zolvane
