/*
 * Adapts the general purchase button to the PvP shop's tier, which is read from the PvP manager on
 * each call and not stored here. Price and payment stay with `ButtonPurchase`; this class adds the
 * level text and closes the button at the highest tier.
 */
#include "ui_ingame/pvp/pvp_upgrade_button.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/pvp/pvp_texts.h"

namespace zolvane {

void PvpUpgradeButton::SetCurrencyPrice(int newPrice, CurrencyType currency, Action onPaid, Action onShort,
                                        std::string textBefore, PlacementTransaction placement, bool disableIfShort) {
    ButtonPurchase::SetCurrencyPrice(newPrice, currency, std::move(onPaid), std::move(onShort), std::move(textBefore),
                                     placement, disableIfShort);
    Refresh();
}

void PvpUpgradeButton::Refresh() {
    const Ref<PvpManager> pvp = R::get->game->pvpManager;
    currentLevelText->SetText(Numbered("Generic.Level", pvp->tierUpgradeLevel + 1));
    ButtonPurchase::Refresh();
    // Comes after the base refresh, so that the price cannot replace the word for the highest
    // tier.
    if (pvp->IsUpgradeMaxed()) ForcePriceText(Localization::GetTranslation("Heroes.Max"));
}

void PvpUpgradeButton::OnClick() {
    // At the highest tier the tap ends here and no payment starts.
    if (!R::get->game->pvpManager->IsUpgradeMaxed()) ButtonPurchase::OnClick();
}

}  // namespace zolvane
