#pragma once

#include "battle/fighters/fighter_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class EnemyUI;

/// One status over an enemy, with its count. It shows while that is above 0.
class EffectIcon : public Component {
public:
    UIEffectType type = UIEffectType::Poison;
    Ref<Image> icon;
    /// Only for the statuses that are counted.
    Ref<Text> valueText;

    void Init(Ref<EnemyUI> parent);
    void Refresh(int value);
    void OnIncrease();
    void OnEffectApplied();

private:
    Ref<EnemyUI> parentUI;
};

/// What shows over an enemy: its life, with a white trail that follows a hit, and its statuses. It stays hidden until
/// there is something to tell.
class EnemyUI : public Component {
public:
    Ref<Image> fill;
    Ref<Image> fillWhite;
    Ref<Object> lifeBarCont;
    Ref<Object> iconElite;
    /// Filled as the bar is built, so that each enemy made from it need not search its tree.
    std::map<UIEffectType, Ref<EffectIcon>> effectIconsDico;
    Ref<Enemy> parentEnemy;

    void Init(Ref<Enemy> enemy);
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void UpdateLifebar(float ratio, bool instant, bool forceTweenRed);
    void SetValue(UIEffectType type, int value) { effectIconsDico.at(type)->Refresh(value); }
    void AnimOnValueChange(UIEffectType type) { effectIconsDico.at(type)->OnIncrease(); }
    void AnimOnApplyEffect(UIEffectType type) { effectIconsDico.at(type)->OnEffectApplied(); }

private:
    void ShowTrailWhileAhead();

    /// The fill's and the trail's slides, which the next change of life ends; kept at hand, as a crowded frame
    /// lands hundreds of hits.
    Tween fillSlide;
    Tween trailSlide;
};

/// For a parent in world units. Its origin is the middle of the life bar; the statuses stand above.
Ref<EnemyUI> BuildEnemyUI();

}  // namespace zolvane
