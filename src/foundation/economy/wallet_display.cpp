/*
 * Passes wallet changes on to the bank display and the menu panels that depend on them. ShowReset
 * goes through ShowChange and then refreshes the heroes panel as well.
 */
#include "foundation/economy/wallet_display.h"

#include "foundation/boot/r.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/skills/main_menu_upgrades.h"

namespace zolvane::wallet_display {

namespace {

/// Empty while the scene is starting.
Ref<MenuBank> Bank() {
    // The run's interface comes first, so its bank is used if a main menu is present too.
    if (R::get->ui) return R::get->ui->menuBank;
    if (R::get->mainMenu) return R::get->mainMenu->panelTop->menuBank;
    return {};
}

}  // namespace

void ShowChange(CurrencyType type, int amount, bool pulse) {
    if (const Ref<MenuBank> bank = Bank()) bank->UpdateValue(type, amount, pulse);
    // The panels are refreshed only once the menu has finished its initialisation; the bank above
    // does not wait for that.
    if (R::get->mainMenu && R::get->mainMenu->isInit) R::get->mainMenu->upgrades->Refresh();
}

void ShowReset(CurrencyType type) {
    ShowChange(type, 0, false);
    if (R::get->mainMenu && R::get->mainMenu->isInit) R::get->mainMenu->heroes->Refresh();
}

}  // namespace zolvane::wallet_display
