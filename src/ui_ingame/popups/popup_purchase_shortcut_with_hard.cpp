/*
 * Offers missing currencies for hard currency, then carries on with the purchase that lacked them.
 * Show stores the missing amounts, the callback and the placement, and gives the button a price
 * and a pay action; OnPurchase later reads those fields, grants the amounts and runs the callback.
 * In the menu the button also gets a way to the shop, while in a run the bank's hard currency
 * panel is opened next to the popup and Hide closes it where needed.
 */
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

// This is a tag for use inside text, which lets ShowWhatIsMissing join several icons into one
// title.
std::string IconOf(const CurrencyWithAmount& missing) {
    return R::get->economyManager->GetCurrency(missing.currency).SpriteTag();
}

}  // namespace

void PopupPurchaseShortcutWithHard::Show(std::vector<CurrencyWithAmount> listCurrencies, Action onPurchase,
                                         PlacementTransaction placement) {
    PopupBase::Show();
    // The parameters hide the fields of the same names, so this-> is needed here and on the next
    // line.
    this->onPurchase = std::move(onPurchase);
    this->placement = placement;
    missingCurrencies = std::move(listCurrencies);
    ShowWhatIsMissing();

    // The price comes from the field because the parameter has been moved from by now.
    const int price = EconomyManager::CurrencyToHard(missingCurrencies);
    const auto pay = [this] { OnPurchase(); };
    if (R::get->mode == Mode::Menu) {
        buttonPurchase->SetCurrencyPrice(
            price, CurrencyType::Hard, pay, [this] { CloseAndGoToShopForHard(); }, {}, placement, false);
    } else {
        buttonPurchase->SetGemPriceInRun(price, pay, Localization::GetTranslation(purchaseButtonTextBeforePrice),
                                         placement);
        R::get->ui->menuBank->ShowPanel(CurrencyType::Hard);
    }
}

void PopupPurchaseShortcutWithHard::ShowWhatIsMissing() {
    std::string icons;
    for (const CurrencyWithAmount& missing : missingCurrencies) icons += IconOf(missing);
    titleText->SetText(Format(Localization::GetTranslation("Popup.NotEnough"), icons));
    contentText->SetText(Localization::GetTranslation("Popups.GenericNotEnough.PurchaseHard"));
    // The test reads as "default set, or nothing missing", so front() is reached only when the
    // list has an entry. An empty list without a default leaves the icon empty.
    centerIcon->sprite = defaultCenterSprite || missingCurrencies.empty()
                             ? defaultCenterSprite
                             : R::get->economyManager->GetCurrency(missingCurrencies.front().currency).icon;
}

void PopupPurchaseShortcutWithHard::ShowGeneric(std::vector<CurrencyWithAmount> listCurrencies, Action onPurchase,
                                                PlacementTransaction placement, const std::string& title,
                                                const std::string& desc, Sprite centerSprite) {
    // Show writes its own texts and icon, so the overrides have to follow it. Without a title, the
    // generic one names just the first missing currency; an empty description or sprite keeps what
    // Show chose.
    Show(std::move(listCurrencies), std::move(onPurchase), placement);
    if (!title.empty()) {
        titleText->SetText(title);
    } else if (!missingCurrencies.empty()) {
        titleText->SetText(
            Format(Localization::GetTranslation("Popups.GenericNotEnough"), IconOf(missingCurrencies.front())));
    }
    if (!desc.empty()) contentText->SetText(desc);
    if (centerSprite) centerIcon->sprite = centerSprite;
}

void PopupPurchaseShortcutWithHard::OnPurchase() {
    Hide();
    // The amounts are granted before the callback runs, so that it finds them in the wallet.
    for (const CurrencyWithAmount& missing : missingCurrencies) {
        R::get->economyManager->AddCurrency(missing.currency, missing.amount, placement, true);
    }
    // The field is emptied before the call, so the callback runs at most once per Show, and a new
    // one set from inside it by another Show is kept.
    if (const Action purchase = std::exchange(onPurchase, {})) purchase();
}

void PopupPurchaseShortcutWithHard::CloseAndGoToShopForHard() {
    Hide();
    R::get->mainMenu->ScrollToShopCurrencyCategory(CurrencyType::Hard, true, true);
}

void PopupPurchaseShortcutWithHard::Hide(bool instant) {
    PopupBase::Hide(instant);
    // The upgrade shop and PvP show the gems anyway.
    if (R::get->mode == Mode::Game && R::get->game->phase != GamePhase::Shop && !ReloadSceneSettings::pvpMode) {
        R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
    }
}

}  // namespace zolvane
