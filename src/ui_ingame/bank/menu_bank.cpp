/*
 * Keeps the counters in step with the icons that fly to them. A counter shows the wallet less
 * currencyLeftToAdd; a grant raises both, so the figure stands still until the emitters report
 * arrivals through OnAnyParticle and OnLastParticle, which lower the held amount. Emitters come
 * from a pool that grows on demand. A panel override takes over as the icons' target, while value
 * and sticker updates go to both panels. Init must run first, because the other methods find the
 * counters in the map that it fills.
 */
#include "ui_ingame/bank/menu_bank.h"

#include "battle/run/boosters_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "services/bridges/zolvane_analytics.h"
#include "ui_ingame/bank/currency_emitter.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

constexpr int kPooledEmitters = 5;
// The most icons in a fly-in of a minor currency, with and without a counter.
constexpr int kCapWithCounter = 10;
constexpr int kCapWithoutCounter = 30;

int Wallet(CurrencyType type) {
    return R::get->economyManager->GetValue(type);
}

bool IsSoftOrHard(CurrencyType type) {
    return type == CurrencyType::Soft || type == CurrencyType::Hard;
}

// Without a main camera the position is returned unchanged.
Vec3 WorldToScreen(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec3(camera->WorldToScreen(position), 0) : position;
}

Vec3 ScreenPositionOf(Ref<Object> object) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    // An object on an overlay canvas already has its position in screen coordinates; others go
    // through the camera.
    return canvas && canvas->space == Canvas::Space::Overlay ? object->Position() : WorldToScreen(object->Position());
}

}  // namespace

void MenuBank::Init() {
    for (const Ref<RessourcePanel>& panel : ressourcePanels) {
        panel->Init();
        panel->Refresh();
        panel->Hide();
        // Has to be filled before the ShowPanel calls below, which do nothing for a currency that
        // is not in the map.
        dicoPanels[panel->type] = panel;
    }
    while (Count(emittersPool) < kPooledEmitters) AddEmitter();

    if (R::get->mode == Mode::Menu) {
        ShowPanel(CurrencyType::Soft);
        ShowPanel(CurrencyType::Hard);
        return;
    }
    ShowPanel(CurrencyType::Ingame);
    SetPanelStickerVisibility(CurrencyType::Soft, R::get->boostersManager->HasActiveBooster(BoosterType::SoftBet));
    SetPanelStickerVisibility(CurrencyType::Ingame, R::get->boostersManager->HasActiveBooster(BoosterType::Banker));
}

// The counters.

Ref<RessourcePanel> MenuBank::PanelOf(CurrencyType type) const {
    return HasPanel(type) ? dicoPanels.at(type) : nullptr;
}

Ref<RessourcePanel> MenuBank::OverrideOf(CurrencyType type) const {
    return panelOverrides.contains(type) ? panelOverrides.at(type) : nullptr;
}

Ref<RessourcePanel> MenuBank::PanelInUse(CurrencyType type) const {
    return OverrideOf(type) ? OverrideOf(type) : PanelOf(type);
}

Ref<Object> MenuBank::GetPanelTransform(CurrencyType type) const {
    return HasPanel(type) ? PanelOf(type)->object : nullptr;
}

void MenuBank::ShowPanel(CurrencyType type) {
    if (!HasPanel(type)) return;
    // Stopped first, or a blink still running would hide the counter when its time is up.
    StopBlink(type);
    PanelOf(type)->Show();
}

void MenuBank::HidePanel(CurrencyType type) {
    if (!HasPanel(type)) return;
    StopBlink(type);
    PanelOf(type)->Hide();
}

void MenuBank::HideAllPanels() {
    // HidePanel leaves dicoPanels itself unchanged, so it can be called while looping over it.
    for (const auto& [type, panel] : dicoPanels) HidePanel(type);
}

void MenuBank::HideRivalOf(CurrencyType type) {
    if (IsSoftOrHard(type)) HidePanel(type == CurrencyType::Soft ? CurrencyType::Hard : CurrencyType::Soft);
}

void MenuBank::BlinkPanel(CurrencyType type, float duration, Action onBlinkComplete) {
    if (!HasPanel(type)) return;
    StopBlink(type);
    currentlyBlinkingPanels[type] = Run(Blink(type, duration, std::move(onBlinkComplete)));
}

Sequence MenuBank::Blink(CurrencyType type, float duration, Action onBlinkComplete) {
    HideRivalOf(type);
    // Calls the panel directly, since ShowPanel and HidePanel would stop the blink, which is this
    // very sequence.
    PanelOf(type)->Show();
    co_await Seconds(duration);
    PanelOf(type)->Hide();
    if (onBlinkComplete) onBlinkComplete();
}

void MenuBank::StopBlink(CurrencyType type) {
    currentlyBlinkingPanels[type].Stop();
}

void MenuBank::UpdateValue(CurrencyType type, int value, bool pulse) {
    for (const Ref<RessourcePanel>& panel : {PanelOf(type), OverrideOf(type)}) {
        if (panel) panel->UpdateValue(value, pulse);
    }
}

void MenuBank::SetPanelStickerVisibility(CurrencyType type, bool visible) {
    for (const Ref<RessourcePanel>& panel : {PanelOf(type), OverrideOf(type)}) {
        if (panel) panel->multipliedSticker->SetActive(visible);
    }
}

void MenuBank::PunchRessourcePanel(CurrencyType type) {
    if (!HasPanel(type)) return;
    const Ref<Object> panel = PanelInUse(type)->object;
    // Finishes a punch still under way, so that the new one starts from the panel's resting scale
    // and quick arrivals do not add up.
    Tweens(panel).Complete();
    Tween::PunchScale(panel, 0.2f, 0.2f);
}

void MenuBank::SetPanelOverride(CurrencyType type, Ref<RessourcePanel> panel) {
    if (!panel || !HasPanel(type)) return;
    panelOverrides[type] = panel;
    panel->UpdateValue(ArrivedAmount(type), /*pulse=*/false);
    panel->multipliedSticker->SetActive(PanelOf(type)->multipliedSticker->IsActiveSelf());
    HidePanel(type);
    RetargetEmitters(type);
}

void MenuBank::ClearPanelOverride(CurrencyType type) {
    // Without an override nothing changes, so a counter that was hidden on purpose stays hidden.
    if (panelOverrides.erase(type) == 0) return;
    ShowPanel(type);
    RetargetEmitters(type);
}

// The fly-in.

void MenuBank::ShowCurrencyFX(CurrencyType type, Vec3 position, int count, bool fromUI, PlacementTransaction placement,
                              bool shouldAnalytics, float forcedScale) {
    RevealPanelOf(type);
    // Raised before the wallet, so that a counter refreshed during AddCurrency does not show the
    // gain early. With 100 in the wallet and a grant of 30, it goes on showing 130 - 30 = 100.
    currencyLeftToAdd[type] += count;
    // Analytics are off here because Report sends the event, with the real placement.
    R::get->economyManager->AddCurrency(type, count, PlacementTransaction::NotSpecified, /*shouldAnalytics=*/false);
    Report(type, count, placement, shouldAnalytics);
    PlayIcons(type, position, count, fromUI, forcedScale);
}

void MenuBank::GrantHeldBack(CurrencyType type, int count) {
    // Wallet and held amount move together, so the counter's figure stays the same. A count of -30
    // after one of 30 undoes both.
    currencyLeftToAdd[type] += count;
    R::get->economyManager->ApplyUnannounced(type, count);
    UpdateValue(type, ArrivedAmount(type), /*pulse=*/false);
}

void MenuBank::FlyHeldBack(CurrencyType type, Vec3 position, int count, bool fromUI, PlacementTransaction placement,
                           bool shouldAnalytics, float forcedScale) {
    // Does not add to currencyLeftToAdd, which GrantHeldBack has already raised, so it must follow
    // a GrantHeldBack for the same amount.
    RevealPanelOf(type);
    R::get->economyManager->Announce(type, count, PlacementTransaction::NotSpecified, /*shouldAnalytics=*/false);
    Report(type, count, placement, shouldAnalytics);
    PlayIcons(type, position, count, fromUI, forcedScale);
}

void MenuBank::Report(CurrencyType type, int count, PlacementTransaction placement, bool shouldAnalytics) {
    if (shouldAnalytics) {
        ZolvaneAnalytics::get->ItemTransaction(type, ZolvaneAnalytics::ItemTypeOf(type), count, Wallet(type),
                                               placement);
    }
    // Runs with or without analytics. There is no pulse, as that belongs to the arrivals.
    UpdateValue(type, ArrivedAmount(type), /*pulse=*/false);
}

void MenuBank::RevealPanelOf(CurrencyType type) {
    // A counter that is blinking is left to finish its blink.
    if (IsSoftOrHard(type) && HasPanel(type) && !PanelOf(type)->object->IsActiveSelf()) ShowPanel(type);
}

void MenuBank::PlayIcons(CurrencyType type, Vec3 position, int count, bool fromUI, float forcedScale) {
    const Ref<CurrencyEmitter> emitter = IdleEmitter();
    emitter->Setup(type);
    emitter->object->SetLocalScale(forcedScale);
    // The cap limits the icons, not the grant: 500 of a currency capped at 10 flies ten icons, and
    // OnLastParticle makes up the rest.
    emitter->Play(std::min(count, ParticleCap(type)), fromUI ? position : WorldToScreen(position));
}

void MenuBank::ShowFX(Sprite sprite, int count, Ref<Object> from, Ref<Object> to) {
    const Ref<CurrencyEmitter> emitter = IdleEmitter();
    emitter->Setup(sprite, to);
    // A pooled emitter keeps the scale of its last use, so it is reset here.
    emitter->object->SetLocalScale(1);
    emitter->Play(count, ScreenPositionOf(from));
}

int MenuBank::ArrivedAmount(CurrencyType type) {
    return Wallet(type) - currencyLeftToAdd[type];
}

int MenuBank::ParticleCap(CurrencyType type) const {
    const Shared<LootsEconomyData> economy = R::get->economyManager->LootsEconomy();
    switch (type) {
        case CurrencyType::Soft: return economy->maxParticleCurrencySoft;
        case CurrencyType::Hard: return economy->maxParticleCurrencyHard;
        case CurrencyType::Ingame: return economy->maxParticleCurrencyGold;
        default: return HasPanel(type) ? kCapWithCounter : kCapWithoutCounter;
    }
}

Ref<CurrencyEmitter> MenuBank::AddEmitter() {
    const Ref<CurrencyEmitter> emitter = Clone(currencyEmitterBase, currencyEmitterBase->object->Parent());
    emitter->menuBankRef = this;
    // The clone is inactive like its base.
    emitter->object->SetActive(true);
    return emittersPool.emplace_back(emitter);
}

Ref<CurrencyEmitter> MenuBank::IdleEmitter() {
    const auto idle =
        FindFirst(emittersPool, [](const Ref<CurrencyEmitter>& emitter) { return !emitter->IsPlaying(); });
    // When every emitter is busy the pool grows, so a burst in progress is never cut short.
    return idle ? idle : AddEmitter();
}

void MenuBank::RetargetEmitters(CurrencyType type) {
    for (const Ref<CurrencyEmitter>& emitter : emittersPool) {
        // Idle emitters are left alone, as Setup gives them a target before their next burst.
        if (emitter->IsPlaying() && emitter->type == type) emitter->RefreshTarget();
    }
}

Ref<Object> MenuBank::GetPanelAnimAnchor(CurrencyType type) const {
    // Only these three currencies fly to a counter; others go to the fallback even if they have
    // one.
    if ((IsSoftOrHard(type) || type == CurrencyType::Ingame) && HasPanel(type)) return PanelInUse(type)->animAnchor;
    return fallbackAnchor;
}

void MenuBank::OnAnyParticle(CurrencyType type) {
    // In a run Soft may have taken the shared place since the icons set out, so Hard's counter is
    // brought back for each arrival.
    if (R::get->mode == Mode::Game && type == CurrencyType::Hard) ShowPanel(type);
    --currencyLeftToAdd[type];
    UpdateValue(type, ArrivedAmount(type), /*pulse=*/true);
}

void MenuBank::OnLastParticle(CurrencyType type) {
    // Clears what the icons did not stand for. If 30 were granted on top of 100 but only ten icons
    // flew, the counter has reached 110 and now goes to 130.
    currencyLeftToAdd[type] = 0;
    UpdateValue(type, Wallet(type), /*pulse=*/true);
}

void MenuBankGame::ShowPanel(CurrencyType type) {
    MenuBank::ShowPanel(type);
    // Since ShowPanel is virtual, this also applies when the base class shows a counter, as in
    // RevealPanelOf.
    HideRivalOf(type);
}

void MenuBankGame::OnLastParticle(CurrencyType type) {
    MenuBank::OnLastParticle(type);
    // Hard alone needs more: the reroll buttons are refreshed and its counter is shown again,
    // which hides Soft.
    if (type != CurrencyType::Hard) return;
    R::get->ui->menuIngame->RefreshButtonsReroll();
    ShowPanel(type);
}

}  // namespace zolvane
