#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CharacterSkinData;

/// A hero in one of its skins, standing on the lower edge of a frame and breathing.
class HeroPortrait : public Component {
public:
    Ref<Rig> currentSkeleton;
    Ref<CanvasGroup> canvasGroup;
    /// Behind the hero, for the owner's effects. Setup hides the children whose names contain "UIFX".
    Ref<Object> FXParent;

    void Setup(Shared<CharacterSkinData> skin);
    void SetAlpha(float alpha) { canvasGroup->alpha = alpha; }
    Tween DOFade(float alpha, float duration, Ease ease = Ease::OutQuad, Action onComplete = {});
    /// A tint; its alpha is ignored.
    void SetColor(Color color);
    Tween DoColor(Color color, float duration, Ease ease = Ease::OutQuad, Action onComplete = {});

    /// From 0 to 1: how far the hero is flashed white. Tween it with Tween::Field.
    float heroPortraitEffect = 0;

private:
    void Update() override;
    void FitToFrame();

    Color tint;
    float breath = 0;
};

/// The hero is as large as fits the frame, whatever size that is given later.
Ref<HeroPortrait> BuildHeroPortrait(float side = 400);

}  // namespace zolvane
