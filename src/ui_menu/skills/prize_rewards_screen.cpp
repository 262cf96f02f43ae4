/*
 * Runs the reveal of a won prize, from the first picture to the tap on Continue. Each way to show
 * a prize first settles currencyRewards, which then drives the rest: empty means a skin in a gift,
 * one entry the large cartel, several the jackpot's grid. StartShow resets the screen and starts
 * the matching sequence, which brings up Continue at its end. That button sends the currencies off
 * and hands control back to the Skills page.
 */
#include "ui_menu/skills/prize_rewards_screen.h"

#include "foundation/boot/r.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

void MainMenuUpgradesPrizeRewardsScreen::Show(const SkillWheelPrize& prize) {
    prize.skin ? ShowAsSkin(prize.skin) : ShowAsCurrencies({prize.currency});
}

// The list is cleared because Continue flies whatever it holds, and currencies of an earlier prize
// would fly again.
void MainMenuUpgradesPrizeRewardsScreen::ShowAsSkin(Shared<SkinData> skin) {
    currencyRewards.clear();
    gift->SetSkin(skin);
    StartShow(false);
}

void MainMenuUpgradesPrizeRewardsScreen::ShowAsCurrencies(std::vector<CurrencyWithAmount> rewards) {
    currencyRewards = std::move(rewards);
    StartShow(true);
}

// Continue is hidden before the sequence starts, so the player cannot leave before the reveal has
// run.
void MainMenuUpgradesPrizeRewardsScreen::StartShow(bool currenciesOnly) {
    object->SetActive(true);
    buttonContinue->SetActive(false);
    currenciesCont->SetActive(currenciesOnly);
    gift->Hide();
    Run(currenciesOnly ? AnimShowCurrencies() : AnimShowSkin());
}

// Continue appears from onOpened, so it waits for the player's tap on the gift. The callback is
// set before Play, in time for that tap.
Sequence MainMenuUpgradesPrizeRewardsScreen::AnimShowSkin() {
    gift->opensAtATap = true;
    gift->onOpened = [this] { buttonContinue->SetActive(true); };
    co_await gift->Play();
}

Sequence MainMenuUpgradesPrizeRewardsScreen::AnimShowCurrencies() {
    SoundManager::get->Play("reward");
    // Cartels of an earlier prize may still be up, so all are hidden before the ones needed are
    // chosen.
    singleCurrencyRewardCartel->Hide();
    for (const auto& cartel : listCurrencyCartels) cartel->Hide();
    for (int index = 0; index < Count(currencyRewards); ++index) {
        CartelOf(index)->object->SetActive(true);
        CartelOf(index)->Init(currencyRewards[index].currency, currencyRewards[index].amount);
    }
    // Jackpot currencies appear 0.2 s apart. Four of them bring up Continue after 4 x 0.2 + 0.35 =
    // 1.15 s, a single one after 0.35 s.
    for (int index = 0; index < Count(currencyRewards); ++index) {
        CartelOf(index)->Show();
        if (HasJackpot()) co_await Seconds(0.2f);
    }
    co_await Seconds(0.35f);
    buttonContinue->SetActive(true);
}

Ref<GenericCurrencyCartel> MainMenuUpgradesPrizeRewardsScreen::CartelOf(int reward) const {
    return HasJackpot() ? listCurrencyCartels.at(reward) : singleCurrencyRewardCartel;
}

// The flights start from the cartels' positions, so they are launched before the screen hides. For
// a skin the loop has nothing to do.
void MainMenuUpgradesPrizeRewardsScreen::ClickButtonContinue() {
    const Ref<MainMenu> menu = R::get->mainMenu;
    for (int index = 0; index < Count(currencyRewards); ++index) {
        const auto [currency, amount] = currencyRewards[index];
        menu->panelTop->menuBank->FlyHeldBack(currency, CartelOf(index)->object->Position(), amount, true,
                                              PlacementTransaction::SkillWheelPrize);
    }
    menu->upgrades->SetupPrizes();
    menu->upgrades->DoUpgradeAnimation();
    Hide();
}

}  // namespace zolvane
