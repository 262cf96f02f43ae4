#include "foundation/economy/wallet_display.h"

#include "foundation/boot/r.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane::wallet_display {

namespace {

/// Empty while the scene is starting.
Ref<MenuBank> Bank() {
    if (R::get->ui) return R::get->ui->menuBank;
    if (R::get->mainMenu) return R::get->mainMenu->panelTop->menuBank;
    return {};
}

}  // namespace

void ShowChange(CurrencyType type, int amount, bool pulse) {
    if (const Ref<MenuBank> bank = Bank()) bank->UpdateValue(type, amount, pulse);
    // TODO(wheel): in a menu that isInit, R::get->mainMenu->upgrades->Refresh().
}

void ShowReset(CurrencyType type) {
    ShowChange(type, 0, false);
    // TODO(heroes): in a menu that isInit, R::get->mainMenu->heroes->Refresh().
}

}  // namespace zolvane::wallet_display
