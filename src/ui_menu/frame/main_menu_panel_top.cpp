/*
 * Answers taps on the menu's top bar by opening the summary popup or by scrolling the menu to a
 * currency's shop category.
 */
#include "ui_menu/frame/main_menu_panel_top.h"

#include "foundation/boot/r.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

void MainMenuPanelTop::Init() {
    menuBank->Init();
    object->SetAsLastSibling();
}

void MainMenuPanelTop::PulseButtonSummary() {
    constexpr char kPulseId[] = "PulseSummary";
    // Ends a pulse that is still running, so the new punch doesn't start from a half-scaled
    // button.
    Tweens(kPulseId).Complete();
    Tween::PunchScale(buttonSummary->object, 0.2f, 0.4f, 1).Id(kPulseId);
}

void MainMenuPanelTop::OnClickSummary() {
    R::get->mainMenu->popupSummary->Show();
}

void MainMenuPanelTop::OpenShopAt(CurrencyType currency) {
    menuBank->PunchRessourcePanel(currency);
    R::get->mainMenu->ScrollToShopCurrencyCategory(currency, true, false);
}

}  // namespace zolvane
