/*
 * Draws the honor counter as a row of pips that pop in when lit, plus a flash for the strike. Init
 * decides once whether the hero needs it, and Show, Hide and UpdateValue return early if not.
 */
#include "meta/passives/fight_for_honor_indicator.h"

#include "battle/fighters/hero.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

namespace {

constexpr float kPipScale = 0.22f;
constexpr float kShowSeconds = 0.5f;

}  // namespace

// The manager must already hold its passive data, because shouldShow is read from it. That flag is
// set first, since UpdateValue and Hide depend on it.
void FightForHonorIndicator::Init(Ref<Hero> hero) {
    shouldShow = hero->passiveManager->ShouldShowHonorStacks();
    object->SetActive(shouldShow);
    flash->object->SetActive(false);
    UpdateValue(0);
    if (PvpManager::IsInPvp()) object->Translate({0, -1, 0});
    // Beside the hero rather than on them, so that it stays put when they topple.
    holder->SetParent(hero->object->Parent(), Keep::World);
    Hide(true);
}

void FightForHonorIndicator::Show(bool instant) {
    if (!shouldShow) return;
    // Stops a running show or hide, which would otherwise fight over the same scale.
    Tweens(object).Kill();
    object->SetLocalScale(instant ? 1.0f : 0.0f);
    if (!instant) Tween::Scale(object, 1, kShowSeconds).Eased(Ease::OutBack);
}

void FightForHonorIndicator::Hide(bool instant) {
    if (!shouldShow) return;
    Tweens(object).Kill();
    if (instant) {
        object->SetLocalScale(0);
    } else {
        Tween::Scale(object, 0, kShowSeconds).Eased(Ease::InBack);
    }
}

void FightForHonorIndicator::UpdateValue(int newValue) {
    if (!shouldShow) return;
    for (int index = 0; index < Count(stacksIndicator); ++index) {
        const Ref<Object> pip = stacksIndicator.at(index)->object;
        const bool lit = index < newValue;
        // Only pips that were dark pop in, so raising the value from 1 to 2 leaves the first one
        // still.
        if (lit && !pip->IsActiveSelf()) {
            Tweens(pip).Kill();
            pip->SetLocalScale(0);
            Tween::Scale(pip, kPipScale, 0.2f).Eased(Ease::OutBack);
        }
        pip->SetActive(lit);
    }
    currentValue = newValue;
}

void FightForHonorIndicator::OnActivate() {
    flash->object->SetActive(true);
    Tweens(flash).Kill();
    flash->SetAlpha(0);
    // Two yoyo loops fade in and back out, ending transparent after half a second.
    Tween::Fade(flash, 1, 0.25f).Loops(2, LoopType::Yoyo);
}

}  // namespace zolvane
