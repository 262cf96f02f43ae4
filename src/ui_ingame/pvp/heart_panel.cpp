/*
 * Keeps a row of hearts in step with the lives of the PvP match and plays the breaking of a lost
 * one. A single spare heart does the breaking: it is laid over the lost heart, then flies to the
 * destination and bursts. PlayLooseAnim counts on healthLeft having been lowered already.
 */
#include "ui_ingame/pvp/heart_panel.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

void HeartObject::Refresh(bool isEnable) {
    enableHeart->SetActive(isEnable);
    disableHeart->SetActive(!isEnable);
}

void HeartPanel::Refresh() {
    Tweens(this).Kill();
    heartAnim->object->SetActive(false);
    heartFX->SetActive(false);

    const Ref<PvpManager> pvp = R::get->game->pvpManager;
    // The row only grows. With 3 lives in the settings and 2 left, two copies join the first
    // heart, and index 2 shows as lost.
    const Ref<HeartObject> first = hearts.at(0);
    while (Count(hearts) < pvp->settings->healthCount) hearts.push_back(Clone(first, first->object->Parent()));
    for (int index = 0; index < Count(hearts); ++index) hearts.at(index)->Refresh(index < pvp->healthLeft);
}

void HeartPanel::PlayLooseAnim() {
    // Going from 3 lives to 2 makes this 2, which is the index of the heart just lost.
    const int lost = R::get->game->pvpManager->healthLeft;
    if (lost >= Count(hearts)) return;

    const Ref<Object> heart = heartAnim->object;
    heart->SetActive(true);
    heartAnim->SetAlpha(1);
    heartFX->SetActive(false);
    heart->SetParent(hearts.at(lost)->object);
    // The last break left the spare at six times its size.
    heart->SetLocalScale(1);
    heart->SetLocalPosition({});
    After(0.5f, [this] { BreakHeart(); });
}

void HeartPanel::BreakHeart() {
    const Ref<Object> heart = heartAnim->object;
    // Keeping the world position lets the flight start from the lost heart's place.
    heart->SetParent(heartAnimDestination, Keep::World);
    Tween::Timeline(this)
        .Insert(0, Tween::LocalMove(heart, {}, 0.5f))
        .Insert(0.3f, Tween::Scale(heart, 6, 1))
        .Insert(0.5f, Tween::ShakePosition(heart, {10, 10, 0}, 0.5f))
        .InsertCallback(0.7f,
                        [this, heart] {
                            // Local positions match because the layout puts the effect under the
                            // same parent.
                            heartFX->SetLocalPosition(heart->LocalPosition());
                            heartFX->SetActive(true);
                        })
        .Insert(1.1f, Tween::Fade(heartAnim, 0, 0.25f));
}

}  // namespace zolvane
