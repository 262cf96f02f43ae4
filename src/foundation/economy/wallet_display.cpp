#include "foundation/economy/wallet_display.h"

#include "foundation/boot/r.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane::wallet_display {

namespace {

/// Empty while the scene is starting.
Ref<MenuBank> Bank() {
    if (R::get->ui) return R::get->ui->menuBank;
    return {};  // TODO: mainMenu->panelTop->menuBank; a change also refreshes its upgrades, a reset its heroes too.
}

}  // namespace

void ShowChange(CurrencyType type, int amount, bool pulse) {
    if (const Ref<MenuBank> bank = Bank()) bank->UpdateValue(type, amount, pulse);
}

void ShowReset(CurrencyType type) {
    ShowChange(type, 0, false);
}

}  // namespace zolvane::wallet_display
