#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class LevelEnemyRow;
class NewLevelData;

/// The enemies of a level, in a panel that grows with their number and scrolls beyond a few.
class PopupLevelEnemies : public PopupBase {
public:
    Ref<LevelEnemyRow> rowTemplate;
    Ref<ScrollView> scroll;
    Ref<Object> scrollContent;
    int maxVisibleRows = 5;

    void ShowForLevel(const NewLevelData& level);

private:
    Ref<LevelEnemyRow> GetRow(int index);
    void FitPanelToRows(int rowCount);

    std::vector<Ref<LevelEnemyRow>> spawnedRows;
};

Ref<PopupLevelEnemies> BuildPopupLevelEnemies();

}  // namespace zolvane
