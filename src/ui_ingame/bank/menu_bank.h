#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"

namespace zolvane {

class CurrencyEmitter;
class RessourcePanel;

/// The currency counters, and the fly-in through which screens grant a currency: the amount is in the wallet at once,
/// while the counter holds it back and counts up as the icons arrive. A run and the main menu each have one bank.
///
/// What concerns a counter does nothing for a currency that has none here.
class MenuBank : public Component {
public:
    /// At most one for each currency.
    std::vector<Ref<RessourcePanel>> ressourcePanels;
    /// Inactive; the pool's emitters are made beside it.
    Ref<CurrencyEmitter> currencyEmitterBase;
    /// Where the icons of other currencies fly: the pause button of a run, the summary button of the menu. The layout
    /// that places the bank sets it.
    Ref<Object> fallbackAnchor;

    virtual void Init();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }

    bool HasPanel(CurrencyType type) const { return dicoPanels.contains(type); }
    /// Empty without a counter.
    Ref<Object> GetPanelTransform(CurrencyType type) const;
    virtual void ShowPanel(CurrencyType type);
    void HidePanel(CurrencyType type);
    void HideAllPanels();
    /// Shows a counter for some game seconds. Showing or hiding it meanwhile cancels the callback.
    void BlinkPanel(CurrencyType type, float duration, Action onBlinkComplete = {});
    void UpdateValue(CurrencyType type, int value, bool pulse);
    void PunchRessourcePanel(CurrencyType type);
    void SetPanelStickerVisibility(CurrencyType type, bool visible);

    /// Has another counter stand in for a currency's own.
    void SetPanelOverride(CurrencyType type, Ref<RessourcePanel> panel);
    void ClearPanelOverride(CurrencyType type);

    /// Grants a currency. Its icons start from `position`: on the screen when `fromUI`, else in the world.
    void ShowCurrencyFX(CurrencyType type, Vec3 position, int count, bool fromUI, PlacementTransaction placement,
                        bool shouldAnalytics = true, float forcedScale = 1);
    /// The two halves of that, for a screen that grants at once and shows the gain later: the amount is in the wallet
    /// and saved, while the counter holds it back and no one hears of it until FlyHeldBack brings its icons in. A
    /// negative count takes back what was held and not yet shown.
    void GrantHeldBack(CurrencyType type, int count);
    void FlyHeldBack(CurrencyType type, Vec3 position, int count, bool fromUI, PlacementTransaction placement,
                     bool shouldAnalytics = true, float forcedScale = 1);
    /// Flies any picture between two objects, of the world or the interface, and grants nothing.
    void ShowFX(Sprite sprite, int count, Ref<Object> from, Ref<Object> to);

    // For the emitters.
    Ref<Object> GetPanelAnimAnchor(CurrencyType type) const;
    void OnAnyParticle(CurrencyType type);
    virtual void OnLastParticle(CurrencyType type);

protected:
    /// Soft and Hard share their place in a run.
    void HideRivalOf(CurrencyType type);

private:
    Ref<RessourcePanel> PanelOf(CurrencyType type) const;
    Ref<RessourcePanel> OverrideOf(CurrencyType type) const;
    Ref<RessourcePanel> PanelInUse(CurrencyType type) const;
    void StopBlink(CurrencyType type);
    void RevealPanelOf(CurrencyType type);
    void Report(CurrencyType type, int count, PlacementTransaction placement, bool shouldAnalytics);
    void PlayIcons(CurrencyType type, Vec3 position, int count, bool fromUI, float forcedScale);
    Sequence Blink(CurrencyType type, float duration, Action onBlinkComplete);
    int ArrivedAmount(CurrencyType type);
    int ParticleCap(CurrencyType type) const;
    Ref<CurrencyEmitter> AddEmitter();
    Ref<CurrencyEmitter> IdleEmitter();
    void RetargetEmitters(CurrencyType type);

    std::map<CurrencyType, Ref<RessourcePanel>> dicoPanels;
    std::map<CurrencyType, Ref<RessourcePanel>> panelOverrides;
    std::map<CurrencyType, SequenceHandle> currentlyBlinkingPanels;
    /// What is in the wallet already, and whose icons are still on their way.
    std::map<CurrencyType, int> currencyLeftToAdd;
    std::vector<Ref<CurrencyEmitter>> emittersPool;
};

/// The bank of a run, which shows at most one of Soft and Hard.
class MenuBankGame : public MenuBank {
public:
    void ShowPanel(CurrencyType type) override;
    void OnLastParticle(CurrencyType type) override;
};

/// The main menu's bank: a row with the Soft and Hard counters, sized to fit, for the top bar to place.
Ref<MenuBank> BuildMenuBank();
/// A run's bank, which covers its parent and draws above the popups.
Ref<MenuBank> BuildMenuBankGame();

}  // namespace zolvane
