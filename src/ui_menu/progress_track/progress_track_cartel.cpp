/*
 * Shows the player's level and the fill toward the next one, in two ways. UpdateVisual reads both
 * from the progress track manager, at the start and when experience is applied, while
 * ShowInGameAnimated plays a fill between values that its caller passes. The pulse, icon and shine
 * of the notification go on and off together.
 */
#include "ui_menu/progress_track/progress_track_cartel.h"

#include "foundation/boot/r.h"
#include "meta/progress_track/progress_track_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/progress_track/progress_track_menu.h"

namespace zolvane {
namespace {

constexpr char kPulseId[] = "TweenPulseProgressTrackCartel";
constexpr float kInitialDelay = 1;
constexpr float kFillSeconds = 0.5f;
constexpr float kStaySeconds = 2;
constexpr float kDisappearSeconds = 0.5f;

}  // namespace

void ProgressTrackCartel::Start() {
    object->SetActive(R::get->progressTrackManager->isEnabled());
    UpdateVisual();
}

void ProgressTrackCartel::OnEnable() {
    // The event is static and outlives the widget, so this must be paired with the Remove in
    // OnDisable.
    ProgressTrackManager::onApplyExperience.Add(this, [this] { UpdateVisual(); });
}

void ProgressTrackCartel::OnDisable() {
    ProgressTrackManager::onApplyExperience.Remove(this);
}

void ProgressTrackCartel::UpdateVisual() {
    const Ref<ProgressTrackManager> track = R::get->progressTrackManager;
    experienceText->SetText(ToText(track->playerLevel));
    fillBar->fillAmount = track->GetTotalAdvancementTowardNextLevel();

    const bool levelWaits = fillBar->fillAmount >= 1;
    // At level 5 with rewards taken up to 3, 3 < 5 holds and the widget pulses. At level 1 no
    // reward counts as waiting.
    const bool rewardWaits = track->levelLastRewardCollected < track->playerLevel && track->playerLevel >= 2;
    if (showNotification && (levelWaits || rewardWaits)) ShowNotifications();
}

void ProgressTrackCartel::ShowNotifications() {
    // Updates can come while the pulse runs; without this, endless tweens would pile up on one
    // scale.
    HideNotification();
    notificationIcon->SetActive(true);
    Tween::PunchScale(object, 0.125f, 0.9f, 1, 1).Loops(kEndless).Id(kPulseId);
    shine->SetEnabled(true);
}

void ProgressTrackCartel::HideNotification() {
    Tweens(kPulseId).Kill();
    // A pulse killed midway leaves the scale wherever it was.
    object->SetLocalScale(1);
    notificationIcon->SetActive(false);
    shine->SetEnabled(false);
}

void ProgressTrackCartel::ShowInGameAnimated(int nextLevel, float fromAdvancement, float toAdvancement,
                                             bool disappearAfter) {
    // The sequence stops before its tweens are killed, so that it cannot go on to start another
    // one that would compete with the new fill.
    filling.Stop();
    Tweens(content).Kill();
    Tweens(fillBar).Kill();
    filling = Run(AnimateFill(nextLevel, fromAdvancement, toAdvancement, disappearAfter));
}

Sequence ProgressTrackCartel::AnimateFill(int nextLevel, float from, float to, bool disappearAfter) {
    content->object->SetActive(true);
    fillBar->fillAmount = from;
    experienceText->SetText(ToText(from < 1 ? nextLevel - 1 : nextLevel));
    co_await Seconds(kInitialDelay);

    Tween::PunchScale(content->object, 0.1f, 0.3f);
    // An earlier showing may have faded the content to 0, or been cut short during the fade.
    content->alpha = 1;
    if (from < 1) co_await Tween::Field(fillBar, &Image::fillAmount, to, kFillSeconds).Eased(Ease::InOutCirc);
    experienceText->SetText(ToText(nextLevel - 1));
    if (!disappearAfter) co_return;

    co_await Seconds(kStaySeconds);
    co_await Tween::Fade(content, 0, kDisappearSeconds);
    Hide();
}

void ProgressTrackCartel::OnClick() {
    HideNotification();
    R::get->mainMenu->progressTrackMenu->Show();
}

}  // namespace zolvane
