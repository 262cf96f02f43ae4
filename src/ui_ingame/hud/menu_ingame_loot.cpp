/*
 * Runs the controls around a loot phase: the fight and reroll buttons, the paid story's panel and
 * the offer of coins for a video. There are two sets of fight and reroll buttons, and
 * run::IsPaidStory picks the one that the other methods reach through BattleButton and
 * ButtonRerollLoot. InitLootControls has to run first, since it wires the video button and puts
 * the paid panel away. While that panel is up, Update polls the layout, the hero's life and the
 * prices every frame, and each refresh compares with what is already displayed before it touches a
 * widget.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/hud_metrics.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/button_reroll.h"

namespace zolvane {
namespace {

constexpr char kTutoRerollTooltipId[] = "tuto.reroll";
constexpr float kTutoRerollTooltipDelay = 0.8f;
constexpr float kRVButtonShowDuration = 0.35f;
constexpr float kRVButtonHideDuration = 0.2f;

Ref<Bag> PlayerBag() {
    return R::get->game->bagZone->bag;
}

/// The loot that is still to be bought with coins.
std::vector<Ref<Item>> LootForSale() {
    return Where(R::get->game->LootZone()->currentLoot,
                 [](const Ref<Item>& item) { return item && !item->purchased && !item->lockedBehindRV; });
}

bool IsTooExpensive(const Ref<Item>& item) {
    return !item->CanBePurchased();
}

bool IsNothingAffordable() {
    // all_of is true for an empty list, so without the first test a sold-out shop would count as
    // one where nothing is affordable.
    const std::vector<Ref<Item>> loot = LootForSale();
    return !loot.empty() && std::ranges::all_of(loot, IsTooExpensive);
}

}  // namespace

void MenuIngame::InitLootControls() {
    classicButtonsParent->SetActive(!run::IsPaidStory());
    storyModePaidItemsButtonsParent->SetActive(run::IsPaidStory());
    BattleButton()->SetText(Localization::GetTranslation("Gameplay.Go"));
    RefreshButtonsReroll();

    const bool isPremium = ZolvaneIAP::get->HasPremium();
    // The offer reads as a word, the reward and the coin's sprite with no space between the last
    // two. Premium players get the Generic.Claim word, others Generic.Gain.
    const std::string offer =
        Format("{0} {1}{2}", Localization::GetTranslation(isPremium ? "Generic.Claim" : "Generic.Gain"),
               RemoteConfigsLoader::PaidIGItems.baseRVCurrencyReward,
               R::get->economyManager->GetCurrency(CurrencyType::Ingame).SpriteTag());
    rvForCurrencyButton->SetRV(Weak(this, [this] { OnAdWatchedForCurrency(); }), offer,
                               PlacementTransaction::BattleGainIngame);

    storyModePaidItemsCurrencyPanel->Init();
    storyModePaidItemsCurrencyPanel->Hide();
    storyModePaidItemsLifePanel->SetActive(false);
    storyModePaidItemsWaveText->object->SetActive(false);
}

Ref<ButtonCool> MenuIngame::BattleButton() const {
    return run::IsPaidStory() ? storyModePaidItemsBattleButton : classicBattleButton;
}

Ref<ButtonReroll> MenuIngame::ButtonRerollLoot() const {
    return run::IsPaidStory() ? storyModePaidItemsButtonRerollLoot : buttonRerollLoot;
}

void MenuIngame::ShowBattleButton() {
    const Ref<Object> reroll = ButtonRerollLoot()->object;
    BattleButton()->object->SetActive(true);
    reroll->SetActive(true);
    RefreshButtonsReroll();

    if (!TutoTooltipManager::get || TutoTooltipManager::get->IsSeen(kTutoRerollTooltipId)) return;
    // The fight may start within the 0.8 seconds and hide the button, so the tooltip checks that
    // its target is still visible before it is shown.
    Tween::After(reroll, kTutoRerollTooltipDelay, [reroll] {
        if (reroll->IsActiveInScene())
            TutoTooltipManager::get->ShowOnce(kTutoRerollTooltipId, reroll, "Tuto.Reroll",
                                              TutoTooltipManager::kNoTimeLimit);
    }).Unscaled();
}

void MenuIngame::HideBattleButton() {
    // Returns at once when the paid panel is not up, so this method serves both modes.
    HideStoryModePaidItemsLoot();
    BattleButton()->object->SetActive(false);
    ButtonRerollLoot()->object->SetActive(false);
    R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
}

void MenuIngame::ClickResolutionButton() {
    // Comes before StartBattle, so that no item is still in mid-drag when the battle begins.
    PlayerBag()->DestroyDraggingItems();
    R::get->game->StartBattle();
}

// Rerolling the loot.

void MenuIngame::RefreshButtonsReroll() {
    // An error is logged and goes no further, so callers such as RerollLoot and ShowBattleButton
    // carry on.
    try {
        popupGameplayUpgrades->RefreshCurrency();
        const int basePrice =
            R::get->economyManager->CostsEconomy()->GetCostToReroll(CostsEconomyData::RerollPlace::Loot);
        const float multiplier = PlayerBag()->rerollPriceMultiply;
        // A base price of 20 with a multiplier of 0.75 gives 15, and the multiplier differing from
        // 1 marks the price as changed by a quirk.
        const int price = RoundToInt(static_cast<float>(basePrice) * multiplier);
        // The button stays pressable when the player is short of coins, because that press leads
        // to OfferRerollForHard. The price is captured by value, so a new cost or multiplier
        // reaches that callback only through another refresh.
        ButtonRerollLoot()->SetCurrencyPrice(price, /*hasQuirkDiscount=*/multiplier != 1, CurrencyType::Ingame,
                                             Weak(this, [this] { RerollLoot(); }),
                                             Weak(this, [this, price] { OfferRerollForHard(price); }), "",
                                             PlacementTransaction::Reroll, /*disableIfTooExpensive=*/false);
    } catch (const std::exception& error) {
        Log::Error(std::string("Error when refreshing reroll buttons.") + error.what());
    }
}

void MenuIngame::OfferRerollForHard(int price) {
    const Ref<ButtonReroll> button = ButtonRerollLoot();
    // Only the gap is asked for: at a price of 30 with 12 coins held, missing is 18. The callback
    // then presses the reroll button again, so the reroll takes the same path as an ordinary
    // press.
    const int missing = price - R::get->economyManager->GetValue(CurrencyType::Ingame);
    R::get->ui->popupRerollWithHard->Show({{CurrencyType::Ingame, missing}},
                                          Weak(button, [button] { button->OnClick(); }), PlacementTransaction::Reroll);
}

void MenuIngame::RerollLoot() {
    const Ref<GameManager> game = R::get->game;
    // A free reroll uses up the allowance and leaves both counters alone. Only the others are
    // counted, for the run and for the wave.
    if (game->freeRerollLeft > 0) {
        --game->freeRerollLeft;
    } else {
        ++game->rerollCount;
        ++game->rerollCountThisWave;
    }
    R::get->questsManager->OnReroll();
    game->LootZone()->Reroll();
    PlayerBag()->OnRerollDone();
    // Stays last, so that the price is worked out from the counters and the bag's multiplier as
    // they stand after the reroll.
    RefreshButtonsReroll();
}

// The panel of the paid-items mode.

void MenuIngame::ShowStoryModePaidItemsLoot() {
    // std::exchange sets the flag and returns its old value, so a second call while the panel is
    // up changes nothing. The same flag lets Update do its work.
    if (std::exchange(storyModePaidItemsLootShown, true)) return;
    storyModePaidItemsCurrencyPanel->Show();
    // The override lasts until HideStoryModePaidItemsLoot clears it, so the two methods must stay
    // paired.
    R::get->ui->menuBank->SetPanelOverride(CurrencyType::Ingame, storyModePaidItemsCurrencyPanel);
    storyModePaidItemsLifePanel->SetActive(true);
    storyModePaidItemsWaveText->object->SetActive(true);
    storyModePaidItemsWaveText->SetText(Localization::GetTranslation("Generic.Wave") + " " + WaveNumberText());
    RefreshStoryModePaidItemsEnemies();
    // Forced, because the remembered values may already equal the hero's, and the text would then
    // not be written.
    RefreshStoryModePaidItemsLife(/*force=*/true);
    HideRVForCurrencyButton(/*instant=*/true);
}

void MenuIngame::HideStoryModePaidItemsLoot() {
    if (!std::exchange(storyModePaidItemsLootShown, false)) return;
    HideRVForCurrencyButton(/*instant=*/true);
    R::get->ui->menuBank->ClearPanelOverride(CurrencyType::Ingame);
    storyModePaidItemsCurrencyPanel->Hide();
    storyModePaidItemsLifePanel->SetActive(false);
    storyModePaidItemsWaveText->object->SetActive(false);
    storyModePaidItemsEnemiesCont->SetActive(false);
}

void MenuIngame::RefreshStoryModePaidItemsEnemies() {
    const Shared<NewLevelData> level = R::get->levelManager->level->data;
    std::vector<Ref<Enemy>> enemies;
    // Social mode leaves the list empty, which hides the whole container at the end.
    if (!R::get->game->inSocialMode) enemies = level->GetEnemiesInWave(level->GetWaveData(R::get->game->currentWave));

    auto& icons = storyModePaidItemsEnemyIcons;
    while (icons.size() < enemies.size()) icons.push_back(Clone(enemyIconTemplate, storyModePaidItemsEnemiesCont));
    // Icons are cloned when there are too few and kept afterwards. With five icons from an earlier
    // wave and three enemies now, the last two are only deactivated.
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->object->SetActive(i < enemies.size());
        if (i < enemies.size()) icons[i]->SetupCommonScale(enemies[i]);
    }
    storyModePaidItemsEnemiesCont->SetActive(!enemies.empty());
}

void MenuIngame::RefreshStoryModePaidItemsLife(bool force) {
    const Ref<Hero> hero = R::get->game->battleManager->hero;
    // Update comes here every frame, so the text is rebuilt only when the life or its maximum has
    // changed.
    if (!force && hero->currentLife.Value() == displayedLife && hero->maxLife == displayedMaxLife) return;
    displayedLife = hero->currentLife.Value();
    displayedMaxLife = hero->maxLife;
    storyModePaidItemsLifeText->SetText(Format("HP: {0}/{1}", displayedLife, displayedMaxLife));
}

/// The stat cards rise with the bag's rows, into the second row of the top: from then on the life and the enemies
/// stand under the cards, where the bag, drawn smaller to fit, leaves room.
void MenuIngame::PlaceLifeAndEnemies() {
    const Rect cards = R::get->ui->menuCards->cardDPS->object->WorldRect();
    // World heights grow upwards and kFirstRowY is an offset from the top edge, hence the sum.
    // Half a button further down is the lower edge of the first row.
    const float firstRowBottom = Screen::Size().y + hud::kFirstRowY - kit::kTouchSize / 2;
    // The row needs its own height and a gap on either side. If the height were 80 and the gap 10,
    // 100 units would have to be free between the buttons and the cards.
    const bool roomAbove = firstRowBottom - cards.max.y >= hud::kPaidRowHeight + 2 * hud::kPaidRowGap;
    const float middle =
        roomAbove ? (firstRowBottom + cards.max.y) / 2 : cards.min.y - hud::kPaidRowGap - hud::kPaidRowHeight / 2;
    for (const Ref<Object>& part : {storyModePaidItemsLifePanel, storyModePaidItemsEnemiesCont}) {
        // The distance is measured in world space and added to the anchored position, so both
        // parts keep their own anchors and still share one middle line. Shifts up to 0.01 are
        // ignored, which avoids moving them every frame over rounding.
        const float shift = middle - part->WorldRect().Center().y;
        if (std::abs(shift) > 0.01f) part->SetAnchoredY(part->AnchoredPosition().y + shift);
    }
}

void MenuIngame::Update() {
    if (!storyModePaidItemsLootShown) return;
    PlaceLifeAndEnemies();
    RefreshStoryModePaidItemsLife(/*force=*/false);
    RefreshCallToAction();
    RefreshRVForCurrencyButton();
}

// On the first level, a player who can buy nothing more is nudged on to the fight.
void MenuIngame::RefreshCallToAction() {
    const Ref<ButtonCool> fight = BattleButton();
    const bool wanted = R::get->currentLevelGlobal == 0 && !R::get->game->inSocialMode && fight->button->interactable &&
                        IsNothingAffordable();
    // The question is asked every frame, so the button is touched only when the answer changes.
    if (wanted == fight->IsCallToActionActive()) return;
    wanted ? fight->EnableCallToAction() : fight->DisableCallToAction();
}

// Coins for a video.

void MenuIngame::RefreshRVForCurrencyButton() {
    // The order matters: the chance roll in CanOfferRVForCurrency is made only once some item is
    // beyond the player's means.
    const bool wanted = Any(LootForSale(), IsTooExpensive) && CanOfferRVForCurrency();
    if (wanted == rvForCurrencyButtonShown) return;
    wanted ? ShowRVForCurrencyButton() : HideRVForCurrencyButton(/*instant=*/false);
}

bool MenuIngame::CanOfferRVForCurrency() {
    const auto& config = RemoteConfigsLoader::PaidIGItems;
    const Ref<GameManager> game = R::get->game;
    // Levels count from zero and the configured chapter from one. With an unlock chapter of 3, a
    // highest level of 0 or 1 is refused and 2 passes.
    if (R::get->maxLevelGlobal < config.rvCurrencyUnlockChapter - 1) return false;
    if (game->rvCurrencyWatchedThisGame >= config.rvCurrencyMaxPerLevel) return false;
    if (config.rvCurrencyCooldown > Time::RealNow() - game->lastRVCurrencyWatchedTime) return false;

    // This asks whether a roll has been made, not whether it succeeded. The result is kept because
    // Update comes here every frame, and with a fresh roll each time even a small chance would
    // soon come up. At a chance of 0.3, a roll of 0.25 succeeds and one of 0.3 fails.
    if (!rvForCurrencyRollSucceeded) {
        const float roll = Random::Value();
        rvForCurrencyRollSucceeded = roll < config.rvCurrencyAppearanceChance;
        Log::Info(Format("Can see RV to get gold ? rdValue = {0} - rvForCurrencyRolledThisLoot = True", roll));
    }
    return *rvForCurrencyRollSucceeded;
}

void MenuIngame::ShowRVForCurrencyButton() {
    const Ref<Object> button = rvForCurrencyButton->object;
    rvForCurrencyButtonShown = true;
    // A hide that is still shrinking has to be stopped, or its end would deactivate the button
    // that is being shown.
    Tweens(button).Kill();
    button->SetActive(true);
    rvForCurrencyButton->button->interactable = true;
    button->SetLocalScale(0);
    Tween::Scale(button, 1, kRVButtonShowDuration).Eased(Ease::OutBack);
}

void MenuIngame::HideRVForCurrencyButton(bool instant) {
    const Ref<Object> button = rvForCurrencyButton->object;
    rvForCurrencyButtonShown = false;
    rvForCurrencyButton->button->interactable = false;
    Tweens(button).Kill();
    // The shrink ends at scale 0, so the scale is put back to 1 once the object is inactive.
    const Action putAway = [button] {
        button->SetActive(false);
        button->SetLocalScale(1);
    };
    if (instant || !button->IsActiveInScene()) {
        putAway();
    } else {
        Tween::Scale(button, 0, kRVButtonHideDuration).Eased(Ease::InBack).OnComplete(putAway);
    }
}

void MenuIngame::EnableRVGainCurrencyButton() {
    rvForCurrencyButton->Enable();
}

void MenuIngame::OnAdWatchedForCurrency() {
    const Ref<GameManager> game = R::get->game;
    ++game->rvCurrencyWatchedThisGame;
    // CanOfferRVForCurrency counts the cooldown from this moment, so with a cooldown above zero
    // the following updates withdraw the offer.
    game->lastRVCurrencyWatchedTime = static_cast<float>(Time::RealNow());
    R::get->ui->menuBank->ShowCurrencyFX(CurrencyType::Ingame, rvForCurrencyButton->object->Position(),
                                         RemoteConfigsLoader::PaidIGItems.baseRVCurrencyReward, /*fromUI=*/true,
                                         PlacementTransaction::BattleGainIngame);
    game->LootZone()->RefreshPrice();
    // Blocks another press on the same offer. ShowRVForCurrencyButton makes the button pressable
    // again.
    rvForCurrencyButton->button->interactable = false;
}

}  // namespace zolvane
