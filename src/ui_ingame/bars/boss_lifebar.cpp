/*
 * Drives the boss bar from two integers, the maximum taken at Init and the latest life, which
 * Ratio turns into a fill amount. Life changes that come before Init are ignored.
 */
#include "ui_ingame/bars/boss_lifebar.h"

#include "battle/fighters/enemy.h"
#include "foundation/services/localization.h"

namespace zolvane {
namespace {

constexpr char kTrailId[] = "TweenLifebarWhiteBoss";
constexpr char kFillInId[] = "BossLifeBarShowTween";
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void BossLifebar::Init(Ref<Enemy> boss, const std::string& nameKey) {
    maxValue = currentValue = boss->maxLife;
    isInit = true;
    UpdateLifebar(1, true);
    bossNameText->SetText(Localization::GetTranslation(nameKey));
}

void BossLifebar::UpdateEnemyLife(Ref<Enemy>, int currentLife) {
    if (!isInit) return;
    currentValue = currentLife;
    UpdateLifebar(Ratio(), false);
}

void BossLifebar::UpdateLifebar(float ratio, bool instant) {
    // Both slides must end before the fills are set, or a running one would overwrite the new
    // ratio on its next step.
    Tweens(kTrailId).Kill();
    Tweens(kFillInId).Kill();
    fill->fillAmount = ratio;
    if (instant) {
        fillWhite->fillAmount = ratio;
    } else {
        Tween::Field(fillWhite, &Image::fillAmount, ratio, 0.3f).Delay(0.15f).Id(kTrailId);
    }
}

void BossLifebar::Show(bool instant) {
    Tweens(object).Kill();
    object->SetActive(true);
    object->SetLocalScale(instant ? 1 : 0);
    fillWhite->fillAmount = Ratio();
    fill->fillAmount = instant ? Ratio() : 0;
    if (instant) return;
    Tween::Scale(object, 1, kGrowSeconds).Eased(Ease::OutSine);
    // Waits until the bar has grown to full size, then fills from 0. A hit in the meantime ends
    // this slide and sets the fill directly.
    Tween::Field(fill, &Image::fillAmount, Ratio(), 0.7f).Delay(kGrowSeconds).Eased(Ease::Linear).Id(kFillInId);
}

void BossLifebar::Hide(bool instant) {
    Tweens(object).Kill();
    if (instant) return object->SetActive(false);
    Tween::Scale(object, 0, kGrowSeconds).Eased(Ease::OutSine).OnComplete([this] { object->SetActive(false); });
}

float BossLifebar::Ratio() const {
    // The cast avoids integer division, so 450 of 600 gives 0.75 and not 0; a maximum of 0 is
    // divided as 1.
    return static_cast<float>(currentValue) / static_cast<float>(std::max(maxValue, 1));
}

}  // namespace zolvane
