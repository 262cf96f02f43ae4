#include "ui_ingame/bars/enemy_ui.h"

#include "battle/fighters/enemy.h"

namespace zolvane {
namespace {

constexpr float kBossScale = 2;
constexpr float kEliteScale = 1.65f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTrailDelay = 0.15f;

void PunchAfresh(Ref<Object> object, float punch) {
    Tweens(object).Complete();
    Tween::PunchScale(object, punch, 0.3f, 0, 0);
}

}  // namespace

void EffectIcon::Init(Ref<EnemyUI> parent) {
    parentUI = parent;
    Refresh(0);
}

void EffectIcon::Refresh(int value) {
    if (valueText) valueText->SetText(ToText(value));
    if (value > 0 && !object->IsActiveInScene() && !parentUI->parentEnemy->dead) parentUI->Show();
    object->SetActive(value > 0);
}

void EffectIcon::OnIncrease() {
    if (valueText) PunchAfresh(valueText->object, 0.5f);
}

void EffectIcon::OnEffectApplied() {
    PunchAfresh(icon->object, 0.3f);
}

void EnemyUI::Init(Ref<Enemy> enemy) {
    parentEnemy = enemy;
    Hide();
    for (const auto& [type, effect] : effectIconsDico) effect->Init(this);

    iconElite->SetActive(enemy->type == EnemyType::Elite);
    // A boss has the wide bar at the top of the screen instead.
    lifeBarCont->SetActive(enemy->type != EnemyType::Boss);
    if (enemy->type != EnemyType::Base)
        object->SetLocalScale(enemy->type == EnemyType::Boss ? kBossScale : kEliteScale);
    ShowTrailWhileAhead();
}

void EnemyUI::UpdateLifebar(float ratio, bool instant, bool forceTweenRed) {
    if (!parentEnemy->dead && parentEnemy->type != EnemyType::Boss) Show();

    fillSlide.Kill();
    trailSlide.Kill();
    if (forceTweenRed) {
        fillSlide = Tween::Field(fill, &Image::fillAmount, ratio, kSlideSeconds);
    } else {
        fill->fillAmount = ratio;
    }
    if (instant) {
        fillWhite->fillAmount = ratio;
    } else {
        trailSlide =
            Tween::Field(fillWhite, &Image::fillAmount, ratio, kSlideSeconds).Delay(kTrailDelay).OnComplete([this] {
                ShowTrailWhileAhead();
            });
    }
    ShowTrailWhileAhead();
}

void EnemyUI::ShowTrailWhileAhead() {
    // The trail has the fill's shape and lies under it, so it is only seen where it reaches further; most of the
    // time it does not, and a battle has hundreds of bars.
    fillWhite->SetEnabled(fillWhite->fillAmount > fill->fillAmount);
}

}  // namespace zolvane
