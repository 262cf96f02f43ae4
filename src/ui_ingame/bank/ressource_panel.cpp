/*
 * Writes a currency amount into its counter, either read from the economy manager or passed in by
 * the caller, with an optional pulse.
 */
#include "ui_ingame/bank/ressource_panel.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"

namespace zolvane {

void RessourcePanel::Init() {
    multipliedSticker->SetActive(false);
}

void RessourcePanel::Refresh() {
    SetText(R::get->economyManager->GetValue(type));
}

void RessourcePanel::UpdateValue(int value, bool pulse) {
    SetText(value);
    const std::string id = TweenId("PulseCurrency", object);
    // Finishes a pulse that is still running, even when no new one follows, so that the next punch
    // starts from the resting scale.
    Tweens(id).Complete();
    if (pulse) Tween::PunchScale(object, 0.2f, 0.4f, 1).Unscaled().Id(id);
}

void RessourcePanel::SetText(int value) {
    text->SetText(FormatValue(value));
}

std::string RessourcePanel::FormatValue(int value) const {
    if (!appendCurrencySprite) return ToText(value);
    return ToText(value) + R::get->economyManager->GetCurrency(type).SpriteTag();
}

}  // namespace zolvane
