/*
 * Runs the cards that slide in over the menu and the run. Both kinds share SlideThrough for the
 * movement and the typed text. A quest card remembers its quest for a later tap, while achievement
 * cards wait for one another through isAlreadyShowing.
 */
#include "ui_ingame/toasts/toasts.h"

#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "meta/quests/quests_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/gear/gear_fusion_screen.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/quests/quest_tab.h"
#include "ui_menu/quests/quests_screen.h"

namespace zolvane {

Tween Toast::SlideThrough(std::string_view congratsKey) {
    constexpr float kSlideSeconds = 0.5f;
    constexpr float kTypingSeconds = 0.75f;
    constexpr float kStaySeconds = 2;

    const std::string words = Localization::GetTranslation(congratsKey);
    // The tween passes a fractional count, and 7.6 shows 8 letters. Counting characters rather
    // than bytes keeps a multi-byte one whole. The words are captured by value because the tween
    // outlives this call.
    const auto type = [this, words](float letters) {
        congratsText->SetText(Utf8Substring(words, 0, RoundToInt(letters)));
    };
    congratsText->SetText({});
    confettiFX->SetActive(false);
    // The parts add up to 3.75 seconds: 0.5 in, 0.75 typing, 2 of rest and 0.5 out.
    return Tween::Timeline(this)
        .Append(Tween::AnchoredMoveX(cont, 0, kSlideSeconds).Eased(Ease::OutBack))
        .Append(Tween::Value(this, 0.0f, static_cast<float>(Utf8Length(words)), kTypingSeconds, type))
        .AppendCallback([this] { confettiFX->SetActive(true); })
        .AppendInterval(kStaySeconds)
        .Append(Tween::AnchoredMoveX(cont, kParkedX, kSlideSeconds).Eased(Ease::OutBack))
        .Unscaled();
}

void QuestCompletedCartel::Show(Shared<Quest> quest) {
    currentShowingQuest = quest;
    questDescriptionText->SetText(R::get->questsManager->GetQuestDescription(quest->questType, quest->duration));
    SlideThrough("DailyQuestsMenu.Completed");
}

void QuestCompletedCartel::OnClick() {
    // The card also shows in a run, where a tap must do nothing; the check comes before the menu
    // is touched.
    if (R::get->mode != Mode::Menu) return;
    const Ref<MainMenu> menu = R::get->mainMenu;
    menu->horizontalScroll->ScrollToScreenInstant(static_cast<int>(MainMenuButtonTabType::Battle));
    menu->fusionScreen->Hide();
    menu->map->questsScreen->Show();
    menu->map->questsScreen->TabOf(currentShowingQuest->duration)->Show(true);
}

void AchievementCompleteCartel::GiveWayToRunEnd() {
    constexpr float kGlideSeconds = 0.35f;
    // One already in sight glides there, rather than leaping across the screen.
    if (cont->AnchoredPosition().x < kParkedX) {
        Tween::AnchoredMoveY(cont, runEndY, kGlideSeconds).Eased(Ease::InOutQuad).Unscaled();
    } else {
        // A parked card is out of sight, so it can jump.
        cont->SetAnchoredY(runEndY);
    }
}

Sequence AchievementCompleteCartel::ShowInTurn(Achievement achievement) {
    while (isAlreadyShowing) co_await NextFrame();
    // Nothing is awaited between the end of the loop and this line, so two waiting cards cannot
    // both get through. The flag falls when the card has slid out again.
    isAlreadyShowing = true;
    achievementTitleText->SetText(Localization::GetTranslation(achievement.titleKey));
    panelLogo->sprite = achievement.icon;
    SlideThrough("Collections.ChallengeCompleted").OnComplete([this] { isAlreadyShowing = false; });
}

}  // namespace zolvane
