#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class MainMenuShopLootboxOddsRow;

/// The chance of each outcome of a hero summon, and the bonuses for two or three of a kind.
class PopupSummonOdds : public PopupBase {
public:
    Ref<MainMenuShopLootboxOddsRow> rowTemplate;
    Ref<ScrollView> scroll;
    Ref<Object> scrollContent;
    Ref<MainMenuShopLootboxOddsRow> bonus2Row;
    Ref<MainMenuShopLootboxOddsRow> bonus3Row;

    void ShowOdds();

private:
    void BuildRows();
    void BuildBonus();
    Ref<MainMenuShopLootboxOddsRow> GetRow(std::size_t index);

    std::vector<Ref<MainMenuShopLootboxOddsRow>> spawnedRows;
};

Ref<PopupSummonOdds> BuildPopupSummonOdds();

}  // namespace zolvane
