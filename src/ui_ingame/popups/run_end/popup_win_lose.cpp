/*
 * Presents the reward at the end of a run, offers it multiplied or plain, and takes the player
 * back to the menu. Show starts AnimShow, which sets up the offer and counts the number up. Either
 * button then leads to PayAndLeave, which accepts one call, waits briefly and goes on to
 * ClickButtonContinue to save and leave. The winning popups add texts that stay folded away until
 * their moment in the animation.
 */
#include "ui_ingame/popups/run_end/popup_win_lose.h"

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/popups/run_end/progress_bar_win_lose.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/loading_overlay.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

constexpr float kShowDelay = 0.35f;
/// A run that got no further than this share of its waves is wrapped up quickly.
constexpr float kEarlyShare = 0.2f;
constexpr float kQuickCountSeconds = 0.4f;
constexpr float kRestAfterCount = 0.45f;
constexpr float kOverlayDelay = 1.05f;
constexpr float kLeaveSeconds = 2;

const Currency& CurrencyOf(CurrencyType type) {
    return R::get->economyManager->GetCurrency(type);
}

// Used in Init, so that PopIn can later bring the text in from 0.6 of its size. OutBack carries it
// slightly past full size before it settles.
void FoldAway(Ref<Text> text) {
    text->SetAlpha(0);
    text->object->SetLocalScale(0.6f);
}

void PopIn(Ref<Text> text) {
    Tween::Scale(text->object, 1, 0.3f).Eased(Ease::OutBack);
    Tween::Fade(text, 1, 0.15f);
}

}  // namespace

void PopupWinLose::Init() {
    // A popup may have no bar, but it then needs an AnimShow of its own, as the one here uses the
    // bar unchecked.
    if (progressBar) progressBar->Init();
    PopupBase::Init();
}

void PopupWinLose::Show(int reward, bool instantBackground) {
    // The run may have ended at another speed, so normal time is set before the animation starts.
    Time::scale = 1;
    // Doubled before anything else reads it, so both offers grow: 100 becomes 200, and with a
    // multiplier of 3 the larger offer is 600.
    if (R::get->boostersManager->HasActiveBooster(BoosterType::SoftBet)) reward *= 2;

    delayCloseButton = EndedEarly() ? 3 : 4.5f;
    buttonCloseText->SetText(Format(Localization::GetTranslation("Popup.Loose.NoThanks"), reward,
                                    CurrencyOf(CurrencyType::Soft).currencySpriteAtlasSpriteName));
    // The multiplied reward costs a premium player nothing.
    closeButton->SetActive(!ZolvaneIAP::get->HasPremium());

    R::get->ui->achievementCompletedCartel->GiveWayToRunEnd();
    ShowWithScale(false, instantBackground, kShowDelay);
    Run(AnimShow(reward));
}

bool PopupWinLose::EndedEarly() {
    const int maxWave = R::get->levelManager->level->data->maxWave();
    // With 20 waves the limit is 4: a currentWave of 4 still counts as early, 5 does not.
    return static_cast<float>(maxWave) * kEarlyShare >= static_cast<float>(R::get->game->currentWave);
}

Sequence PopupWinLose::AnimShow(int originalReward) {
    OfferReward(originalReward);
    co_await Seconds(1.1f);
    // EndAnimShow is reached after 1.1 + 0.4 + 0.45 = 1.95 seconds when the run ended early, and
    // after 1.1 + 1.85 + 0.45 = 3.4 otherwise. The bar and the number share this duration, so they
    // finish together.
    const float seconds = EndedEarly() ? kQuickCountSeconds : 1.85f;
    progressBar->StartAnim(seconds);
    CountRewardUp(seconds);
    co_await Seconds(seconds + kRestAfterCount);
    EndAnimShow();
}

void PopupWinLose::OfferReward(int originalReward) {
    // Must be stored before the counting starts, because MultipliedReward works from it.
    levelReward = originalReward;
    ShowReward(0);
    multiplierText->SetText(Format("x{0}", R::get->economyManager->LootsEconomy()->endGameRewardsRVMultiplier));
    buttonPurchase->SetRV([this] { GetMultipliedReward(); }, Localization::GetTranslation("Popups.GetReward"),
                          PlacementTransaction::GameOver);
}

void PopupWinLose::CountRewardUp(float seconds) {
    // Counts up to the multiplied amount, not the plain one, fast at first and slower towards the
    // end. Each step is rounded, so the text shows whole numbers.
    Tween::Value(this, 0, static_cast<float>(MultipliedReward()), seconds, [this](float value) {
        ShowReward(RoundToInt(value));
    }).Eased(Ease::OutCirc);
}

int PopupWinLose::MultipliedReward() const {
    return levelReward * R::get->economyManager->LootsEconomy()->endGameRewardsRVMultiplier;
}

void PopupWinLose::ShowReward(int value) {
    textReward->SetText(ToText(value) + CurrencyOf(CurrencyType::Soft).SpriteTag());
}

void PopupWinLose::GetMultipliedReward() {
    Run(PayAndLeave(MultipliedReward(), textReward->object));
}

void PopupWinLose::GetSmallReward() {
    Run(PayAndLeave(levelReward, closeButton));
}

Sequence PopupWinLose::PayAndLeave(int amount, Ref<Object> origin) {
    // Both buttons end up here, and the first call alone goes on; a later one returns before it
    // can pay again.
    if (std::exchange(paid, true)) co_return;
    canvas->interactable = false;
    // A reward of 0 skips the effects but still goes on to the menu.
    if (amount > 0) {
        R::get->ui->menuBank->ShowCurrencyFX(CurrencyType::Soft, origin->Position(), amount, true,
                                             PlacementTransaction::GameOver);
        Tween::PunchScale(textReward->object, 0.35f, 0.45f, 1, 1);
    }
    After(kOverlayDelay, [] { R::get->ui->loadingOverlay->Show(); }).Unscaled();

    // The wait ends at the first press or after two seconds, whichever comes first.
    const double leaveAt = Time::Now() + kLeaveSeconds;
    for (bool pressed = false; !pressed && Time::Now() <= leaveAt;) {
        // Waiting a frame before reading the pointer keeps a press in the frame of the call from
        // cutting the wait short.
        co_await NextFrame();
        pressed = Input::WasPointerPressedThisFrame();
    }
    ClickButtonContinue();
}

void PopupWinLose::ClickButtonContinue() {
    R::get->economyManager->SaveAllCurrencyValues();
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
    R::get->LoadMainMenu();
}

void PopupWin::Init() {
    // Hidden until EndAnimShow, so that the text appears after the count.
    FoldAway(completionText);
    reducedRewardsText->object->SetActive(
        R::get->economyManager->LootsEconomy()->DoYouGetReducedReward(R::get->currentLevelGlobal));
    PopupWinLose::Init();
}

void PopupWin::EndAnimShow() {
    PopIn(completionText);
    finaleFX->SetActive(true);
}

void PopupWinSocialMode::Init() {
    FoldAway(tokensText);
    PopupWinLose::Init();
}

void PopupWinSocialMode::Show(int reward, int tokensReward, bool instantBackground) {
    tokensText->SetText(ToText(tokensReward) + " " + CurrencyOf(CurrencyType::EventScore).SpriteTag());
    Show(reward, instantBackground);
}

Sequence PopupWinSocialMode::AnimShow(int originalReward) {
    // Uses neither the progress bar nor EndAnimShow: the tokens come in first, and the count
    // starts half a second later.
    PopIn(tokensText);
    OfferReward(originalReward);
    co_await Seconds(0.5f);
    CountRewardUp(EndedEarly() ? kQuickCountSeconds : 0.85f);
}

void PopupWinSocialMode::ClickButtonContinue() {
    // Cleared before the base call, which goes on to load the menu.
    SaveManager::get->SetLeftDuringAGame(false);
    PopupWinLose::ClickButtonContinue();
}

}  // namespace zolvane
