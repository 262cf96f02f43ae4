/*
 * Sells upgrades on the skill wheel, decides at once what each one brings and then plays a show
 * about it. OnUpgradeButtonClicked rolls for a prize, commits the upgrade and grants any prize
 * before an animation starts, so the sequences only present results that already hold. presenting
 * hides the button and keeps the rows from refreshing until SetPresenting(false) catches up.
 * pendingPrize holds the index of a prize not shown yet, and ShowPendingPrize empties it, whether
 * the sequence or OnDisable makes the call.
 */
#include "ui_menu/skills/main_menu_upgrades.h"

#include "bag/items/items_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/u.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/skills/item_unlock_widgets.h"
#include "ui_menu/skills/prize_rewards_screen.h"
#include "ui_menu/skills/wheel_slots.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/scrolling.h"
#include "ui_menu/widgets/timer_text.h"

namespace zolvane {
namespace {

/// So many upgrades without a prize, and the next one wins.
constexpr int kPityLimit = 50;
// Indices 0 and 1 are the normal prizes, in currentPrizes and normalPrizesItems alike; 2 stands
// for the jackpot, which is looked up apart from them.
constexpr int kJackpotIndex = 2;
constexpr int kLotterySteps = 8;
constexpr U::Margins kLotteryMargins{0, 500, 0, 300};
constexpr float kBeforeRevealSeconds = 0.55f;
constexpr float kRevealSeconds = 0.75f;

StatsSettings& Stats() {
    return *R::get->stats;
}

}  // namespace

void MainMenuUpgrades::Init() {
    Log::Info(Format("[wheel] total={0} count={1} AB={2}", Stats().GetUpgradesLevel(), Count(Stats().Upgrades()),
                     RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags));
    rewardPopup->Init();
    prizesScreen->Hide();
    for (const auto& block : conts) {
        for (const auto& item : block->Init(Stats().GetStatsOfTierForWheel(block->tier))) allItems[item->type] = item;
    }
    // Set before the calls below, since the button and the panel both depend on it.
    allUpgradesDone = Stats().GetUpgradesLevel() >= Stats().GetMaxUpgradesAmount();

    const Ref<MainMenuTabBar> tabBar = R::get->mainMenu->tabBar;
    tabBar->SetNotificationChecker(MainMenuButtonTabType::Skills, [this] { return CheckIfNeedNotif(); });
    R::get->economyManager->onCurrencyValueChange.Add(
        this, [tabBar] { tabBar->RefreshNotifications(MainMenuButtonTabType::Skills); });

    ShowUnlockButton();
    Refresh();
    SetupPrizes();
    onScrollToPanel.Add(this, [this] { ShowUnlockButton(); });
    Run(FinishInit());
}

Sequence MainMenuUpgrades::FinishInit() {
    co_await Seconds(0.1f);
    ScrollToShow(scrollRect, allItems.begin()->second->object, true);
}

void MainMenuUpgrades::Refresh() {
    if (object->IsActiveInScene()) {
        // Stops the old timer first, or two sequences would write to the same text.
        timeUntilNextEventPrizes.Stop();
        const TimeSpan left = LootsEconomyData::GetNextPrizesReset() - DateTimeManager::GetNowDateTime();
        timeUntilNextEventPrizes = Run(
            TimerTextSequence(timeUntilNextPrizes, left, Localization::GetTranslation("DailyQuestsMenu.RefreshIn")));
    }
    // While an upgrade is presented the rows keep their old look, so they do not give away the
    // result before the show. SetPresenting(false) comes back here to bring them up to date.
    if (presenting) return;
    for (const auto& block : conts) block->Refresh();
    reachMaxPanel->SetActive(allUpgradesDone);
    upgradeButton->object->SetActive(!allUpgradesDone);
    if (!allUpgradesDone) upgradeButton->Refresh();
}

void MainMenuUpgrades::OnScrollToPanel() {
    MainMenuPanel::OnScrollToPanel();
    Refresh();
}

void MainMenuUpgrades::OnDisable() {
    if (!presenting) return;
    // Paging away has ended the presentation. A moment later, so that nothing opens in a scene that is being unloaded.
    After(0, [this] {
        // The prize is already granted, so only its screen is still owed when the sequence was cut
        // short.
        if (pendingPrize) ShowPendingPrize();
        SetPresenting(false);
    });
}

bool MainMenuUpgrades::CheckCanBuySkill() const {
    return !allUpgradesDone && R::get->economyManager->GetValue(CurrencyType::Soft) >= GetCurrentUpgradePrice();
}

int MainMenuUpgrades::GetCurrentUpgradePrice() const {
    return Stats().GetSkillPrice(Stats().GetUpgradesLevel());
}

void MainMenuUpgrades::SetupPrizes() {
    currentPrizes = R::get->economyManager->LootsEconomy()->GetCurrentPrizes();
    // A prize and its slot share an index, by which PrizeUpgradeSequence later finds the slot to
    // light.
    for (int index = 0; index < Count(currentPrizes); ++index) normalPrizesItems.at(index)->Init(currentPrizes[index]);
    jackpotPrizesItem->InitJackpot();
}

// Buying.

void MainMenuUpgrades::ShowUnlockButton() {
    upgradeButton->SetCurrencyPrice(
        GetCurrentUpgradePrice(), Stats().upgradesCurrency, [this] { OnUpgradeButtonClicked(); },
        [this] { OfferMissingSoft(); }, Localization::GetTranslation("Generic.Upgrade") + "  ",
        PlacementTransaction::SkillWheel, false);
    // Hidden during a presentation, so that a second upgrade cannot be bought from it meanwhile.
    upgradeButton->object->SetActive(!allUpgradesDone && !presenting);
}

void MainMenuUpgrades::OfferMissingSoft() {
    // With a price of 300 and 120 in hand, 180 is asked for. Once that is bought, the button is
    // clicked again to make the purchase itself.
    const int missing = GetCurrentUpgradePrice() - R::get->economyManager->GetValue(CurrencyType::Soft);
    R::get->mainMenu->popupPurchaseSkillWithHard->Show(
        {{CurrencyType::Soft, missing}}, [this] { upgradeButton->OnClick(); }, PlacementTransaction::SkillWheel);
}

void MainMenuUpgrades::OnUpgradeButtonClicked() {
    if (allUpgradesDone) return;
    const int upgradesDone = Stats().GetUpgradesLevel();
    // The roll reads the counter as earlier upgrades left it, so it must come before the counter
    // is written.
    const bool wins = RollForPrize(upgradesDone);
    SaveManager::get->SetTotalPithyCounter(wins ? 0 : SaveManager::get->GetTotalPithyCounter() + 1);
    // Comes before the commit, so that the rows cannot refresh to the new level ahead of the
    // animation.
    SetPresenting(true);
    CommitUpgrade();
    if (!wins) return DoUpgradeAnimation();

    const bool forcedJackpot = upgradesDone == RemoteConfigsLoader::SkillsProgressionConfig.indexInWhichToForceJackpot;
    // The upper bound is exclusive, so an unforced draw gives 0, 1 or 2 with equal chance.
    pendingPrize = forcedJackpot ? kJackpotIndex : Random::Range(0, kJackpotIndex + 1);
    GrantPendingPrize();
    Run(PrizeUpgradeSequence());
}

void MainMenuUpgrades::GrantPendingPrize() {
    // With the price, in the same save: the reward screen only shows what is already the player's.
    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    if (*pendingPrize == kJackpotIndex) {
        for (const auto& [currency, amount] : R::get->economyManager->LootsEconomy()->skillWheelJackpot)
            bank->GrantHeldBack(currency, amount);
        return;
    }
    const SkillWheelPrize& prize = currentPrizes.at(*pendingPrize);
    // A prize without a skin is an amount of currency; the rest of the method deals with skins.
    if (!prize.skin) return bank->GrantHeldBack(prize.currency.currency, prize.currency.amount);
    prize.skin->Unlock();
    if (prize.skin.As<CharacterSkinData>() && !R::get->IsHeroesUnlocked()) R::get->UnlockHeroes();
}

bool MainMenuUpgrades::RollForPrize(int upgradesDone) const {
    const auto& config = RemoteConfigsLoader::SkillsProgressionConfig;
    const float roll = Random::Value();
    // With a forced index of 5, nothing is won while 0 to 4 upgrades are done, the next one after
    // 5 always wins, and chance and the counter matter only from 6 on.
    if (upgradesDone <= config.indexInWhichToForceJackpot) return upgradesDone == config.indexInWhichToForceJackpot;
    return roll <= config.chanceInPercentToGetPrize / 100 || SaveManager::get->GetTotalPithyCounter() > kPityLimit;
}

void MainMenuUpgrades::CommitUpgrade() {
    // Kept in the field because the animation looks up the row later, when GetNextUpgrade may
    // already name another stat.
    boughtStat = Stats().GetNextUpgrade();
    Stats().LevelUpSkill(boughtStat);
    SaveManager::get->SetTotalSkillsCount(Stats().GetUpgradesLevel() + 1);
    allUpgradesDone = Stats().GetUpgradesLevel() >= Stats().GetMaxUpgradesAmount();
    R::get->itemsManager->OnLevelUpSkill();
    R::get->questsManager->OnSkillWheelUpgrade();
    R::get->mainMenu->tabBar->RefreshNotifications(MainMenuButtonTabType::Skills);
}

// Presenting.

void MainMenuUpgrades::SetPresenting(bool value) {
    // The flag goes first, because both calls below read it.
    presenting = value;
    ShowUnlockButton();
    Refresh();
}

Sequence MainMenuUpgrades::PrizeUpgradeSequence() {
    co_await HighlightRandomUpgradesSequence();
    ScrollToShow(scrollRect, jackpotPrizesItem->object, false);
    co_await Seconds(kBeforeRevealSeconds);
    // Only read here; it stays set through the wait, so that OnDisable can still show the prize if
    // the page is left.
    const auto slot = pendingPrize == kJackpotIndex ? jackpotPrizesItem : normalPrizesItems.at(*pendingPrize);
    slot->Highlight(false);
    co_await Seconds(kRevealSeconds);
    slot->UnHighlight();
    ShowPendingPrize();
}

void MainMenuUpgrades::ShowPendingPrize() {
    // Taking the value out means the prize is shown once. Callers must make sure that one is
    // pending.
    const int index = *std::exchange(pendingPrize, {});
    if (index == kJackpotIndex) {
        prizesScreen->ShowAsCurrencies(R::get->economyManager->LootsEconomy()->skillWheelJackpot);
    } else {
        prizesScreen->Show(currentPrizes.at(index));
    }
}

void MainMenuUpgrades::DoUpgradeAnimation() {
    if (presenting) Run(FakeRandomUpgradeSequence());
}

Sequence MainMenuUpgrades::FakeRandomUpgradeSequence() {
    const Ref<MainMenuUpgradesItem> row = allItems.at(boughtStat);
    co_await HighlightRandomUpgradesSequence();
    ScrollToShow(scrollRect, row->object, false);
    co_await Seconds(kBeforeRevealSeconds);
    row->Highlight(false);
    row->OnUpgrade();
    // A delayed call, since paging away must not leave the row lit.
    After(kRevealSeconds, [row] { row->UnHighlight(); });
    // Frees the button while the row is still lit, so the next upgrade need not wait for the 0.75
    // s to pass.
    SetPresenting(false);
    if (!allUpgradesDone) co_return;
    co_await Seconds(kRevealSeconds);
    CelebrateMaximum();
}

Sequence MainMenuUpgrades::HighlightRandomUpgradesSequence() {
    std::vector<Ref<MainMenuUpgradesItem>> candidates;
    // The draw is only for show, as CommitUpgrade has already chosen the stat. It uses rows that
    // are fully in sight, not hidden and not maxed.
    for (const auto& [type, row] : allItems) {
        const bool inSight = U::IsRectTransformFullyVisible(row->object, kLotteryMargins);
        if (inSight && !Stats().GetStat(type)->isHidden && !row->IsMaxed()) candidates.push_back(row);
    }
    // A single candidate would leave the loop below looking for a different row for ever.
    if (Count(candidates) < 2) co_return;

    Ref<MainMenuUpgradesItem> last = candidates.front();
    for (int step = 0; step < kLotterySteps; ++step) {
        Ref<MainMenuUpgradesItem> drawn = last;
        while (drawn == last) drawn = Random::Pick(candidates);
        // Runs over 0, 0.125 and so on up to 0.875, so the curve is never read at 1.
        const float duration = randomSpeedCurve.Evaluate(static_cast<float>(step) / kLotterySteps);
        // One step in six on average blinks a prize slot instead, the jackpot half of the time.
        // last stays as it was, so the next row still differs from the last one lit.
        const bool teasesAPrize = Random::Range(0, 6) == 5;
        if (teasesAPrize) {
            (Random::Range(0, 2) == 1 ? Random::Pick(normalPrizesItems) : jackpotPrizesItem)->Blink(duration);
        } else {
            (last = drawn)->Blink(duration);
        }
        co_await Seconds(duration);
    }
}

void MainMenuUpgrades::CelebrateMaximum() {
    ScrollToShow(scrollRect, reachMaxPanel, false).OnComplete([this] {
        // Two yoyo loops grow the title to 1.25 and bring it back, in 1 s altogether.
        Tween::Scale(reachMaxPanelTitleTransform, 1.25f, 0.5f).Eased(Ease::InOutQuad).Loops(2, LoopType::Yoyo);
    });
}

void MainMenuUpgrades::ShowStatFX(StatType type, Vec3 position, int count) {
    // The flights share one particle system, so an unfinished one gets its pulse now, before the
    // next takes over.
    if (statFX->IsPlaying()) OnHitStatFX();
    FlyIcons(statFX, Stats().GetStat(type)->icon, count, position, R::get->mainMenu->panelTop->buttonSummary->object);
}

void MainMenuUpgrades::OnHitStatFX() {
    R::get->mainMenu->panelTop->PulseButtonSummary();
}

void MainMenuUpgrades::GetReward(Ref<Item> item) {
    R::get->itemsManager->UnlockNextItem();
    rewardPopup->Show(item);
    ShowUnlockButton();
}

void MainMenuUpgrades::GetReward(int amount) {
    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    bank->ShowCurrencyFX(CurrencyType::Soft, bank->object->Position(), amount, true, PlacementTransaction::SkillWheel,
                         false);
    // Called for an amount as well as for an item, though this one shows the bank's effect instead
    // of the popup.
    R::get->itemsManager->UnlockNextItem();
    Refresh();
}

}  // namespace zolvane
