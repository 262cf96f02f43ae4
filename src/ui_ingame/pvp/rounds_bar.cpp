/*
 * Keeps a row of medals, one per round, and flies a large medal into the row after a win.
 * `Refresh` sets the whole row at once and cancels a flight, so it has to run before
 * `PlayVictoryAnim`, not after it. The flight ends by marking its element as done.
 */
#include "ui_ingame/pvp/rounds_bar.h"

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"

namespace zolvane {

void RoundsBarElement::Refresh(bool isDone) {
    MedalDone->SetActive(isDone);
    MedalDone->SetLocalPosition({});
    MedalDone->SetLocalScale(1);
    MedalDisable->SetActive(!isDone);
    object->SetLocalScale(1);
}

void RoundsBar::Refresh(int victories) {
    // A flight stopped here can no longer land on the row that is about to be redrawn.
    Tweens(this).Kill();
    medalAnim->SetActive(false);

    const int rounds = R::get->levelManager->level->data->maxWave();
    const Ref<RoundsBarElement> first = roundsElements.at(0);
    while (Count(roundsElements) < rounds) roundsElements.push_back(Clone(first, first->object->Parent()));
    // With 2 victories, the elements at 0 and 1 are lit.
    for (int index = 0; index < Count(roundsElements); ++index) roundsElements.at(index)->Refresh(index < victories);
}

void RoundsBar::PlayVictoryAnim(int currentRound) {
    // Rounds count from 1 here: in a row of three, rounds 1 and 2 fly to the elements at 0 and 1,
    // and round 3 returns.
    if (currentRound <= 0 || currentRound >= Count(roundsElements)) return;

    const Ref<RoundsBarElement> element = roundsElements.at(currentRound - 1);
    // The place stays empty until the medal arrives, even if the row already counts this win.
    element->Refresh(false);
    medalAnim->SetActive(true);
    medalAnim->SetParent(medalAnimOrigin);
    medalAnim->SetLocalScale(0);
    medalAnim->SetLocalPosition({});
    After(0.5f, [this, element] { FlyMedalTo(element); });
}

void RoundsBar::FlyMedalTo(Ref<RoundsBarElement> element) {
    // It stays under its origin, which is drawn over the whole row.
    const Vec3 place = medalAnimOrigin->ToLocal(element->object->Position());
    // The medal swells until 0.4 s, settles by 0.6 s and sets off at 0.7 s; it arrives at 1.1 s
    // and finishes shrinking at 1.2 s.
    Tween::Timeline(this)
        .Insert(0, Tween::Scale(medalAnim, 3.5f, 0.4f))
        .Insert(0.4f, Tween::Scale(medalAnim, 3, 0.2f))
        .Insert(0.7f, Tween::Scale(medalAnim, 1, 0.5f))
        .Insert(0.7f, Tween::LocalMove(medalAnim, place, 0.4f))
        .Eased(Ease::OutQuad)
        .OnComplete([this, element] {
            medalAnim->SetActive(false);
            element->Refresh(true);
        });
}

}  // namespace zolvane
