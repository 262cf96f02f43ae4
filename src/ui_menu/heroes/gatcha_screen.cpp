/*
 * Sells summons and plays them on a slot machine whose results are settled before the reels move.
 * A purchase button takes the price and calls back; GrantSpins then draws and grants the spins
 * into paidSpins, and Show runs Animate for the first of them. Each reel rolls in its own Update
 * and reports its stop by setting currentReward, which Animate waits for. Get removes the spin on
 * show and runs the close callback, which brings up the next spin or the offers. The animating
 * flag decides whether a tap on Get hurries the reels or takes the reward.
 */
#include "ui_menu/heroes/gatcha_screen.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "meta/summons/gatcha_manager.h"
#include "meta/summons/gatcha_settings.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/popups/popup_summon_odds.h"

namespace zolvane {
namespace {

/// A cell this many spacings below the middle is out of sight.
constexpr float kWrapDepth = 1.5f;
constexpr float kRewardIconScale = 1.4f;

const GatchaSettings& Settings() {
    return *R::get->gatchaManager->settings;
}

std::string PriceText(CurrencyWithAmount price) {
    return ToText(price.amount) + R::get->economyManager->GetCurrency(price.currency).SpriteTag();
}

// Only dresses a cell of the strip. What was paid for is written over it when the reel stops.
void FillAtRandom(const Ref<SimpleCurrencyElement>& cell) {
    const Shared<GatchaLootConfig> reward = R::get->gatchaManager->GetRandomItem();
    cell->Refresh(reward->amount, reward->currencyType);
}

void MarkReveal() {
    R::get->haptics->Haptic(HapticForce::Medium);
    SoundManager::get->Play("gain_item", 0.1f);
}

float HeightOf(const Ref<SimpleCurrencyElement>& cell) {
    return cell->object->LocalPosition().y;
}

}  // namespace

// The offers.

void GatchaScreen::Show() {
    object->SetActive(true);
    resultsScreen->object->SetActive(false);
    entryScreen->SetActive(true);
    infoButton->object->SetActive(RemoteConfigsLoader::ComplianceConfig.ShowDropRates);
    Refresh();
}

void GatchaScreen::Refresh() {
    const auto summon = [this](int summons) {
        // The spins must be in paidSpins before the machine is shown, because Animate reads each
        // reel's result from the first of them.
        resultsScreen->GrantSpins(std::max(summons, 1));
        OnSummonClicked(summons);
    };
    purchase1Button->Refresh({Settings().gatchaCurrency, Settings().singleCost}, 1, summon);
    purchase3Button->Refresh({Settings().gatchaCurrency, Settings().multiCost}, Settings().multiAmount, summon);
}

// Shows the bought spins one at a time by calling itself from the close callback. With 3 bought,
// the machine opens with 3, 2 and then 1 remaining, the count including the spin on show; after
// the last, the offers come back.
void GatchaScreen::OnSummonClicked(int summons) {
    entryScreen->SetActive(false);
    resultsScreen->Show(std::max(summons, 1), [this, summons] {
        if (summons > 1) return OnSummonClicked(summons - 1);
        R::get->mainMenu->heroes->Refresh();
        entryScreen->SetActive(true);
        Refresh();
    });
}

void GatchaPurchaseButton::Refresh(CurrencyWithAmount cost, int summons, std::function<void(int)> onPurchased) {
    purchasePrice = cost;
    purchaseAmount = summons;
    onClickCallback = std::move(onPurchased);
    priceText->SetText(PriceText(cost));
    summonText->SetText(Localization::GetTranslation("Menu.Hero.Summon") + " " + ToText(summons));
}

void GatchaPurchaseButton::OnClicked() {
    constexpr auto kPlacement = PlacementTransaction::HeroesSummonStart;
    // When the wallet falls short nothing is charged. The popup gets this same method as its
    // callback, so the price is checked again before it is taken.
    if (const auto missing = R::get->economyManager->MissingFor({purchasePrice}); !missing.empty()) {
        return R::get->mainMenu->popupPurchaseWithHardGeneric->ShowGeneric(
            missing, [this] { OnClicked(); }, kPlacement);
    }
    // The price is taken before the callback, which draws and grants the rewards.
    R::get->economyManager->AddCurrency(purchasePrice.currency, -purchasePrice.amount, kPlacement, true);
    onClickCallback(purchaseAmount);
}

void MainMenuGachaInfoSummonButton::OnClick() {
    R::get->mainMenu->popupGachaSummonsOdds->ShowOdds();
}

// The machine.

void GatchaResultsScreen::GrantSpins(int spins) {
    // Each spin holds one reward per entry of UIElements, in the same order, so that a reel's
    // index also finds its reward in the spin.
    for (int spin = 0; spin < spins; ++spin) {
        Spin drawn;
        for (int reel = 0; reel < Count(UIElements); ++reel) drawn.push_back(R::get->gatchaManager->GetRandomItem());
        // This comes before the move below, which takes the rewards out of drawn.
        Grant(drawn, 1);
        paidSpins.push_back(std::move(drawn));
    }
}

void GatchaResultsScreen::Grant(const Spin& spin, int sign) const {
    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    for (const auto& reward : spin) {
        if (reward) bank->GrantHeldBack(reward->currencyType, sign * reward->amount);
    }
    // The bonus is worked out from the spin itself, so a call with -1 takes back just what +1
    // gave, provided the spin has not changed in between.
    if (const auto bonus = BonusOf(spin)) bank->GrantHeldBack(bonus->currency, sign * bonus->amount);
}

std::optional<CurrencyWithAmount> GatchaResultsScreen::BonusOf(const Spin& spin) const {
    // Only the currency has to match, not the amount. Currencies A, B, A give alike = 2 and the
    // smaller tier; A, A, A give 3, and more than three alike still earn bonus3Amount.
    std::map<CurrencyType, int> counts;
    int alike = 0;
    for (const auto& reward : spin) {
        if (reward) alike = std::max(alike, ++counts[reward->currencyType]);
    }
    if (alike < 2) return std::nullopt;
    return CurrencyWithAmount{Settings().bonusCurrency, alike >= 3 ? Settings().bonus3Amount : Settings().bonus2Amount};
}

void GatchaResultsScreen::Show(int remaining, Action onClosed) {
    DoubleBonusContent->object->SetActive(false);
    TripleBonusContent->object->SetActive(false);
    object->SetActive(true);
    closeCallback = std::move(onClosed);
    remainingText->SetText(Format("{0}: {1}", Localization::GetTranslation("Battle.RemainingRerolls"), remaining));
    rerollText->SetText(Localization::GetTranslation("Hero.Gatcha.reroll") + " " +
                        PriceText({Settings().rerollCurrency, Settings().rerollCost}));
    Run(Animate());
}

// Stops the reels one after another, or all together once Get has set userSkipped. With the
// default times, three free reels take 0.4 + 0.75 + 0.55 + 0.55 = 2.25 seconds before the bonus
// delay, plus any wait for a cell to wrap.
Sequence GatchaResultsScreen::Animate() {
    R::get->haptics->Haptic(HapticForce::Medium);
    animating = true;
    userSkipped = false;
    rerollButton->Disable();
    bonusDock->SetActive(false);
    SetFires(true);
    std::vector<int> spinning;
    for (int reel = 0; reel < Count(UIElements); ++reel) {
        // A locked reel is neither rolled nor revealed again, so its reward from the last spin
        // stays on show.
        if (UIElements[reel]->IsLocked) continue;
        spinning.push_back(reel);
        // With no destined reward the reel keeps whatever random cell it stops on.
        UIElements[reel]->destined = paidSpins.empty() ? nullptr : paidSpins.front().at(reel);
        UIElements[reel]->StartRolling();
        rewards.at(reel)->object->SetActive(false);
    }
    co_await Seconds(SkipDelay);

    for (const int reel : spinning) {
        // StopDelay needs at least one entry, as its last one serves the further reels. A skip is
        // noticed only between waits, so the wait under way still runs out.
        if (!userSkipped) co_await Seconds(StopDelay.at(std::min(reel, Count(StopDelay) - 1)));
        UIElements[reel]->StopRolling(StopDuration);
        if (userSkipped) continue;
        co_await Seconds(StopDuration);
        co_await RevealReward(reel);
        MarkReveal();
    }
    // The reels were told to stop without waiting, so one shared pause covers them all. A reel
    // revealed before the skip is just refreshed with the same reward.
    if (userSkipped) {
        co_await Seconds(StopDuration);
        for (const int reel : spinning) co_await RevealReward(reel);
        MarkReveal();
    }

    SetFires(false);
    if (!userSkipped) co_await Seconds(BonusDelay);
    ShowBonus();
    // Until here a tap on Get only hurries the spin, and rerolls are refused.
    animating = false;
    if (CanAffordReroll()) rerollButton->Enable();
}

Sequence GatchaResultsScreen::RevealReward(int reel) {
    // The reel sets currentReward in its Update, when a cell wraps after StopRolling. It stays set
    // once the reel is at rest, so a second call returns without waiting.
    co_await Until([this, reel] { return static_cast<bool>(UIElements[reel]->currentReward); });
    const Ref<SimpleCurrencyElement> cell = UIElements[reel]->currentReward;
    rewards.at(reel)->object->SetActive(true);
    rewards.at(reel)->Refresh(cell->GetCurrentAmount(), cell->GetCurrentCurrencyType());
}

void GatchaResultsScreen::SetFires(bool turning) {
    for (const Ref<Object>& fire : sleepingFires) fire->SetActive(!turning);
    for (const Ref<Object>& fire : turningFires) fire->SetActive(turning);
}

void GatchaResultsScreen::ShowBonus() {
    std::map<CurrencyType, int> counts;
    int alike = 0;
    // Counts what the reward icons show, locked reels included. The tiers must match those of
    // BonusOf, which decides what is really granted.
    for (const auto& reward : rewards) alike = std::max(alike, ++counts[reward->GetCurrentCurrencyType()]);
    if (alike < 2) return;

    const bool triple = alike >= 3;
    R::get->haptics->Haptic(HapticForce::Medium);
    SoundManager::get->Play("reward");
    bonusDock->SetActive(true);
    bonusText->SetText(Localization::GetTranslation(triple ? "Hero.Gatcha.3ofAKind" : "Hero.Gatcha.2ofAKind"));
    bonusReward->Refresh(triple ? Settings().bonus3Amount : Settings().bonus2Amount, Settings().bonusCurrency);
    (triple ? TripleRewardFX : DoubleRewardFX)->Play();

    const Ref<CanvasGroup> panel = triple ? TripleBonusContent : DoubleBonusContent;
    // A fade left from an earlier spin would go on dimming the panel and then hide it while the
    // new bonus is on show.
    Tweens(panel).Kill();
    panel->alpha = 1;
    panel->object->SetActive(true);
    Tween::Fade(panel, 0, BonusContentDisappearDelay).Delay(BonusContentVisibleTime).OnComplete([panel] {
        panel->object->SetActive(false);
    });
}

bool GatchaResultsScreen::CanAffordReroll() const {
    // What the reels have won is in the wallet already, but it is not the player's to pay with until Get.
    const CurrencyType currency = Settings().rerollCurrency;
    // With 120 in the wallet, 30 of it held back and a cost of 100, only 90 counts and the reroll
    // is refused.
    return R::get->economyManager->GetValue(currency) - HeldBack(currency) >= Settings().rerollCost;
}

int GatchaResultsScreen::HeldBack(CurrencyType currency) const {
    int held = 0;
    // Spins still waiting behind the one on show are counted too, since GrantSpins has granted
    // them all at once.
    for (const Spin& spin : paidSpins) {
        for (const auto& reward : spin) {
            if (reward && reward->currencyType == currency) held += reward->amount;
        }
        if (const auto bonus = BonusOf(spin); bonus && bonus->currency == currency) held += bonus->amount;
    }
    return held;
}

void GatchaResultsScreen::OnRerollClicked() {
    // With all reels locked, a reroll would charge for no change.
    const bool anyFree = Any(UIElements, [](const Ref<GatchaUIElement>& reel) { return !reel->IsLocked; });
    if (animating || !anyFree || !CanAffordReroll()) return;
    R::get->economyManager->AddCurrency(Settings().rerollCurrency, -Settings().rerollCost,
                                        PlacementTransaction::heroesSummonReroll, false);
    if (!paidSpins.empty()) {
        Spin& spin = paidSpins.front();
        // The old rewards and their bonus are taken back before any reel is redrawn, because the
        // bonus depends on the whole spin. If A, A, B becomes A, A, A, the bonus for two is
        // withdrawn and the one for three granted.
        Grant(spin, -1);
        for (int reel = 0; reel < Count(UIElements); ++reel) {
            if (!UIElements[reel]->IsLocked) spin.at(reel) = R::get->gatchaManager->GetRandomItem();
        }
        Grant(spin, 1);
    }
    Run(Animate());
}

void GatchaResultsScreen::OnGetClicked() {
    // The exchange leaves animating true in both cases. After a spin has ended, that blocks
    // rerolls and a second Get during the second before the machine closes.
    if (std::exchange(animating, true)) {
        userSkipped = true;
        return;
    }
    // Granted when paid for; the icons fly now.
    std::vector<CurrencyWithAmount> won;
    if (!paidSpins.empty()) {
        for (const auto& reward : paidSpins.front()) {
            if (reward) won.push_back({reward->currencyType, reward->amount});
        }
        if (const auto bonus = BonusOf(paidSpins.front())) won.push_back(*bonus);
        // The rewards are copied into won first, as this drops the spin. From here on HeldBack no
        // longer counts it, and the next paid spin is at the front.
        paidSpins.pop_front();
    }
    for (const auto& [currency, amount] : won) {
        R::get->mainMenu->panelTop->menuBank->FlyHeldBack(currency, holderRewards->Position(), amount, true,
                                                          PlacementTransaction::HeroesSummonFinish, true,
                                                          kRewardIconScale);
    }
    After(1, [this] {
        // Locks belong to one summon. A reel left locked would sit out the next spin and keep
        // showing the old reward.
        for (const auto& reel : UIElements) reel->ForceUnlock();
        object->SetActive(false);
        // The callback may call Show at once, which activates the machine and stores a new
        // closeCallback. So the object is hidden first, and the callback is moved out before it
        // runs, or it would be overwritten while running.
        std::exchange(closeCallback, {})();
    }).Unscaled();
}

// A reel.

void GatchaUIElement::Start() {
    // The cells are stacked upwards from the middle: 0, spacing, 2 * spacing and so on.
    for (int index = 0; index < Count(elements); ++index) {
        elements[index]->object->SetLocalPosition({0, static_cast<float>(index) * spacing, 0});
        FillAtRandom(elements[index]);
    }
    RefreshLock();
}

void GatchaUIElement::StartRolling() {
    // It may still be coming to rest from a hurried spin.
    Tweens(this).Complete();
    // Cells still easing into place are put at their ends; otherwise the tween and Update would
    // both move them.
    for (const auto& cell : elements) Tweens(cell->object).Complete();
    // An old value here would let RevealReward show the last reward before the reel has stopped.
    currentReward = {};
    isRolling = true;
    isStopping = false;
}

void GatchaUIElement::StopRolling(float duration) {
    // The reel rolls on until a cell next wraps; that cell becomes the one it stops on.
    isStopping = true;
    stopDuration = duration;
}

void GatchaUIElement::Update() {
    if (!isRolling) return;
    for (const auto& cell : elements) {
        cell->object->SetLocalY(HeightOf(cell) - Time::RealDelta() * defaultSpeed);
        // With a spacing of 200, a cell wraps once it is at -300 or lower.
        if (HeightOf(cell) > -kWrapDepth * spacing) continue;
        Wrap(cell);
        R::get->haptics->Haptic(HapticForce::Light);
        SoundManager::get->Play("talent_draw", 0.08f);
        if (!isStopping) continue;
        // Wrap has just filled the cell at random, so the paid reward has to be written after it.
        // The cell is above the window at that moment, and the change is not seen.
        if (destined) cell->Refresh(destined->amount, destined->currencyType);
        currentReward = cell;
    }
    // This waits for the end of the loop, so that all the cells have made this frame's step before
    // their distances to the middle are taken.
    if (currentReward) ComeToRest();
}

void GatchaUIElement::Wrap(Ref<SimpleCurrencyElement> cell) const {
    // Moving by the full height of the strip keeps the spacing even: four cells 200 apart send one
    // from -300 to 500.
    cell->object->SetLocalY(HeightOf(cell) + spacing * static_cast<float>(Count(elements)));
    FillAtRandom(cell);
}

void GatchaUIElement::ComeToRest() {
    // One more cell goes above the winner, so that the window is full when it rests.
    Wrap(std::ranges::min(Where(elements, [this](const auto& cell) { return cell != currentReward; }), {}, HeightOf));
    // All cells move by the winner's height, which puts it at 0. With cells at -100, 100, 300 and
    // the winner at 500, the lowest has just gone to 700; they rest at 200, -400, -200 and 0.
    const float movementLeft = HeightOf(currentReward);
    for (const auto& cell : elements)
        Tween::LocalMoveY(cell->object, HeightOf(cell) - movementLeft, stopDuration).Eased(Ease::OutBack).Unscaled();
    // Update stops moving the cells, which leaves them to the tweens. isStopping stays set until
    // those end, so that ToggleLock refuses a reel still in motion.
    isRolling = false;
    After(stopDuration, [this] { isStopping = false; }).Unscaled();
}

void GatchaUIElement::ToggleLock() {
    if (isRolling || isStopping) return;
    IsLocked = !IsLocked;
    RefreshLock();
    Tweens(chainVisual).Kill();
    Tween::PunchPosition(chainVisual, {0, -15, 0}, 0.2f, 10, 1);
}

// Unlike ToggleLock, this works in any state and does not shake the chain.
void GatchaUIElement::ForceUnlock() {
    IsLocked = false;
    RefreshLock();
}

void GatchaUIElement::RefreshLock() {
    for (const Ref<Object>& element : lockedElements) element->SetActive(IsLocked);
    for (const Ref<Object>& element : unlockedElements) element->SetActive(!IsLocked);
}

}  // namespace zolvane
