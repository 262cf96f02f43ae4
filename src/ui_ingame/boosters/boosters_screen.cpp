/*
 * Deals the available boosters out to the panels and carries a choice, or a skip, through to the
 * loot phase. A panel whose purchase succeeds grants its own booster, then hands itself to the
 * screen, which fades out everything else and plays the closing animation. Panels reach the screen
 * through the pointer that Init gives them, so Init must run before a purchase can complete. The
 * `chosen` flag lets only the first purchase count.
 */
#include "ui_ingame/boosters/boosters_screen.h"

#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/booster_data.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/u.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

constexpr float kPanelFadeSeconds = 0.3f;
constexpr float kStepSeconds = 0.5f;
constexpr float kFadeOutAt = 1.25f;
constexpr float kChoiceSeconds = 1.75f;

// Swings the panel between its present height and a random one above or below it, without end.
// Distance and duration differ per panel, so they don't move in step.
void Bob(Ref<Object> panel) {
    const int distance = Random::Range(25, 50);
    const float to = panel->AnchoredPosition().y + static_cast<float>(distance * U::RandomSign());
    Tween::AnchoredMoveY(panel, to, Random::Range(2.0f, 3.0f)).Eased(Ease::InOutSine).Loops(kEndless, LoopType::Yoyo);
}

}  // namespace

void BoosterPanel::Init(Ref<BoostersScreen> owner) {
    screen = owner;
    purchaseButton->SetRV([this] { OnAdWatched(); }, {}, PlacementTransaction::BoosterAd);
}

void BoosterPanel::SetUp(Shared<BoosterData> data) {
    currentData = data;
    icon->sprite = data->icon;
    background->color = R::get->boostersManager->GetBoosterColor(data->rarity);
    titleText->SetText(data->GetTitle());
    descriptionText->SetText(data->GetDescription());
}

void BoosterPanel::OnAdWatched() {
    // A purchase can complete after another panel was taken, and would then grant a second
    // booster.
    if (screen->HasChosen()) return;
    R::get->boostersManager->OnPurchaseBooster(currentData);
    screen->DoChosenPanelAnimation(this);
}

void BoosterPanel::Pop() {
    background->object->SetActive(false);
    popFX->SetActive(true);
    SoundManager::get->Play("gain_item");
}

void BoosterPanel::FadeOut() {
    Tween::Fade(canvasGroup, 0, kPanelFadeSeconds);
}

void BoostersScreen::Init() {
    for (const Ref<BoosterPanel>& panel : panels) panel->Init(this);
    Hide();
}

void BoostersScreen::Show() {
    object->SetActive(true);
    // Only a stopped clock is reset; any other speed is kept.
    if (Time::scale == 0) Time::scale = 1;
    const std::vector<Shared<BoosterData>> offers = R::get->boostersManager->GetRandomAvailableBoosters();
    for (int index = 0; index < Count(panels); ++index) {
        const Ref<BoosterPanel> panel = panels.at(index);
        panel->object->SetActive(index < Count(offers));
        // With two offers and three panels, the third is switched off and keeps its old data.
        if (index >= Count(offers)) continue;
        panel->SetUp(offers.at(index));
        Bob(panel->object);
    }
}

void BoostersScreen::ClickSkipButton() {
    R::get->game->GoToLootAfterBoosters();
    Hide();
}

void BoostersScreen::DoChosenPanelAnimation(Ref<BoosterPanel> panel) {
    chosen = true;
    for (const Ref<BoosterPanel>& each : panels) {
        each->canvasGroup->interactable = false;
        if (each != panel) each->FadeOut();
    }
    Tween::Fade(titleCanvasGroup, 0, kStepSeconds);
    continueButton->SetActive(false);
    panel->purchaseButton->object->SetActive(false);
    Run(PresentChoice(panel));
}

Sequence BoostersScreen::PresentChoice(Ref<BoosterPanel> panel) {
    // The endless bobbing would otherwise fight the move to the centre over the panel's position.
    Tweens(panel->object).Kill();
    Tween::Timeline(panel->object)
        .Append(Tween::AnchoredMove(panel->object, {0, 0}, kStepSeconds))
        .AppendCallback([panel] { panel->Pop(); })
        .Append(Tween::Scale(panel->object, 1.5f, kStepSeconds))
        .Append(Tween::AnchoredMove(panel->object, {0, 100}, 0.75f))
        .Insert(kFadeOutAt, Tween::Fade(panel->canvasGroup, 0, kPanelFadeSeconds))
        .Insert(kFadeOutAt, Tween::Fade(background, 0, kStepSeconds));
    co_await Seconds(kChoiceSeconds);
    Hide();
    R::get->game->GoToLootAfterBoosters();
}

}  // namespace zolvane
