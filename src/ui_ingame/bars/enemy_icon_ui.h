#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;

/// An enemy as a picture on a canvas, put together from its template's body and wings. It stands on the middle of its
/// rectangle's lower edge, and a flier hovers above that.
class EnemyIconUI : public Component {
public:
    Ref<Image> body;
    Ref<Image> wingBehind;
    Ref<Image> wingTop;
    /// Optional.
    Ref<Image> shadow;

    /// As large as fits the rectangle.
    void Setup(Ref<Enemy> enemy);
    /// At the scale at which the tallest ordinary enemy of the game fits, so that icons side by side keep their
    /// relative sizes; one that is larger still shrinks to fit.
    void SetupCommonScale(Ref<Enemy> enemy);
    void Setup(Ref<Enemy> enemy, float uiPerWorldUnit);
    void ShowShadow(float offsetY);

    // In world units.
    static Vec2 GetVisualSize(Ref<Enemy> enemy);
    static float GetBodyArea(Ref<Enemy> enemy);

private:
    float ScaleThatFits(Ref<Enemy> enemy) const;
    void PlaceWings(Ref<Enemy> enemy, Vec2 bodyPivot, float uiPerWorldUnit);
};

Ref<EnemyIconUI> BuildEnemyIconUI(float width, float height);

}  // namespace zolvane
