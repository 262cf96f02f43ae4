/*
 * Draws one level of the track and the state of its reward. Init sets everything at once from the
 * manager's numbers, while the two sequences replay a change that the manager has already made:
 * the fill plays on the line being left, then the unlock on the line being reached. A press on the
 * reward is passed to the menu, which takes it and refreshes the listed lines.
 */
#include "ui_menu/progress_track/progress_track_line.h"

#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/progress_track/progress_track_menu.h"

namespace zolvane {
namespace {

using RewardType = ProgressTrackLine::Reward::RewardType;

/// The share of a level that fills in a second.
constexpr float kVerticalFillSpeed = 2.5f;
constexpr float kHorizontalFillSeconds = 0.3f;
constexpr float kExperienceFlightSeconds = 1;
constexpr float kPauseAfterUnlock = 0.1f;

}  // namespace

void ProgressTrackLine::Init(int lineLevel, bool isFirstLine) {
    const Ref<ProgressTrackManager> track = R::get->progressTrackManager;
    level = lineLevel;
    // Levels count from 1 and the table from 0, so level 1 reads entry 0.
    linkedReward = track->data->levelUnlocks.at(level - 1);
    object->name = "Level" + ToText(level);

    const bool reached = level <= track->playerLevel;
    levelText->SetText(ToText(level));
    levelTextContainer->sprite = reached ? backgroundLevelUnlocked : backgroundLevelLocked;
    horizontalFillBar->fillAmount = reached ? 1 : 0;
    verticalFillBar->fillAmount = reached ? 1 : 0;
    if (level == track->playerLevel) verticalFillBar->fillAmount = track->GetValidatedAdvancementTowardNextLevel();
    // No track leads down from the last level, and none leads up from level 1.
    verticalFillBar->object->Parent()->SetActive(level < track->levelMaximum());
    verticalFillBarPreviousLevel->SetActive(isFirstLine && level > 1);

    ShowReward();
    RefreshRewardState();
}

void ProgressTrackLine::ShowReward() {
    const bool hasReward = linkedReward.rewardType != RewardType::None;
    rewardContainer->SetActive(hasReward);
    horizontalFillBar->object->Parent()->SetActive(hasReward);

    if (linkedReward.rewardType == RewardType::Currency) {
        rewardIcon->sprite = R::get->economyManager->GetCurrency(linkedReward.currency).icon;
        rewardQuantityText->SetText(ToText(linkedReward.currencyQuantity));
    } else if (hasReward) {
        const Ref<Item> item = linkedReward.item;
        rewardIcon->sprite = iconChest;
        GameAssets::Items()->SetUpImage(rewardItemIcon, item, item->fallbackBaseSkin, 0);
        const int cells = Count(item->listSlots);
        const bool isTurned = rewardItemIcon->object->LocalRotation().z != 0;
        // A single cell is shrunk to 0.8 and a turned item of three cells enlarged to 1.6; three
        // cells that are not turned stay at 1.
        rewardItemIcon->object->SetLocalScale(cells == 1 ? 0.8f : cells == 3 && isTurned ? 1.6f : 1);
    }
}

void ProgressTrackLine::RefreshRewardState() {
    const Ref<ProgressTrackManager> track = R::get->progressTrackManager;
    const bool collected = level <= track->levelLastRewardCollected;
    // With the player at level 5 and rewards taken up to 3, levels 1 to 3 are collected, 4 and 5
    // available, and 6 locked.
    const bool available = !collected && level <= track->playerLevel;
    rewardState = collected ? RewardState::Collected : available ? RewardState::Available : RewardState::Locked;

    rewardAvailableIcon->SetActive(available);
    rewardCollectedIcon->SetActive(collected);
    rewardIcon->SetAlpha(collected ? 0.3f : 1);
    rewardItemIcon->object->SetActive(collected && linkedReward.rewardType == RewardType::Item);
    rewardQuantityText->object->SetActive(!collected && linkedReward.rewardType == RewardType::Currency);

    // The id contains the object, so the kill below spares the pulses of other lines. Refreshing
    // again would otherwise add a second pulse to the first.
    const std::string pulseId = TweenId("TweenReward", object);
    Tweens(pulseId).Kill();
    rewardContainer->SetLocalScale(1);
    if (available) Tween::PunchScale(rewardContainer, 0.125f, 0.9f, 1, 1).Loops(kEndless).Id(pulseId);
}

Sequence ProgressTrackLine::PlayExperienceProgression(float advancement, int xpConsumed) {
    R::get->mainMenu->progressTrackMenu->FlyExperience(xpConsumed, object);
    co_await Seconds(kExperienceFlightSeconds);
    // Speed is fixed and the time follows from the distance: from 0.2 to 0.7 takes 0.5 / 2.5 = 0.2
    // seconds.
    const float seconds = std::abs(verticalFillBar->fillAmount - advancement) / kVerticalFillSpeed;
    co_await Tween::Field(verticalFillBar, &Image::fillAmount, advancement, seconds).Eased(Ease::InOutCirc);
}

Sequence ProgressTrackLine::PlayLevelUnlock() {
    levelTextContainer->sprite = backgroundLevelUnlocked;
    Tween::PunchScale(levelTextContainer->object, 1.2f, 0.25f);
    co_await Tween::Field(horizontalFillBar, &Image::fillAmount, 1, kHorizontalFillSeconds).Eased(Ease::InOutCirc);
    // Left until the branch has filled, so the card lights up as the fill arrives.
    RefreshRewardState();
    co_await Seconds(kPauseAfterUnlock);
}

void ProgressTrackLine::OnTakeReward() {
    if (rewardState == RewardState::Available) R::get->mainMenu->progressTrackMenu->TakeReward(level, this);
}

}  // namespace zolvane
