#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class EnemyIconUI;
class NewLevelData;

/// The first few enemies of a level, standing on its diorama in two lines: the large ones behind the others. They keep
/// their sizes relative to one another, and stand in the same places at every visit.
class EnemiesPreview : public Component {
public:
    Ref<Object> tankEnemiesPreviewCont;
    Ref<Object> smallEnemiesPreviewCont;
    /// Its height is that of the tallest enemy of the game.
    Ref<EnemyIconUI> enemyIconPrefab;

    int maxPreviewEnemies = 3;
    float previewWidth = 350;
    float previewStaggerY = 30;
    float previewRandomY = 8;
    /// The body area, in world units, from which an enemy counts as large; 0 to go by its name alone.
    float previewTankMinArea = 0;
    bool showBossesInPreview = false;
    /// Above 0, the scale to use whatever the enemies' heights.
    float fixedPreviewUiPerWorldUnit = 0;
    float previewShadowOffsetY = 0;

    void RefreshEnemiesPreview(const NewLevelData& level, int seed);
    void Punch();

    /// Grows as needed; the icons that a level does not use are inactive.
    std::vector<Ref<EnemyIconUI>> previewIcons;

private:
    std::vector<Ref<Enemy>> EnemiesOf(const NewLevelData& level) const;
    bool IsPreviewTank(Ref<Enemy> enemy) const;
    float GetPreviewUiPerWorldUnit();
    void PlacePreviewLine(const std::vector<Ref<Enemy>>& line, Ref<Object> cont, RandomGenerator& random);
    Ref<Object> TakeIcon(Ref<Enemy> enemy, Ref<Object> cont);

    float previewUiPerWorldUnit = 0;
    int iconsInUse = 0;
};

}  // namespace zolvane
