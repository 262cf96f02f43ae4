/*
 * Shows the share of the level's waves that the run reached, as a fill, a percentage, a wave count
 * and a walking hero. Init sets the picture and the zero state, and AnimBar then moves all four
 * over the same duration, so that they agree at every moment. Once they arrive, the hero jumps or
 * falls.
 */
#include "ui_ingame/popups/run_end/progress_bar_win_lose.h"

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"

namespace zolvane {
namespace {

// Both endless walking tweens carry this id, so AnimBar can end them together without touching the
// others.
constexpr char kWalkId[] = "HeroWalkUI";
constexpr float kStepSeconds = 0.25f;
/// The hero ends a little ahead of the fill.
constexpr float kWalkOvershoot = 1.05f;

int MaxWave() {
    return R::get->levelManager->level->data->maxWave();
}

}  // namespace

void ProgressBarWinLose::Init() {
    character->sprite = R::get->GS->GetEquippedHero()->CurrentPortrait();
    barFill->fillAmount = 0;
    ShowPercent(0);
    ShowWave(0);
}

Sequence ProgressBarWinLose::AnimBar(float duration) {
    const auto wave = static_cast<float>(R::get->game->currentWave);
    // Wave 6 of 20 gives 0.3: the fill stops at 0.3, the text at 30%, and the hero at 630 * 0.3 *
    // 1.05 = 198.45 along the path. The casts keep this from being a whole-number division.
    const float ratio = wave / static_cast<float>(MaxWave());
    Tween::Field(barFill, &Image::fillAmount, ratio, duration);
    Tween::Value(this, 0, ratio * 100, duration, [this](float value) { ShowPercent(RoundToInt(value)); });
    Tween::Value(this, 0, wave, duration, [this](float value) { ShowWave(RoundToInt(value)); });
    Tween::AnchoredMoveX(characterCont, bar->Size().x * ratio * kWalkOvershoot, duration);
    StartWalking();

    co_await Seconds(duration);
    Tweens(kWalkId).Complete();
    const Ref<Object> hero = character->object;
    // Only a run through all the waves earns the jump. Otherwise the hero tips over by 90 degrees
    // around the feet, where the layout puts the pivot, and the relative move shifts the picture
    // 50 sideways and 45 up meanwhile.
    if (ratio >= 1) {
        Tween::LocalJump(hero, hero->LocalPosition(), 20, 1, 0.3f).Loops(2);
    } else {
        Tween::LocalRotate(hero, {0, 0, 90}, 0.4f).Eased(Ease::InQuad);
        Tween::AnchoredMove(hero, {50, 45}, 0.4f).Relative().Eased(Ease::InQuad);
    }
}

// A sway to each side makes a cycle of half a second, with one hop to every step.
void ProgressBarWinLose::StartWalking() {
    const Ref<Object> hero = character->object;
    Tween::Timeline(hero)
        .Append(Tween::PunchRotation(hero, {0, 0, 6}, kStepSeconds, 1, 1))
        .Append(Tween::PunchRotation(hero, {0, 0, -6}, kStepSeconds, 1, 1))
        .Loops(kEndless)
        .Id(kWalkId);
    Tween::PunchPosition(hero, {0, 10, 0}, kStepSeconds, 1, 1).Loops(kEndless).Id(kWalkId);
}

void ProgressBarWinLose::ShowPercent(int percent) {
    textPercent->SetText(ToText(percent) + "%");
}

void ProgressBarWinLose::ShowWave(int wave) {
    textWaves->SetText(Format("{0}  {1}/{2}", Localization::GetTranslation("Generic.Wave"), wave, MaxWave()));
}

}  // namespace zolvane
