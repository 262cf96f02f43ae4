/*
 * Fills a scrolling list with one row per enemy, reusing the rows of earlier openings, then sets
 * the panel's height from the rows in use.
 */
#include "ui_menu/map/popup_level_enemies.h"

#include "foundation/content/new_level_data.h"
#include "ui_ingame/widgets/level_enemy_row.h"

namespace zolvane {

void PopupLevelEnemies::ShowForLevel(const NewLevelData& level) {
    const std::vector<Ref<Enemy>> enemies = level.GetEnemiesInLevel();
    for (const Ref<LevelEnemyRow>& row : spawnedRows) row->object->SetActive(false);
    for (int i = 0; i < Count(enemies); ++i) GetRow(i)->Setup(enemies.at(i));
    ShowWithScale();
    FitPanelToRows(Count(enemies));
    scroll->SetNormalizedPosition(1);
}

Ref<LevelEnemyRow> PopupLevelEnemies::GetRow(int index) {
    // Grows the pool by one row at most, so indexes have to be asked for in ascending order from
    // 0; a skipped index would make at() throw.
    if (index == Count(spawnedRows)) spawnedRows.push_back(Clone(rowTemplate, scrollContent));
    spawnedRows.at(index)->object->SetActive(true);
    return spawnedRows.at(index);
}

void PopupLevelEnemies::FitPanelToRows(int rowCount) {
    Layouts::Rebuild(scrollContent);
    const Ref<LinearLayout> column = scrollContent->Get<LinearLayout>();
    float height = column->padding.Total().y;
    // With 8 enemies and a limit of 5, this adds five row heights and four spacings to the
    // padding.
    for (int i = 0; i < std::min(rowCount, maxVisibleRows); ++i) {
        height += spawnedRows.at(i)->object->Size().y + (i > 0 ? column->spacing : 0);
    }
    // The panel takes its height from the list.
    scroll->object->SetHeight(height);
    Layouts::Rebuild(cont);
}

}  // namespace zolvane
