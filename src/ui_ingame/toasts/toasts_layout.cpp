#include "foundation/effects/effects.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kHeight = 190;
// From the top edge: above and below the HUD's message at the end of a wave, which is when most toasts come.
constexpr float kQuestY = -312;
constexpr float kChallengeY = -760;
// Just above the bottom edge, under the last choice of the popup that ends a run.
constexpr float kChallengeAtRunEndY = kHeight + 24 - Screen::kHeight;

/// The card reaches past the screen's edge, so that no gap opens when its slide overshoots.
Node ToastCard(Ref<Toast> toast, Tone tone, float y, const Node& icon, const Node& subject) {
    constexpr float kIconRoom = 190;
    return Node(toast)
        .Size(800, kHeight)
        .At(Anchor::TopRight, Toast::kParkedX, y)
        .As(toast->cont)
        .Holds({
            Card("Card", tone).Stretch({0, 0, -160, 0}),
            icon.CenterAt(Anchor::Left, kIconRoom / 2 + 6, 6),
            subject.Stretch({kIconRoom, 18, kGap, 100}).Align(Anchor::Left),
            Label("Congratulations")
                .Stretch({kIconRoom, 88, kGap, 28})
                .Align(Anchor::Left)
                .Tint(kGold)
                .As(toast->congratsText),
            Node(Effects::Template("pvp_confetti", 0.6f)).Size(0).Inactive().As(toast->confettiFX),
        });
}

}  // namespace

Ref<QuestCompletedCartel> BuildQuestCompletedCartel() {
    const auto toast = Node("QuestToast").Add<QuestCompletedCartel>();
    ToastCard(toast, Tone::Blue, kQuestY, Icon("Icon", "icons/quests", 140),
              Label("Quest").As(toast->questDescriptionText))
        .PointerTarget()
        .With<Button>()
        .OnClick(toast, &QuestCompletedCartel::OnClick);
    return toast;
}

Ref<AchievementCompleteCartel> BuildAchievementCompleteCartel() {
    const auto toast = Node("ChallengeToast").Add<AchievementCompleteCartel>();
    ToastCard(toast, Tone::Violet, kChallengeY, Icon("Icon", {}, 140).As(toast->panelLogo),
              Label("Title").As(toast->achievementTitleText));
    toast->runEndY = kChallengeAtRunEndY;
    return toast;
}

}  // namespace zolvane
