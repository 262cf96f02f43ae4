/*
 * Plays a banner of about 3.8 s: 1.3 s for the description, 2 s for the praise and 0.5 s to leave.
 * Init must park it first, since the slide starts from wherever the banner stands.
 */
#include "ui_menu/quests/panel_mission_completed.h"

#include "foundation/boot/r.h"
#include "meta/quests/quests_manager.h"

namespace zolvane {
namespace {

constexpr float kParkedX = 1000;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void PanelMissionCompleted::Init() {
    object->SetAnchoredX(kParkedX);
}

void PanelMissionCompleted::Show(Shared<Quest> mission) {
    // Play ends by switching the object off, so it has to be switched on again for each showing.
    object->SetActive(true);
    Run(Play(mission));
}

Sequence PanelMissionCompleted::Play(Shared<Quest> mission) {
    missionText->object->SetActive(true);
    missionCompletedText->SetActive(false);
    missionText->SetText(R::get->questsManager->GetQuestDescription(mission->questType, mission->duration));
    // The slide is not awaited: its 0.5 s fall within the 1.3 s, which leaves 0.8 s at rest.
    Tween::AnchoredMoveX(object, 0, kSlideSeconds);
    co_await Seconds(1.3f);

    missionText->object->SetActive(false);
    missionCompletedText->SetActive(true);
    missionCompletedText->SetLocalScale(0);
    Tween::Scale(missionCompletedText, 1, 0.6f).Eased(Ease::OutBack);
    co_await Seconds(2);

    // This slide is awaited, because switching the object off earlier would cut it short.
    co_await Tween::AnchoredMoveX(object, kParkedX, kSlideSeconds);
    object->SetActive(false);
}

}  // namespace zolvane
