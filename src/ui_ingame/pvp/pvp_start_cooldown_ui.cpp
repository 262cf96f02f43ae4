/*
 * Runs the countdown before the heroes attack from a single clock, `timeLeft`. Above zero it shows
 * numbers; from zero down to minus `fightVisualDuration` it shows the fight call; after that it
 * hides the object.
 */
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

namespace {

void SetShown(const std::vector<Ref<Text>>& texts, bool shown) {
    for (const auto& text : texts) text->object->SetActive(shown);
}

}  // namespace

void PvpStartCooldownUI::Show() {
    timeLeft = R::get->game->pvpManager->settings->delayBeforeHeroAttack;
    SetShown(fightTexts, false);
    object->SetActive(true);
    ShowNumber();
}

void PvpStartCooldownUI::Update() {
    // The whole part is taken before and after the step, so the number is redrawn, and its
    // animation replayed, once a second and not on every frame.
    const int wholeBefore = TruncateToInt(timeLeft);
    timeLeft -= Time::Delta();
    if (timeLeft > 0) {
        if (TruncateToInt(timeLeft) != wholeBefore) ShowNumber();
    } else if (timeLeft > -fightVisualDuration) {
        SetShown(timerTexts, false);
        SetShown(fightTexts, true);
    } else {
        Hide();
    }
}

void PvpStartCooldownUI::ShowNumber() {
    // Rounded up for display: 2.5 seconds left reads as 3, and 0.4 as 1.
    for (const auto& text : timerTexts) text->SetText(ToText(TruncateToInt(timeLeft) + 1));
    // Activating them anew replays their animation.
    SetShown(timerTexts, false);
    SetShown(timerTexts, true);
}

}  // namespace zolvane
