/*
 * Sets the icon once, at Start; changing the type later has no effect.
 */
#include "ui_ingame/bank/currency_icon.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"

namespace zolvane {

void CurrencyIcon::Start() {
    image->sprite = R::get->economyManager->GetCurrency(type).icon;
}

}  // namespace zolvane
