/*
 * Shows and hides the short messages laid over the battle. InitMessages switches them off, and the
 * show methods activate them again, mostly with a tween of their scale. The two wave-cleared
 * messages share PopInAndOut, which leaves its object active at scale 0, so each caller
 * deactivates it afterwards.
 */
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_settings.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

/// Grows a message from nothing, holds it, and shrinks it away.
Tween PopInAndOut(Ref<Object> message) {
    message->SetActive(true);
    message->SetLocalScale(0);
    return Tween::Timeline(message)
        .Append(Tween::Scale(message, 1, 0.5f).Eased(Ease::OutBack))
        .AppendInterval(1.5f)
        .Append(Tween::Scale(message, 0, 0.5f).Eased(Ease::InBack));
}

}  // namespace

void MenuIngame::InitMessages() {
    pvpApocalypseView->SetActive(false);
    tapToUnfreezeMessage->SetActive(false);
    socialModeWaveClearedMessageCont->SetActive(false);
    experiencePanel->SetActive(false);
}

void MenuIngame::ShowTapToUnfreezeMessage() {
    frozenItemMessageShowing = true;
    // Finishes a running tween, such as a shrink from the hide method, so that it does not work
    // against the new growth.
    Tweens(tapToUnfreezeMessage).Complete();
    tapToUnfreezeMessage->SetActive(true);
    tapToUnfreezeMessage->SetLocalScale(0);
    Tween::Scale(tapToUnfreezeMessage, 1, 0.3f).Eased(Ease::OutBack);
}

void MenuIngame::HideTapToUnfreezeMessage() {
    frozenItemMessageShowing = false;
    // Killed rather than completed, so a message caught while growing shrinks from the size it has
    // reached.
    Tweens(tapToUnfreezeMessage).Kill();
    Tween::Scale(tapToUnfreezeMessage, 0, 0.3f).Eased(Ease::InBack);
}

void MenuIngame::ShowExperienceText(int experienceCount, float initialDelay) {
    Run(ExperienceMessage(experienceCount, initialDelay));
}

Sequence MenuIngame::ExperienceMessage(int experienceCount, float initialDelay) {
    experiencePanel->SetLocalScale(0);
    co_await Seconds(initialDelay);
    experienceText->SetText(ToText(experienceCount));
    PopInAndOut(experiencePanel).Id("WaveClearedXPMessage");
    // PopInAndOut takes 0.5 + 1.5 + 0.5 = 2.5 seconds, so the panel is switched off just after it
    // has shrunk away.
    co_await Seconds(2.6f);
    experiencePanel->SetActive(false);
}

void MenuIngame::ShowSocialModeWaveClearedMessageWithAnim(int currentWave) {
    constexpr char kId[] = "WaveClearedSocialModeMessage";
    const int tokens = R::get->socialModeManager->GetTokensGained(currentWave);
    const Currency& currency = R::get->economyManager->GetCurrency(CurrencyType::EventScore);

    // An earlier message is brought to its end before the new one starts, so that its completion
    // cannot hide the new one.
    Tweens(kId).Complete();
    socialModeWaveClearedMessage->SetText(ToText(tokens) + currency.SpriteTag());
    PopInAndOut(socialModeWaveClearedMessageCont).Id(kId).OnComplete([this] {
        socialModeWaveClearedMessageCont->SetActive(false);
    });
    R::get->ui->menuBank->ShowCurrencyFX(CurrencyType::EventScore, socialModeWaveClearedMessage->object->Position(),
                                         tokens, /*fromUI=*/true, PlacementTransaction::GainEventScore);
}

void MenuIngame::DisplayApocalypse() {
    pvpApocalypseView->SetActive(true);
    // Unscaled, so slowing or pausing the game's time does not keep the view up longer.
    After(R::get->game->pvpManager->settings->apocalypseAnimationLength, [this] {
        pvpApocalypseView->SetActive(false);
    }).Unscaled();
}

}  // namespace zolvane
