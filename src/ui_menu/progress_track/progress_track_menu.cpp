/*
 * Lists the levels around the player's progress and, at each opening, spends the available
 * experience level by level while the lines show it. The manager's numbers change first and the
 * animation follows them. While isAnimatingExperience is set, Show and Hide do nothing, the back
 * button is gone and the blocker takes the input. Rewards go another way: the manager is told to
 * take them, and ShowRewardPopup presents items and currencies on cloned screens, one after
 * another.
 */
#include "ui_menu/progress_track/progress_track_menu.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "meta/progress_track/progress_track_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/progress_track/progress_track_line.h"
#include "ui_menu/progress_track/progress_track_reward_screen.h"
#include "ui_menu/widgets/scrolling.h"

namespace zolvane {
namespace {

constexpr float kPauseBeforeLevels = 0.5f;
constexpr float kCounterSeconds = 0.5f;
constexpr float kScrollSeconds = 1;
/// The input is blocked while levels fill, so a long backlog only shows its last few.
constexpr int kMostLevelsAnimated = 3;

Ref<ProgressTrackManager> Track() {
    return R::get->progressTrackManager;
}

Ref<MenuBank> Bank() {
    return R::get->mainMenu->panelTop->menuBank;
}

bool HasExperienceToApply() {
    return Track()->availableExperience > 0 && Track()->playerLevel < Track()->levelMaximum();
}

// Rounds up, so a small amount still gives one icon: 3 gives 1, and 12 gives 3.
int OneIconForFive(int amount) {
    return CeilToInt(amount / 5.0);
}

}  // namespace

// Meant to run once, since GenerateContent only appends: a second call would list the levels
// twice.
void ProgressTrackMenu::Init() {
    Hide();
    ShowLevel();
    GenerateContent();
}

void ProgressTrackMenu::GenerateContent() {
    const Ref<ProgressTrackManager> track = Track();
    if (track->levelMaximum() == 0) return Log::Error("No Reward found for the Progress Track");

    // The list starts from the last collected reward and not from the player's level, so rewards
    // still waiting are in it. With 4 collected and 2 previous levels to show, it starts at 2.
    // With level 7 reachable, 5 next levels to show and a maximum of 10, it ends at 10 instead of
    // 12.
    const int first = std::max(1, track->levelLastRewardCollected - track->data->GetShowPreviousLevelCount());
    const int last = std::min(track->levelMaximum(), track->GetReachableLevel() + track->data->GetShowNextLevelCount());
    for (int level = first; level <= last; ++level) {
        levelLines.push_back(Clone(level % 2 == 1 ? levelLinePrefabLeft : levelLinePrefabRight, scrollRect->content));
        levelLines.back()->Init(level, level == first);
    }
    if (track->playerLevel >= track->levelMaximum()) Clone(reachedMaxPrefab, scrollRect->content);
}

void ProgressTrackMenu::ShowLevel() {
    currentLevelText->SetText(Format("{0} {1}", Localization::GetTranslation("Generic.Level"), Track()->playerLevel));
}

void ProgressTrackMenu::Show() {
    if (isAnimatingExperience) return;
    object->SetActive(true);
    object->SetAsLastSibling();
    currentAvailableXpText->SetText(ToText(Track()->availableExperience, "N0"));
    // Only the first opening jumps to the player's level; later ones start from where the list was
    // left.
    if (std::exchange(firstOpening, false)) ScrollTo(Track()->playerLevel, true);
    Run(ApplyExperience());
}

void ProgressTrackMenu::Hide() {
    if (!isAnimatingExperience) object->SetActive(false);
}

Ref<ProgressTrackLine> ProgressTrackMenu::GetLineForLevel(int level) const {
    return FindFirst(levelLines, [level](const auto& line) { return line->level == level; });
}

void ProgressTrackMenu::ScrollTo(int level, bool instant) {
    if (const auto line = GetLineForLevel(level)) ScrollToShow(scrollRect, line->object, instant, kScrollSeconds);
}

// Applying experience.

void ProgressTrackMenu::SetAnimatingExperience(bool animating) {
    isAnimatingExperience = animating;
    backButton->SetActive(!animating);
    clickBlocker->SetActive(animating);
}

Sequence ProgressTrackMenu::ApplyExperience() {
    if (HasExperienceToApply()) {
        SetAnimatingExperience(true);
        SkipToLastLevels();
        co_await Seconds(kPauseBeforeLevels);
    }
    while (HasExperienceToApply()) co_await ApplyOneLevel();
    // Reached even when there was nothing to apply, so merely opening the track takes down the
    // notification in the top bar.
    SetAnimatingExperience(false);
    R::get->mainMenu->panelTop->experienceCartel->HideNotification();
}

void ProgressTrackMenu::SkipToLastLevels() {
    // With level 10 reachable this gives 8: levels below 8 are consumed at once, and 8, 9 and 10
    // are left to fill on screen, the last as far as the experience goes.
    const int firstAnimated = std::min(Track()->GetReachableLevel(), Track()->levelMaximum()) - kMostLevelsAnimated + 1;
    if (Track()->playerLevel >= firstAnimated) return;

    while (HasExperienceToApply() && Track()->playerLevel < firstAnimated) {
        bool reached = false;
        int consumed = 0;
        Track()->ConsumeExperienceToNextLevel(reached, consumed);
    }
    // The loop above changed only the manager, so the lines, the counter and the title have to
    // catch up before the animation begins.
    for (const Ref<ProgressTrackLine>& line : levelLines) line->Init(line->level, line == levelLines.front());
    currentAvailableXpText->SetText(ToText(Track()->availableExperience, "N0"));
    ShowLevel();
    ScrollTo(Track()->playerLevel, true);
}

/// Experience that was gained since the list was made may lead past its end; those levels pass without a show.
Sequence ProgressTrackMenu::ApplyOneLevel() {
    // Read before the experience is consumed, which may raise playerLevel: the fill belongs to the
    // line of the old level.
    const int level = Track()->playerLevel;
    bool reached = false;
    int consumed = 0;
    Track()->ConsumeExperienceToNextLevel(reached, consumed);
    // The manager has already subtracted the experience, so adding it back gives the start of the
    // count: with 30 left after spending 70, it runs from 100 to 30.
    CountAvailableExperience(Track()->availableExperience + consumed, Track()->availableExperience);

    if (const auto line = GetLineForLevel(level)) {
        ScrollTo(level + 1, false);
        // When a level was reached, the manager's advancement already refers to the next one, so
        // this line is filled to 1 instead.
        co_await line->PlayExperienceProgression(reached ? 1 : Track()->GetValidatedAdvancementTowardNextLevel(),
                                                 consumed);
    }
    if (const auto next = GetLineForLevel(level + 1); next && reached) co_await next->PlayLevelUnlock();
}

void ProgressTrackMenu::CountAvailableExperience(int from, int to) {
    const auto write = [this](float amount) { currentAvailableXpText->SetText(ToText(RoundToInt(amount), "N0")); };
    // Two counts running together would both write to the same text.
    availableXPCounterTween.Kill();
    availableXPCounterTween =
        Tween::Value(this, static_cast<float>(from), static_cast<float>(to), kCounterSeconds, write)
            .Eased(Ease::OutCirc)
            .OnComplete([this] { ShowLevel(); });
}

void ProgressTrackMenu::FlyExperience(int experienceCount, Ref<Object> target) {
    Bank()->ShowFX(Track()->experienceSprite, OneIconForFive(experienceCount), currentAvailableXpText->object, target);
}

// Rewards.

void ProgressTrackMenu::TakeReward(int level, Ref<ProgressTrackLine> line) {
    Track()->TakeReward(level, line);
    // Collected rewards are tracked by a single level number, so taking one may change the state
    // of other lines too.
    for (const Ref<ProgressTrackLine>& listed : levelLines) listed->RefreshRewardState();
}

void ProgressTrackMenu::FlyCurrency(CurrencyWithAmount reward, Ref<Object> from) {
    constexpr int kOneForOne = 40;
    constexpr int kMostIcons = 100;
    // One icon for each unit up to 40, then one for every five: 100 gives 40 + 12 = 52. An amount
    // of 340 gives exactly 100, and larger ones are held there.
    const int icons =
        reward.amount <= kOneForOne ? reward.amount : kOneForOne + OneIconForFive(reward.amount - kOneForOne);
    // A currency without a counter in the bank flies to the fallback anchor.
    const Ref<Object> counter = Bank()->GetPanelTransform(reward.currency);
    Bank()->ShowFX(R::get->economyManager->GetCurrency(reward.currency).icon, std::min(icons, kMostIcons), from,
                   counter ? counter : Bank()->fallbackAnchor);
}

void ProgressTrackMenu::ShowRewardPopup(std::vector<Ref<Item>> items,
                                        const OrderedMap<CurrencyType, int>& currencyCount) {
    std::vector<CurrencyWithAmount> currencies;
    for (const auto& [currency, amount] : currencyCount) currencies.push_back({currency, amount});
    Run(PresentRewards(std::move(items), std::move(currencies)));
}

// Each item gets a screen of its own, and all currencies share a last one. The lists are taken by
// value because the sequence outlives the call that starts it, and references could dangle after
// the first wait.
Sequence ProgressTrackMenu::PresentRewards(std::vector<Ref<Item>> items, std::vector<CurrencyWithAmount> currencies) {
    for (const Ref<Item>& item : items) {
        const auto screen = Clone(rewardPopupPrefab, R::get->mainMenu->object);
        co_await screen->Show(item);
        screen->object->Destroy();
    }
    // Without this, a reward of items alone would end on an empty screen.
    if (currencies.empty()) co_return;
    const auto screen = Clone(rewardPopupPrefab, R::get->mainMenu->object);
    co_await screen->Show(currencies);
    screen->object->Destroy();
}

}  // namespace zolvane
